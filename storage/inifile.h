#pragma once
// Reading and writing an INI document as a file (the settings file).

#include "lang/inidocument.h"

#include <QString>

namespace huevane {

// The file's document; a missing or unreadable file reads as an empty document.
TIniDocument ReadIniFile(const QString &path);

// Writes the document (creating missing folders) through a temporary file that
// replaces the old one only once it is complete, so a failure never leaves a
// truncated file. On failure returns false and sets `error` to a message that
// names the file or folder.
[[nodiscard]] bool WriteIniFile(const TIniDocument &document, const QString &path, QString *error);

}  // namespace huevane
