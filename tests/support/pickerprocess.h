#pragma once
// The built picker run as separate processes, each test's in surroundings of its own.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace huevane::test {

// The title a running picker's window is found by.
inline constexpr char kPickerTitle[] = "Huevane ";

// The built picker program.
QString PickerProgram();

// The system's environment with runtime (private to the user), configuration and home
// folders made under `root`, and no Wayland session. Empty when a folder could not be made.
QProcessEnvironment PickerEnvironment(const QString &root);

// Starts the picker in `environment`; false when it did not start.
bool StartPicker(QProcess &process, const QProcessEnvironment &environment);

}  // namespace huevane::test
