// Picked colours survive the picker's end that nobody asked for: killed with SIGKILL,
// or its X server gone. The next start offers them back; a normal end leaves nothing.
#include "tests/support/files.h"
#include "tests/support/pickertest.h"

#include "model/colorlistformat.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <memory>

#include <csignal>
#include <cstring>

namespace huevane {
namespace {

constexpr TColor kPicked = 0x2D8A4E;

class PickerRecovery : public test::PickerTest {
protected:
  void SetUp() override {
    test::PickerTest::SetUp();
    const QString config = env.value("XDG_CONFIG_HOME") + "/Huevane";
    ASSERT_TRUE(QDir().mkpath(config));
    test::WriteAll(config + "/Huevane.cfg", "[Main]\r\nLanguage=English\r\nExpand=1\r\n");
    stateDir = env.value("HOME") + "/.local/state/Huevane";
  }
  void TearDown() override {
    if (picker && picker->state() != QProcess::NotRunning) {
      picker->kill();
      picker->waitForFinished(5000);
    }
  }

  std::uint32_t Start(const QProcessEnvironment &environment, const char *title = test::kPickerTitle) {
    picker = std::make_unique<QProcess>();
    if (!test::StartPicker(*picker, environment)) return 0;
    std::vector<std::uint32_t> found;
    test::WaitUntil([&] { return (found = client->FindWindows(title)).size() == 1; }, 15000);
    return found.size() == 1 ? found[0] : 0;
  }
  // The copy's files (the copy and its lock), by name.
  // What a run leaves behind besides the window's place, which is kept on purpose.
  QStringList StateFiles() const {
    QStringList files = QDir(stateDir).entryList(QDir::Files);
    files.removeIf([](const QString &name) { return name.startsWith(QLatin1String("Window-")); });
    return files;
  }
  QByteArray Copy() const {
    const QStringList copies = QDir(stateDir).entryList({"UnsavedColours-*.txt"}, QDir::Files);
    return copies.size() == 1 ? test::ReadAll(stateDir + "/" + copies[0]) : QByteArray();
  }
  void PickWithAltX(std::uint32_t window) {
    int wx = 0, wy = 0;
    client->WindowOrigin(window, wx, wy);
    const int px = wx + 420 < client->Width() - 60 ? wx + 420 : 10;
    client->ShowPicture(px, wy + 40, 50, 50, [](int, int) { return kPicked; });
    client->MovePointer(px + 25, wy + 65);
    test::ProcessEventsFor(400);
    client->Tap({client->Keycode(XK_Alt_L), client->Keycode(XK_x)});
  }

  QString stateDir;
  std::unique_ptr<QProcess> picker;
};

const QByteArray kCopy = QByteArray::fromStdString(FormatColorListLine(kPicked, "") + "\r\n");

TEST_F(PickerRecovery, KilledPickersColoursAreOfferedAtTheNextStart) {
  std::uint32_t window = Start(env);
  ASSERT_NE(window, 0u);
  PickWithAltX(window);
  ASSERT_TRUE(test::WaitUntil([&] { return Copy() == kCopy; }, 5000)) << Copy().toStdString();

  picker->kill();  // SIGKILL: nothing of ours runs
  ASSERT_TRUE(picker->waitForFinished(5000));
  EXPECT_EQ(Copy(), kCopy);

  // The question comes before the main window; Enter answers Yes.
  ASSERT_NE(Start(env, "Huevane"), 0u) << "no question at the next start";
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "Return"}), 0);
  std::vector<std::uint32_t> found;
  ASSERT_TRUE(test::WaitUntil([&] { return (found = client->FindWindows(test::kPickerTitle)).size() == 1; }, 15000));
  window = found[0];
  int wx = 0, wy = 0;
  client->WindowOrigin(window, wx, wy);
  const auto listShowsIt = [&] {
    for (int y = 0; y < 120; ++y) {
      if (client->Pixel(wx + 300, wy + y) == kPicked) return true;
    }
    return false;
  };
  EXPECT_TRUE(test::WaitUntil(listShowsIt, 5000)) << "the restored colour is not in the list";
  test::ProcessEventsFor(1000);  // past the copy's delay
  EXPECT_EQ(Copy(), kCopy) << "restored colours are still unsaved";

  // A normal end: the close question, OK, and nothing left behind.
  client->RequestClose(window);
  test::ProcessEventsFor(500);
  ASSERT_EQ(QProcess::execute("xdotool", {"key", "Return"}), 0);
  ASSERT_TRUE(picker->waitForFinished(10000));
  EXPECT_EQ(picker->exitCode(), 0);
  EXPECT_EQ(StateFiles(), QStringList());
}

