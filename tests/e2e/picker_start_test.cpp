// The picker as a user starts it: its window, a second start, and the sessions it
// cannot run in.
#include "tests/support/pickertest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <unistd.h>

#include <memory>

namespace huevane {
namespace {

// Every file under `dir` with its size and modification time.
QStringList Snapshot(const QString &dir) {
  QStringList files;
  QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    files << QStringLiteral("%1 %2 %3")
                 .arg(info.filePath())
                 .arg(info.size())
                 .arg(info.lastModified().toMSecsSinceEpoch());
  }
  files.sort();
  return files;
}

struct TRunResult {
  int exitCode = -1;
  QString err;
};

class Picker : public test::PickerTest {
protected:
  void TearDown() override {
    if (first) {
      first->terminate();
      if (!first->waitForFinished(5000)) first->kill();
    }
  }

  void StartFirst(const QProcessEnvironment &environment) {
    first = std::make_unique<QProcess>();
    ASSERT_TRUE(test::StartPicker(*first, environment));
  }

  // Runs the picker to its end (it must end by itself).
  TRunResult RunToEnd(const QProcessEnvironment &environment) {
    QProcess p;
    test::StartPicker(p, environment);
    if (!p.waitForFinished(15000)) {
      p.kill();
      p.waitForFinished();
      return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
  }

  std::uint32_t WaitForWindow() {
    std::vector<std::uint32_t> found;
    test::WaitUntil([&] { return (found = client->FindWindows(test::kPickerTitle)).size() == 1; }, 15000);
    return found.size() == 1 ? found[0] : 0;
  }

  std::unique_ptr<QProcess> first;
};

TEST_F(Picker, SecondStartBringsTheFirstForwardAndEnds) {
  StartFirst(env);
  const std::uint32_t window = WaitForWindow();
  ASSERT_NE(window, 0u) << "no window titled \"Huevane \"";
  EXPECT_TRUE(client->FindWindows("Huevane").empty());

  // Something else on top of it.
  const std::uint32_t cover =
      client->ShowPicture(0, 0, client->Width(), client->Height(), [](int, int) { return 0x336699u; });
  ASSERT_GT(client->StackingIndex(cover), client->StackingIndex(window));

  const QStringList before = Snapshot(tmp.path());
  const QString iniBesideProgram = QFileInfo(test::PickerProgram()).absolutePath() + "/huevane.ini";
  const bool iniBefore = QFile::exists(iniBesideProgram);

  const TRunResult second = RunToEnd(env);
  EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
  EXPECT_TRUE(test::WaitUntil([&] { return client->StackingIndex(window) > client->StackingIndex(cover); }))
      << "the running window was not raised";
  test::ProcessEventsFor(300);
  EXPECT_EQ(client->FindWindows(test::kPickerTitle).size(), 1u) << "a second window appeared";
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_EQ(Snapshot(tmp.path()), before) << "the second start touched files";
  EXPECT_EQ(QFile::exists(iniBesideProgram), iniBefore);
}

TEST_F(Picker, SecondStartRestoresAMinimisedWindow) {
  StartFirst(env);
  const std::uint32_t window = WaitForWindow();
  ASSERT_NE(window, 0u);
  // Iconify it as a window manager would: unmap it and mark it iconic.
  xcb_connection_t *c = client->Connection();
  const char name[] = "WM_STATE";
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr), &std::free);
  ASSERT_TRUE(atom);
  const std::uint32_t iconic[] = {3, XCB_NONE};
  xcb_unmap_window(c, window);
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom->atom, atom->atom, 32, 2, iconic);
  client->Sync();
  ASSERT_TRUE(test::WaitUntil([&] { return !client->IsViewable(window); }));
  test::ProcessEventsFor(300);

  const TRunResult second = RunToEnd(env);
  EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
  EXPECT_TRUE(test::WaitUntil([&] { return client->IsViewable(window); })) << "the window was not restored";
  EXPECT_EQ(client->FindWindows(test::kPickerTitle).size(), 1u);
}

// Without XDG_RUNTIME_DIR the picker keeps its lock in a private folder under the
// temporary directory, and neither start says anything.
TEST_F(Picker, WithoutARuntimeFolderBothStartsAreQuiet) {
  QProcessEnvironment e = env;
  e.remove("XDG_RUNTIME_DIR");
  e.insert("TMPDIR", tmp.path());
  StartFirst(e);
  ASSERT_NE(WaitForWindow(), 0u);
  const TRunResult second = RunToEnd(e);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.err.toStdString(), "");
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_EQ(first->readAllStandardError().toStdString(), "");
  EXPECT_TRUE(QFileInfo(tmp.path() + QStringLiteral("/huevane-%1").arg(::getuid())).isDir());
}

