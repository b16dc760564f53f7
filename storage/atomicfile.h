#pragma once
// Replacing a file only once its new content is complete.

#include <QByteArray>
#include <QString>

namespace huevane {

// Private files are 0600 whatever they were before.
enum class TFileAccess { Shared, Private };

// Writes `bytes` to `path` so that a failure or a kill at any point leaves either the
// old content or the new one:
// - a regular file is replaced by a complete new one made in the same folder, with the
//   old one's mode and owner, and the folder is synced after the rename;
// - a file the user may not write is refused, even where the folder allows a rename;
// - a file with other names (hard links), an ACL, an owner the new file cannot be
//   given, or in a folder where no file may be made, is written in place: a copy of
//   the old content waits beside it (NAME.huevane-backup, or in the state folder)
//   until the new content is on disk, and RecoverInterruptedWrite puts it back;
// - a pipe or a character device is written into; other special files are refused;
// - a symbolic link is followed, except in a sticky world-writable folder (/tmp),
//   where a link owned by neither the user nor the folder's owner is refused (the
//   kernel's protected_symlinks rule) and a dangling link never creates a file.
// On failure returns false and sets `error`, naming the file and the reason.
[[nodiscard]] bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error,
                                       TFileAccess access = TFileAccess::Shared);

// A write in place that was killed leaves a copy of the old content: puts it back
// into `path` and removes it. Call before reading a file the program writes.
void RecoverInterruptedWrite(const QString &path);

}  // namespace huevane
