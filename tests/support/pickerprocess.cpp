/*
 * Builds each picker's environment under a folder the test owns and starts the built program in
 * it. An empty environment tells that a folder could not be made or restricted.
 */
#include "tests/support/pickerprocess.h"

#include <QDir>
#include <QFile>

namespace huevane::test {

QString PickerProgram() { return QStringLiteral(HUEVANE_GUI_PATH); }

QProcessEnvironment PickerEnvironment(const QString &root) {
  // mkpath also succeeds for a folder that already exists, so a root can be prepared twice.
  for (const char *dir : {"runtime", "config", "home"}) {
    if (!QDir().mkpath(root + "/" + dir)) return {};
  }
  // Qt and the single-instance guard want the runtime folder to be the user's alone.
  if (!QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
    return {};
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", root + "/runtime");
  env.insert("XDG_CONFIG_HOME", root + "/config");
  env.insert("HOME", root + "/home");
  // Without the Wayland variables the picker is kept from choosing a Wayland session.
  env.remove("WAYLAND_DISPLAY");
  env.remove("XDG_SESSION_TYPE");
  return env;
}

bool StartPicker(QProcess &process, const QProcessEnvironment &environment) {
  process.setProcessEnvironment(environment);
  process.start(PickerProgram(), {});
  // Waits up to five seconds; false also when the program cannot be started.
  return process.waitForStarted(5000);
}

}  // namespace huevane::test