// An X11 start maps only what it uses: no network module (the single-instance socket is
// a plain Unix one) and no image-format plugin (its pictures are read as what they are).
// With the pointer still it then sleeps: no CPU time and no wake-up.
TEST_F(Picker, AnX11StartLoadsOnlyWhatItUsesAndThenSleeps) {
  StartFirst(env);
  ASSERT_NE(WaitForWindow(), 0u);
  QFile maps(QStringLiteral("/proc/%1/maps").arg(first->processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_FALSE(mapped.contains("libQt6Network")) << "Qt Network is loaded";
  EXPECT_FALSE(mapped.contains("/imageformats/")) << "an image-format plugin is loaded";

  // Every thread's count of times on a CPU, summed.
  const QString tasks = QStringLiteral("/proc/%1/task").arg(first->processId());
  auto wakeUps = [&] {
    long long total = 0;
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile stat(tasks + "/" + task + "/schedstat");
      if (stat.open(QIODevice::ReadOnly)) total += stat.readAll().simplified().split(' ').value(2).toLongLong();
    }
    return total;
  };
  // The tick rests after a second of stillness.
  test::ProcessEventsFor(1500);
  const long long before = wakeUps();
  test::ProcessEventsFor(3000);
  EXPECT_LE(wakeUps() - before, 3) << "wake-ups over 3 s with the pointer still";
}

TEST_F(Picker, WithoutAnXDisplayItSaysSoInOneLine) {
  const struct {
    const char *display;
    const char *wayland;
    const char *says;
  } cases[] = {
      {nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set); Huevane needs an X11 or a Wayland session."},
      {":9999", nullptr, "cannot open the X display \":9999\""},
      {nullptr, "wayland-0", "DISPLAY is not set"},  // Wayland without XWayland
  };
  for (const auto &c : cases) {
    QProcessEnvironment e = env;
    if (c.display != nullptr)
      e.insert("DISPLAY", c.display);
    else
      e.remove("DISPLAY");
    if (c.wayland != nullptr) e.insert("WAYLAND_DISPLAY", c.wayland);
    const TRunResult run = RunToEnd(e);
    EXPECT_EQ(run.exitCode, 1) << c.says;
    EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  }
}

// --help and --version are answered as GNU programs do, before a display is needed.
TEST_F(Picker, HelpAndVersionNeedNoDisplay) {
  QProcessEnvironment e = env;
  e.remove("DISPLAY");
  const struct {
    const char *argument;
    const char *startsWith;
  } cases[] = {
      {"--help", "Usage: huevane [-ini | /ini]"},
      {"--version", "huevane (Huevane) "},
  };
  for (const auto &c : cases) {
    QProcess p;
    p.setProcessEnvironment(e);
    p.start(test::PickerProgram(), {QString::fromLatin1(c.argument)});
    ASSERT_TRUE(p.waitForFinished(15000)) << c.argument;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.argument;
    EXPECT_EQ(p.exitCode(), 0) << c.argument;
    EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardOutput()).startsWith(c.startsWith)) << c.argument;
    EXPECT_EQ(p.readAllStandardError().toStdString(), "") << c.argument;
  }
}

// Under `ulimit -f 0` every write fails with "File too large" instead of ending the
// program, so the picker starts as it would on a full disk.
TEST_F(Picker, StartsUnderAFileSizeLimitOfNothing) {
  first = std::make_unique<QProcess>();
  first->setProcessEnvironment(env);
  first->start(QStringLiteral("prlimit"),
               {QStringLiteral("--fsize=0"), QStringLiteral("--core=0"), QStringLiteral("--"), test::PickerProgram()});
  ASSERT_TRUE(first->waitForStarted(5000));
  EXPECT_NE(WaitForWindow(), 0u) << first->readAllStandardError().toStdString();
  test::ProcessEventsFor(1000);  // the recovery lock and the first writes are behind it
  EXPECT_EQ(first->state(), QProcess::Running) << first->readAllStandardError().toStdString();
}

// Arguments the picker does not know are named on stderr and the picker starts anyway.
TEST_F(Picker, UnknownArgumentsAreNamedAndIgnored) {
  first = std::make_unique<QProcess>();
  first->setProcessEnvironment(env);
  first->start(test::PickerProgram(), {QStringLiteral("--colour"), QStringLiteral("-INI")});
  ASSERT_TRUE(first->waitForStarted(5000));
  EXPECT_NE(WaitForWindow(), 0u);
  QString err;
  test::WaitUntil([&] { return (err += QString::fromLocal8Bit(first->readAllStandardError())).count('\n') >= 2; });
  EXPECT_TRUE(err.contains("ignoring unknown argument '--colour'")) << err.toStdString();
  EXPECT_TRUE(err.contains("ignoring unknown argument '-INI'")) << err.toStdString();
}

TEST_F(Picker, OnWaylandItRunsThroughXWaylandAndSaysWhatWorks) {
  QProcessEnvironment e = env;
  e.insert("WAYLAND_DISPLAY", "wayland-0");
  e.insert("XDG_SESSION_TYPE", "wayland");
  e.insert("QT_QPA_PLATFORM", "wayland");  // would fail: there is no Wayland server here
  StartFirst(e);
  EXPECT_NE(WaitForWindow(), 0u);
  QString err;
  test::WaitUntil([&] { return (err += QString::fromLocal8Bit(first->readAllStandardError())).contains('\n'); });
  EXPECT_TRUE(err.startsWith("huevane: Wayland session: running through XWayland")) << err.toStdString();
}

}  // namespace
}  // namespace huevane
