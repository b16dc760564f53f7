// The program's own path while its file is replaced under it, as when a portable
// copy is updated while it runs.

#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

using huevane::test::WriteAll;

namespace {

enum class TChange { None, Replaced, Removed };

// std::string, so a failure prints readable paths.
struct TPaths {
  std::string atStart, now, settings;
};

// A copy of the probe started from the given folder under the given name.
class TProbe {
public:
  TProbe(const QTemporaryDir &dir, const QString &name, const QStringList &arguments) : FProgram(dir.filePath(name)) {
    if (!QFile::copy(HUEVANE_PROGRAM_PATH_PROBE, FProgram)) return;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    FProcess.setProcessEnvironment(environment);
    FProcess.start(FProgram, arguments);
    FProcess.waitForStarted();
  }
  ~TProbe() {
    FProcess.closeWriteChannel();
    if (!FProcess.waitForFinished()) FProcess.kill();
  }
  TProbe(const TProbe &) = delete;
  TProbe &operator=(const TProbe &) = delete;

  std::string Program() const { return FProgram.toStdString(); }

  TPaths Ask() {
    FProcess.write("\n");
    FProcess.waitForBytesWritten();
    while (!FProcess.canReadLine() && FProcess.waitForReadyRead(10000)) {
    }
    const QStringList fields = QString::fromUtf8(FProcess.readLine()).chopped(1).split('\t');
    if (fields.size() != 3) return {};
    return {fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString()};
  }

  void Change(TChange change) {
    if (change == TChange::None) return;
    QFile::remove(FProgram);
    // A new file under the same name, as an update puts it there.
    if (change == TChange::Replaced) QFile::copy(HUEVANE_PROGRAM_PATH_PROBE, FProgram);
  }

private:
  QString FProgram;
  QProcess FProcess;
};

}  // namespace

TEST(ProgramPath, StaysTheNameTheProgramStartedUnder) {
  struct Case {
    const char *name;
    TChange change;
  };
  // The last one is really named so; nothing is stripped from it.
  for (const Case &c : {Case{"huevane", TChange::Replaced}, Case{"huevane", TChange::Removed},
                        Case{"huevane (deleted)", TChange::None}}) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    TProbe probe(dir, c.name, {});
    probe.Change(c.change);
    const TPaths paths = probe.Ask();
    EXPECT_EQ(paths.atStart, probe.Program());
    EXPECT_EQ(paths.now, probe.Program());
  }
}

TEST(ProgramPath, SettingsStayBesideTheReplacedProgram) {
  QTemporaryDir dir;
  const QString beside = dir.filePath("huevane.ini");
  WriteAll(beside, "[Main]\r\n");
  TProbe probe(dir, "huevane", {});
  EXPECT_EQ(probe.Ask().settings, beside.toStdString());
  probe.Change(TChange::Replaced);
  EXPECT_EQ(probe.Ask().settings, beside.toStdString());
}

TEST(ProgramPath, LocationRuleIsStillAppliedAfresh) {
  QTemporaryDir dir;
  TProbe probe(dir, "huevane", {});
  probe.Change(TChange::Replaced);
  EXPECT_EQ(probe.Ask().settings, dir.filePath("config/Huevane/Huevane.cfg").toStdString());
  WriteAll(dir.filePath("huevane.ini"), "");
  EXPECT_EQ(probe.Ask().settings, dir.filePath("huevane.ini").toStdString());
}

TEST(ProgramPath, IniSwitchNamesTheFileAfterTheProgram) {
  QTemporaryDir dir;
  TProbe probe(dir, "huevane", {"-ini"});
  probe.Change(TChange::Replaced);
  // Not "huevane (deleted).ini".
  EXPECT_EQ(probe.Ask().settings, dir.filePath("huevane.ini").toStdString());
}
