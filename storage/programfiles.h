#pragma once
// Where the settings file and the start-up colour list live. Next to the
// program (its path with the extension replaced) when it runs from a removable
// drive, when that file already exists, or when asked for with -ini or /ini;
// otherwise in the user's configuration folder.

#include <QString>
#include <QStringList>

namespace huevane {

// The running program's file as it was named at start, so replacing the file
// while the program runs (updating a portable copy) leaves the settings beside it.
QString ProgramFilePath();

// The program file's name read now from /proc/self/exe, without the marker the
// kernel appends once the file has been replaced or removed.
QString RunningProgramFilePath();

// `path` with the extension of its file name replaced by `extension` (".ini");
// a name without an extension gets it appended.
QString ChangeFileExt(const QString &path, const QString &extension);

// The program file lies on a removable block device, or under /media or /run/media.
bool RunsFromRemovableDrive(const QString &programPath);

// $XDG_CONFIG_HOME/Huevane/Huevane.cfg, with ~/.config when the variable is
// unset or not absolute.
QString UserSettingsFilePath();

// The location rule with every input given. `arguments` excludes the program name.
QString ChooseSettingsFilePath(const QString &programPath, const QStringList &arguments, bool removable,
                               const QString &userFile);

// The rule applied to the running program; decided afresh on every call.
QString SettingsFilePath(const QStringList &arguments);

// The colour list file loaded at start: the program's path with ".txt".
QString StartupColorListPath();

}  // namespace huevane
