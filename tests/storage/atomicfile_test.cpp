/*
 * Checks WriteFileAtomically from outside. A replaced file must end up holding the new bytes, and
 * the folder must hold only the target afterwards. This holds even for names at the file-system
 * length limit. A symbolic link is written through with the target's permission bits kept. A write
 * cut short by a file-size limit returns false with the system's reason and leaves the old bytes
 * in place. FolderEntries lists hidden and system entries too, so a leftover temporary file of any
 * name is caught.
 */
#include "storage/atomicfile.h"
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace huevane;
using huevane::test::ReadAll;
using huevane::test::TFileSizeLimit;
using huevane::test::WriteAll;

namespace {

QStringList FolderEntries(const QTemporaryDir &dir) {
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(AtomicFile, ReplacesFilesWhoseNamesFillTheLimit) {
  const QString names[] = {
      QString(84, QChar(0x6C49)),            // 84 Chinese characters: 252 bytes
      QString(249, 'a'), QString(255, 'a'),  // NAME_MAX itself
  };
  for (const QString &name : names) {
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    WriteAll(path, "old");
    QString error;
    EXPECT_TRUE(WriteFileAtomically(path, "new", &error)) << error.toStdString();
    EXPECT_EQ(ReadAll(path), "new");
    EXPECT_EQ(FolderEntries(dir), QStringList{name});  // no temporary file left behind
  }
  // A name the system cannot hold gets its real reason.
  QTemporaryDir dir;
  // One byte longer than the 255-byte name above, so the call must fail with the system's message
  // after the quoted path, and must leave nothing behind in the folder.
  const QString tooLong = dir.filePath(QString(256, 'a'));
  QString error;
  EXPECT_FALSE(WriteFileAtomically(tooLong, "new", &error));
  EXPECT_EQ(error, "Could not write file \"" + tooLong + "\": File name too long");
  EXPECT_TRUE(FolderEntries(dir).isEmpty());
}

TEST(AtomicFile, KeepsPermissionsAndFollowsLinks) {
  QTemporaryDir dir;
  const QString real = dir.filePath("real.ini");
  WriteAll(real, "old");
  const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  ASSERT_TRUE(QFile::setPermissions(real, mode));
  ASSERT_TRUE(QFile::link(real, dir.filePath("link.ini")));

  QString error;
  ASSERT_TRUE(WriteFileAtomically(dir.filePath("link.ini"), "new", &error)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(dir.filePath("link.ini")).isSymLink());
  EXPECT_EQ(ReadAll(real), "new");
  // 0x7077 keeps the owner, group and other bits and drops Qt's 0x0700 user bits, which describe
  // whoever runs the test rather than the file.
  EXPECT_EQ(QFile::permissions(real) & 0x7077, mode);  // owner, group, others
}

TEST(AtomicFile, FullDiskKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("list.txt");
  WriteAll(path, "old contents\r\n");
  QString error;
  {
    // The limit lasts only for this block, so the checks below read the file without it; 16 bytes
    // is too little for the 100 new bytes.
    const TFileSizeLimit fullDisk(16);
    EXPECT_FALSE(WriteFileAtomically(path, QByteArray(100, 'x'), &error));
  }
  EXPECT_EQ(error, "Could not write file \"" + path + "\": File too large");
  EXPECT_EQ(ReadAll(path), "old contents\r\n");
  EXPECT_EQ(FolderEntries(dir), QStringList{"list.txt"});
}
