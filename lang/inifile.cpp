/*
 * Loads a TIniDocument from a file and saves one back to disk. ReadIniFile returns an empty
 * document when the path is not a regular file or cannot be opened, so every Read* call then gives
 * its default. WriteIniFile creates the folder first, then writes the whole text through
 * WriteFileAtomically.
 */
#include "lang/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace huevane {

TIniDocument ReadIniFile(const QString &path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return TIniDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *error) {
  QSaveFile file(path);
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a short write
  // or a failed commit leaves the previous file as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    if (error != nullptr) {
      *error = QStringLiteral("Could not write file \"%1\": %2")
                   .arg(QDir::toNativeSeparators(path), file.errorString());
    }
    return false;
  }
  return true;
}

bool WriteIniFile(const TIniDocument &document, const QString &path, QString *error) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    if (error != nullptr) {
      *error = QStringLiteral("Could not create directory \"%1\"").arg(QDir::toNativeSeparators(folder));
    }
    return false;
  }
  return WriteFileAtomically(path, QByteArray::fromStdString(document.SaveToText()), error);
}

}  // namespace huevane
