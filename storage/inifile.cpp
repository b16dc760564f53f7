/*
 * Connects TIniDocument to files on disk. Reading first calls RecoverInterruptedWrite on the path,
 * then parses the whole file. Writing creates the folder and passes the serialised text to
 * WriteFileAtomically.
 */
#include "storage/inifile.h"

#include "storage/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace huevane {

TIniDocument ReadIniFile(const QString &path) {
  // This runs before the file is opened, so whatever it leaves at the path is what gets read.
  RecoverInterruptedWrite(path);
  QFile file(path);
  // A folder at the path, or a file that will not open, gives a default-constructed document
  // instead of an error.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return TIniDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool WriteIniFile(const TIniDocument &document, const QString &path, QString *error) {
  const QString folder = QFileInfo(path).absolutePath();
  // mkpath also returns true when the folder already exists, so only a real failure to create it
  // stops the save.
  if (!QDir().mkpath(folder)) {
    if (error != nullptr) {
      *error = QStringLiteral("Could not create directory \"%1\"").arg(QDir::toNativeSeparators(folder));
    }
    return false;
  }
  // `error` is passed on as it is, so on this path its message comes from WriteFileAtomically.
  return WriteFileAtomically(path, QByteArray::fromStdString(document.SaveToText()), error);
}

}  // namespace huevane
