// A save killed at chosen points: the writer runs in a process of its own, which a
// file-size limit kills with SIGXFSZ once it has written that many bytes (into the
// new file, the copy of the old content or the file itself).

#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using huevane::test::ReadAll;
using huevane::test::WriteAll;

constexpr uid_t kNobody = 65534;

QByteArray List(int lines, const char *comment) {
  QByteArray text;
  for (int i = 0; i < lines; ++i) {
    text += "0A 0B " + QByteArray::number(i, 16).toUpper().rightJustified(2, '0') + ' ' + comment + "\r\n";
  }
  return text;
}

const QByteArray kOld = List(40, "old");   // 560 bytes
const QByteArray kNew = List(200, "new");  // 2800 bytes

struct TProbe {
  bool killed = false;
  int exitCode = -1;
  QString err;
};

// The probe as `asUser` (the test's own user when it is not root), its files limited
// to `maxFileSize` bytes when that is set.
TProbe RunProbe(const QStringList &arguments, bool dropPrivileges, int maxFileSize, const QString &stateHome) {
  QStringList words;
  if (dropPrivileges && geteuid() == 0) {
    words << "setpriv" << QString("--reuid=%1").arg(kNobody) << QString("--regid=%1").arg(kNobody) << "--clear-groups"
          << "--";
  }
  if (maxFileSize > 0)
    words << "prlimit" << QString("--fsize=%1").arg(maxFileSize) << "--core=0"
          << "--";
  words << HUEVANE_ATOMIC_WRITE_PROBE << arguments;
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_STATE_HOME", stateHome);
  process.setProcessEnvironment(environment);
  process.start(words.takeFirst(), words);
  if (!process.waitForFinished(30000)) return {false, -1, "did not end"};
  return {process.exitStatus() == QProcess::CrashExit, process.exitCode(),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

// Copies kept in the state folder for files whose own folder takes no new file.
QStringList CopiesIn(const QString &stateHome) {
  return QDir(stateHome + "/Huevane").entryList({"Interrupted-*"}, QDir::Files | QDir::Hidden);
}

}  // namespace

TEST(AtomicFileKilled, LeavesTheOldContentTheNewOrACopyThatIsPutBack) {
  enum TWay { Replaced, HardLinked, LockedFolder };
  enum TThen { Recover, SaveAgain };
  struct Case {
    const char *what;
    TWay way;
    int killAfter;  // bytes
    TThen then;
  };
  const Case cases[] = {
      {"replaced, killed writing the new file", Replaced, 1000, SaveAgain},
      {"hard link, killed copying the old content", HardLinked, 100, Recover},
      {"hard link, killed writing in place", HardLinked, 1000, Recover},
      {"hard link, killed writing in place, saved again", HardLinked, 1000, SaveAgain},
      {"locked folder, killed copying the old content", LockedFolder, 100, Recover},
      {"locked folder, killed writing in place", LockedFolder, 1000, Recover},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath("lists");
    const QString state = dir.filePath("state");
    const QString target = folder + "/list.txt";
    const QString source = dir.filePath("new.txt");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir().mkpath(state));
    WriteAll(target, kOld);
    WriteAll(source, kNew);
    if (c.way == HardLinked) {
      ASSERT_EQ(link(QFile::encodeName(target), QFile::encodeName(folder + "/other")), 0);
    }
    const bool dropPrivileges = c.way == LockedFolder;
    if (dropPrivileges && geteuid() == 0) {
      for (const QString &path : {folder, state, target, source}) {
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
      }
    }
    if (c.way == LockedFolder) {
      ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }

    const TProbe killed = RunProbe({"write", target, source}, dropPrivileges, c.killAfter, state);
    ASSERT_TRUE(killed.killed) << "exit " << killed.exitCode << ": " << killed.err.toStdString();

    // Either content, or a copy of the old one waits to be put back.
    const QByteArray after = ReadAll(target);
    const bool copyLeft = QFile::exists(target + ".huevane-backup") || !CopiesIn(state).isEmpty();
    if (c.killAfter < kOld.size()) {
      EXPECT_EQ(after, kOld);
    }
    EXPECT_TRUE(after == kOld || after == kNew || copyLeft) << after.size() << " bytes, no copy";

    if (c.then == Recover) {
      ASSERT_EQ(RunProbe({"recover", target}, dropPrivileges, 0, state).exitCode, 0);
      EXPECT_EQ(ReadAll(target), kOld);
    } else {
      const TProbe saved = RunProbe({"write", target, source}, dropPrivileges, 0, state);
      ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
      EXPECT_EQ(ReadAll(target), kNew);
    }
    EXPECT_FALSE(QFile::exists(target + ".huevane-backup"));
    EXPECT_EQ(CopiesIn(state), QStringList{});
    if (c.way == HardLinked) {
      EXPECT_EQ(ReadAll(folder + "/other"), ReadAll(target));
    }
    chmod(QFile::encodeName(folder).constData(), 0755);
  }
}
