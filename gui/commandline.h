#pragma once
// What the picker's command line may hold besides Qt's own options: its
// switches (-ini or /ini, --pick, --x11, --wayland), and --help and --version,
// which are answered before any display is needed.

#include <QStringList>

#include <optional>

namespace huevane {

// The text --help prints.
const char *PickerHelpText();

// The text --version prints.
const char *PickerVersionText();

// Prints the help or the version when the arguments (without the program's
// name) ask for one, and gives the exit status; nothing when they do not.
std::optional<int> AnswerHelpOrVersion(const QStringList &arguments);

// The arguments (without the program's name, after Qt took its own) that mean
// nothing to the picker: everything but its switches.
QStringList UnknownArguments(const QStringList &arguments);

}  // namespace huevane