// A signal to end is a close the user confirmed: settings written, the copy of unsaved
// colours gone as the question would have said, status 0, and no question on screen.
TEST_F(PickerRecovery, EndSignalsEndThePickerAsAConfirmedClose) {
  const QString settings = env.value("XDG_CONFIG_HOME") + "/Huevane/Huevane.cfg";
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signalNumber));
    test::WriteAll(settings, "[Main]\r\nLanguage=English\r\nExpand=1\r\n");
    const std::uint32_t window = Start(env);
    ASSERT_NE(window, 0u);
    PickWithAltX(window);
    ASSERT_TRUE(test::WaitUntil([&] { return Copy() == kCopy; }, 5000)) << Copy().toStdString();

    ASSERT_EQ(::kill(static_cast<pid_t>(picker->processId()), signalNumber), 0);
    ASSERT_TRUE(picker->waitForFinished(10000)) << "still running: a question, or the signal was lost";
    EXPECT_EQ(picker->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(picker->exitCode(), 0);
    const QByteArray written = test::ReadAll(settings);
    EXPECT_TRUE(written.contains("ZoomState=") && written.contains("Hotkey=")) << written.toStdString();
    EXPECT_EQ(StateFiles(), QStringList());
  }

  // While a dialog is open (the close question here), the signal ends its loop too.
  test::WriteAll(settings, "[Main]\r\nLanguage=English\r\nExpand=1\r\n");
  const std::uint32_t window = Start(env);
  ASSERT_NE(window, 0u);
  client->RequestClose(window);
  ASSERT_TRUE(test::WaitUntil([&] { return client->FindWindows("Huevane").size() == 1; }, 5000)) << "no question";
  ASSERT_EQ(::kill(static_cast<pid_t>(picker->processId()), SIGTERM), 0);
  ASSERT_TRUE(picker->waitForFinished(10000)) << "the open question kept the picker running";
  EXPECT_EQ(picker->exitCode(), 0);
  EXPECT_TRUE(test::ReadAll(settings).contains("ZoomState="));
}

TEST_F(PickerRecovery, LostXServerEndsThePickerWithAMessageAndKeepsTheCopy) {
  // An X server of this test's own, to take away.
  QProcess xvfb;
  xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x24", "-nolisten", "tcp"});
  ASSERT_TRUE(xvfb.waitForStarted(5000));
  ASSERT_TRUE(test::WaitUntil([&] { return xvfb.canReadLine(); }, 10000));
  const QString display = ":" + QString::fromLatin1(xvfb.readLine()).trimmed();
  QProcessEnvironment own = env;
  own.insert("DISPLAY", display);
  picker = std::make_unique<QProcess>();
  ASSERT_TRUE(test::StartPicker(*picker, own));
  // Alt+X on that server, once the picker's window is there.
  QProcessEnvironment xdotoolEnv = QProcessEnvironment::systemEnvironment();
  xdotoolEnv.insert("DISPLAY", display);
  QProcess xdotool;
  xdotool.setProcessEnvironment(xdotoolEnv);
  // XTEST keys need a focused window.
  xdotool.start("xdotool", {"search", "--sync", "--name", "^Huevane $", "windowfocus", "--sync", "%1", "key", "alt+x"});
  ASSERT_TRUE(xdotool.waitForFinished(15000));
  ASSERT_TRUE(test::WaitUntil([&] { return !Copy().isEmpty(); }, 5000));
  const QByteArray copy = Copy();

  xvfb.terminate();
  ASSERT_TRUE(xvfb.waitForFinished(5000));
  ASSERT_TRUE(picker->waitForFinished(10000)) << "the picker hangs without its X server";
  EXPECT_EQ(picker->exitStatus(), QProcess::NormalExit) << "a crash, not an end";
  EXPECT_EQ(picker->exitCode(), 1);
  EXPECT_TRUE(picker->readAllStandardError().contains("X11 connection broke"));
  EXPECT_EQ(Copy(), copy);
}

}  // namespace
}  // namespace huevane
