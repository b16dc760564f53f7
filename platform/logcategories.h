#pragma once
// What the platform layer decided, for whoever asks: quiet unless QT_LOGGING_RULES turns
// a category on (QT_LOGGING_RULES='huevane.*=true').

#include <QLoggingCategory>

namespace huevane {

Q_DECLARE_LOGGING_CATEGORY(lcSession)  // huevane.session: X11 or Wayland, and why
Q_DECLARE_LOGGING_CATEGORY(lcHotkey)   // huevane.hotkey: the hotkey's registration

}  // namespace huevane
