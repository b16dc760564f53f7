#include "platform/logcategories.h"

namespace huevane {

// Info messages only: off until a rule enables them.
Q_LOGGING_CATEGORY(lcSession, "huevane.session", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHotkey, "huevane.hotkey", QtWarningMsg)

}  // namespace huevane
