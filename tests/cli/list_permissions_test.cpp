// Saving a list as an unprivileged user where the folder and the file allow
// different things: run through setpriv when the tests run as root.

#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using huevane::test::ReadAll;
using huevane::test::WriteAll;

constexpr uid_t kNobody = 65534;  // the unprivileged user and group the saves run as
const QByteArray kOld = "old contents\r\n";
const QByteArray kNew = "FF 80 00 Sky\r\n00 00 FF Deep\r\n";

bool Root() { return geteuid() == 0; }

struct TRun {
  int exitCode = -1;
  QString err;
};

// huevane-cli list IN --text TARGET as the unprivileged user, with files limited
// to `maxFileSize` bytes when it is set (a full disk).
TRun SaveAsUser(const QString &in, const QString &target, int maxFileSize = 0) {
  QStringList words;
  if (Root()) {
    words << "setpriv" << QString("--reuid=%1").arg(kNobody) << QString("--regid=%1").arg(kNobody) << "--clear-groups"
          << "--";
  }
  if (maxFileSize > 0) words << "prlimit" << QString("--fsize=%1").arg(maxFileSize) << "--";
  words << HUEVANE_CLI_PATH << "list" << in << "--text" << target;
  QProcess process;
  process.start(words.takeFirst(), words);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
    return {-1, process.program() + ": " + process.errorString()};
  }
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

struct TStat {
  ino_t inode = 0;
  uid_t owner = 0;
  mode_t mode = 0;
};

TStat Stat(const QString &path) {
  struct stat info {};
  if (stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return {info.st_ino, info.st_uid, info.st_mode & 07777};
}

// Another user, another user with the user's group, the user. When the tests do
// not run as root, all are the test's own user, and only the modes lock it out.
enum class TOwner { Other, OtherUsersGroup, User };

class CliListPermissions : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    WriteAll(dir.filePath("in.txt"), kNew);
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("in.txt")).constData(), 0644), 0);
    const TRun probe = SaveAsUser(dir.filePath("in.txt"), dir.filePath("probe.txt"));
    if (probe.exitCode != 0 && probe.exitCode != 1) {
      GTEST_SKIP() << "cannot run huevane-cli as an unprivileged user: " << probe.err.toStdString();
    }
  }

  // Unlocks the folders, so the temporary folder can be removed without root.
  void TearDown() override {
    for (const QFileInfo &folder : QDir(dir.path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      chmod(QFile::encodeName(folder.filePath()).constData(), 0755);
    }
  }

  // A folder, or a file holding kOld; chmod after chown, which clears set-id bits.
  void Make(const QString &path, mode_t mode, TOwner owner, bool folder) {
    if (folder) {
      ASSERT_TRUE(QDir().mkpath(path));
    } else {
      WriteAll(path, kOld);
    }
    const QByteArray name = QFile::encodeName(path);
    if (Root() && owner != TOwner::Other) {
      ASSERT_EQ(chown(name.constData(), owner == TOwner::User ? kNobody : 0, kNobody), 0);
    }
    ASSERT_EQ(chmod(name.constData(), mode), 0);
  }

  QTemporaryDir dir;
};

}  // namespace

TEST_F(CliListPermissions, SavesWhereverTheFileMayBeWritten) {
  struct Case {
    const char *what;
    mode_t folderMode;
    TOwner folderOwner;
    mode_t fileMode;
    TOwner fileOwner;
    bool inPlace;         // no temporary file could replace it
    bool needsOtherUser;  // only root can set it up
  };
  const Case cases[] = {
      {"world-writable file, locked folder", 0555, TOwner::Other, 0666, TOwner::Other, true, false},
      {"group-writable file, locked folder", 0555, TOwner::Other, 0664, TOwner::OtherUsersGroup, true, false},
      {"another user's file, sticky folder", 01777, TOwner::Other, 0666, TOwner::Other, true, true},
      {"the user's file and folder", 0755, TOwner::User, 0640, TOwner::User, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsOtherUser && !Root()) {
      std::cout << "[  SKIPPED ] " << c.what << ": needs root to make another user's file\n";
      continue;
    }
    const QString folder = dir.filePath(c.what);
    const QString target = folder + "/list.txt";
    Make(folder, 0755, c.folderOwner, true);
    Make(target, c.fileMode, c.fileOwner, false);
    Make(folder, c.folderMode, c.folderOwner, true);
    const TStat before = Stat(target);

    const TRun run = SaveAsUser(dir.filePath("in.txt"), target);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(ReadAll(target), kNew);
    const TStat after = Stat(target);
    EXPECT_EQ(after.inode == before.inode, c.inPlace);
    EXPECT_EQ(after.mode, before.mode);
    if (c.inPlace) EXPECT_EQ(after.owner, before.owner);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
  }
}

TEST_F(CliListPermissions, RefusesWhatTheUserMayNotWriteAndKeepsTheOldFile) {
  struct Case {
    const char *what;
    mode_t folderMode;
    TOwner folderOwner;
    mode_t fileMode;  // 0: no file
    TOwner fileOwner;
    int maxFileSize;
    const char *reason;
    bool needsOtherUser;
  };
  const Case cases[] = {
      {"read-only file, locked folder", 0555, TOwner::Other, 0444, TOwner::Other, 0, "Permission denied", false},
      {"new file, locked folder", 0555, TOwner::Other, 0, TOwner::Other, 0, "Permission denied", false},
      {"another user's read-only file, sticky folder", 01777, TOwner::Other, 0644, TOwner::Other, 0,
       "Permission denied", true},
      // The folder would allow a rename; the file's own mode says no.
      {"the user's own read-only file, the user's folder", 0755, TOwner::User, 0444, TOwner::User, 0,
       "Permission denied", false},
      {"another user's file, group-writable folder", 0775, TOwner::OtherUsersGroup, 0644, TOwner::Other, 0,
       "Permission denied", true},
      // The program itself ignores SIGXFSZ: the write fails instead of killing it.
      {"full disk while writing in place", 0555, TOwner::Other, 0666, TOwner::Other, 20, "File too large", false},
      {"full disk while replacing", 0755, TOwner::User, 0644, TOwner::User, 20, "File too large", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsOtherUser && !Root()) {
      std::cout << "[  SKIPPED ] " << c.what << ": needs root to make another user's file\n";
      continue;
    }
    const QString folder = dir.filePath(c.what);
    const QString target = folder + "/list.txt";
    Make(folder, 0755, c.folderOwner, true);
    if (c.fileMode != 0) Make(target, c.fileMode, c.fileOwner, false);
    Make(folder, c.folderMode, c.folderOwner, true);

    const TRun run = SaveAsUser(dir.filePath("in.txt"), target, c.maxFileSize);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QString("Could not write file \"%1\": %2").arg(target, c.reason)))
        << run.err.toStdString();
    if (c.fileMode != 0) {
      EXPECT_EQ(ReadAll(target), kOld);
      EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
    } else {
      EXPECT_FALSE(QFileInfo::exists(target));
    }
  }
}
