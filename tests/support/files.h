#pragma once
// Whole files in the tests' temporary folders.

#include <QByteArray>
#include <QString>

namespace huevane::test {

// The file's bytes; "<unreadable>" when it cannot be opened.
QByteArray ReadAll(const QString &path);

// Makes `bytes` the whole file; failing to open it fails the test.
void WriteAll(const QString &path, const QByteArray &bytes);

}  // namespace huevane::test
