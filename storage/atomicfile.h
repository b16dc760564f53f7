#pragma once
// Replacing a file only once its new content is complete.

#include <QByteArray>
#include <QString>

namespace huevane {

// Writes `bytes` to `path` through a temporary file in the same folder that replaces
// the old file only once it is complete, so a failure (a full disk, a crash) never
// leaves a truncated file. On failure returns false and sets `error`, naming the file.
[[nodiscard]] bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error);

}  // namespace huevane
