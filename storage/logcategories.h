#pragma once
// What storage decided, for whoever asks: quiet unless QT_LOGGING_RULES turns a category
// on (QT_LOGGING_RULES='huevane.*=true').

#include <QLoggingCategory>

namespace huevane {

Q_DECLARE_LOGGING_CATEGORY(lcSettings)  // huevane.settings: which settings file and why
Q_DECLARE_LOGGING_CATEGORY(lcFiles)     // huevane.files: every file written

}  // namespace huevane
