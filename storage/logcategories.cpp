#include "storage/logcategories.h"

namespace huevane {

// Info messages only: off until a rule enables them.
Q_LOGGING_CATEGORY(lcSettings, "huevane.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcFiles, "huevane.files", QtWarningMsg)

}  // namespace huevane
