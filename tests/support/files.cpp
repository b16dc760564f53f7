/*
 * Reads and writes whole files for tests; reading never fails a test, while writing asserts that
 * the file opened.
 */
#include "tests/support/files.h"

#include <QFile>

#include <gtest/gtest.h>

namespace huevane::test {

QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  // ASSERT_TRUE returns only from this function, so the caller goes on unless it checks for a
  // fatal failure.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

}  // namespace huevane::test
