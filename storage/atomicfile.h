#pragma once
// Replacing a file only once its new content is complete.

#include <QByteArray>
#include <QString>

namespace huevane {

// Writes `bytes` to `path` through a temporary file (a short name of its own) in the
// same folder that replaces the old file only once it is complete, so a failure (a
// full disk, a crash) never leaves a truncated file. Where no file may be created
// or replaced in that folder but the file itself may be written (a folder locked to
// the user, another user's file in a sticky folder), the file is written in place,
// and the old content is put back if that write fails. A symbolic link is followed.
// On failure returns false and sets `error`, naming the file and the system's reason.
[[nodiscard]] bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

}  // namespace huevane
