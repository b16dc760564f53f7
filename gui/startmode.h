#pragma once
// The start's own options: --pick (pick at once, or have the running picker pick), and
// --x11 or --wayland, which force the session mode as the setting DisplayMode
// ("x11", "wayland", anything else automatic) does; the command line wins.

#include "platform/ossession.h"

#include <QStringList>

namespace huevane {

struct TStartMode {
  bool Pick = false;
  TSessionChoice Session;
};

// `arguments` without the program's name; `storedMode` the setting's value.
TStartMode DecideStartMode(const QStringList &arguments, const QString &storedMode, const TSessionFacts &environment);

// The setting DisplayMode of the settings file the arguments select.
QString StoredDisplayMode(const QStringList &arguments);

}  // namespace huevane
