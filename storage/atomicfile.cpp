#include "storage/atomicfile.h"

#include <QDir>
#include <QSaveFile>

namespace huevane {

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error != nullptr) {
      *error = QStringLiteral("Could not write file \"%1\": %2")
                   .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    return false;
  }
  return true;
}

}  // namespace huevane
