// The wheel and text windows of the real picker under a real window manager (openbox,
// on an Xvfb of the test's own): where they open, whether a wheel stays in front of the
// main window when the main window is clicked, and Esc. The windows are read as a user's
// tools read them: xdotool, xwininfo and xprop.
#include "tests/support/files.h"
#include "tests/support/pickertest.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <memory>

namespace huevane {
namespace {

// The standard output of a tool; empty when it failed.
QString Tool(const QString &program, const QStringList &arguments) {
  QProcess p;
  p.start(program, arguments);
  if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The visible windows titled exactly `title`.
QList<qulonglong> WindowsTitled(const QString &title) {
  QList<qulonglong> ids;
  const QString out =
      Tool("xdotool", {"search", "--onlyvisible", "--name", "^" + QRegularExpression::escape(title) + "$"});
  for (const QString &line : out.split('\n', Qt::SkipEmptyParts)) ids << line.toULongLong();
  return ids;
}

qulonglong OnlyWindowTitled(const QString &title, int timeoutMs = 10000) {
  QList<qulonglong> ids;
  test::WaitUntil([&] { return (ids = WindowsTitled(title)).size() == 1; }, timeoutMs);
  return ids.size() == 1 ? ids.front() : 0;
}

// The window's client area on the screen, as xwininfo gives it.
QRect Geometry(qulonglong window) {
  const QString out = Tool("xwininfo", {"-id", QString::number(window)});
  auto field = [&](const char *name) {
    const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(name) + R"(:\s+(-?\d+))").match(out);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
  };
  return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

// The window ids an X property lists (WM_TRANSIENT_FOR, _NET_CLIENT_LIST_STACKING).
QList<qulonglong> WindowProperty(const QStringList &where, const QString &property) {
  QList<qulonglong> ids;
  const QString out = Tool("xprop", where + QStringList{property});
  QRegularExpressionMatchIterator it = QRegularExpression(R"(0x[0-9a-fA-F]+)").globalMatch(out);
  while (it.hasNext()) ids << it.next().captured(0).toULongLong(nullptr, 16);
  return ids;
}

class PickerWindows : public test::PickerTest {
protected:
  void SetUp() override {
    // A window manager of our own never goes on a display others use, and the screen
    // has room for a window beside the main one.
    qunsetenv("DISPLAY");
    qputenv("HUEVANE_TEST_SCREEN", "1280x800x24");
    PickerTest::SetUp();
    if (HasFatalFailure()) return;
    wm = std::make_unique<QProcess>();
    wm->start("openbox", {"--sm-disable"});
    ASSERT_TRUE(wm->waitForStarted(5000)) << "openbox (package openbox) did not start";
    ASSERT_TRUE(test::WaitUntil([] { return !WindowProperty({"-root"}, "_NET_SUPPORTING_WM_CHECK").isEmpty(); }, 10000))
        << "openbox never took the screen";
  }

  void TearDown() override {
    for (QProcess *p : {picker.get(), wm.get()}) {
      if (p != nullptr && p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
  }

  static void Click(int x, int y) {
    ASSERT_EQ(
        QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"}), 0);
    test::ProcessEventsFor(300);
  }

  static void Keys(const QStringList &keys) {
    for (const QString &key : keys) {
      ASSERT_EQ(QProcess::execute("xdotool", {"key", key}), 0);
      test::ProcessEventsFor(200);
    }
  }

  // Opens Tools and goes `path` (xdotool keys) from its first entry.
  void ThroughTools(const QRect &main, const QStringList &path) {
    Click(main.left() + 15, main.top() + 10);  // Options, the menu bar's first entry
    Keys(QStringList{"Right"} + path);         // Tools, the second
  }

  // Starts the picker in English (no first-run language dialog); its main window's id.
  void StartPicker(qulonglong *main) {
    const QString config = env.value("XDG_CONFIG_HOME") + "/Huevane";
    ASSERT_TRUE(QDir().mkpath(config));
    test::WriteAll(config + "/Huevane.cfg", "[Main]\r\nLanguage=English\r\n");
    picker = std::make_unique<QProcess>();
    ASSERT_TRUE(test::StartPicker(*picker, env));
    *main = OnlyWindowTitled(test::kPickerTitle, 15000);
    ASSERT_NE(*main, 0u) << "no main window";
  }

  std::unique_ptr<QProcess> wm;
  std::unique_ptr<QProcess> picker;
};

TEST_F(PickerWindows, WheelStaysInFrontAndBothWindowsOpenBesideAndCloseWithEsc) {
  qulonglong main = 0;
  ASSERT_NO_FATAL_FAILURE(StartPicker(&main));
  const QRect mainRect = Geometry(main);

  // Two colours picked with the hotkey, from patches in the far corner.
  const std::uint8_t alt = client->Keycode(XK_Alt_L), x = client->Keycode(XK_x);
  const int px = client->Width() - 120, py = client->Height() - 60;
  client->ShowPicture(px, py, 50, 50, [](int, int) { return TColor{0x2D8A4E}; });
  client->ShowPicture(px + 60, py, 50, 50, [](int, int) { return TColor{0x1040C0}; });
  for (const int at : {px + 25, px + 85}) {
    client->MovePointer(at, py + 25);
    test::ProcessEventsFor(500);  // a tick sees the pointer there
    client->Tap({alt, x});
    test::ProcessEventsFor(500);
  }

  // Tools > Colour Wheels > RGB.
  ThroughTools(mainRect, {"Right", "Return"});
  const qulonglong wheel = OnlyWindowTitled("RGB Colour Wheel");
  ASSERT_NE(wheel, 0u) << "no wheel window";
  EXPECT_EQ(WindowProperty({"-id", QString::number(wheel)}, "WM_TRANSIENT_FOR"), QList<qulonglong>{main});
  const QRect wheelRect = Geometry(wheel);
  EXPECT_FALSE(wheelRect.intersects(mainRect)) << "the wheel opened over the main window";

  // A click on the main window's title bar raises it; the wheel stays in front.
  Click(mainRect.center().x(), mainRect.top() - 8);
  const QList<qulonglong> stacking = WindowProperty({"-root"}, "_NET_CLIENT_LIST_STACKING");
  ASSERT_TRUE(stacking.contains(main) && stacking.contains(wheel));
  EXPECT_GT(stacking.indexOf(wheel), stacking.indexOf(main)) << "the wheel went behind the main window";

  // Esc in the wheel closes it.
  Click(wheelRect.center().x(), wheelRect.top() + 5);
  Keys({"Escape"});
  EXPECT_TRUE(test::WaitUntil([&] { return WindowsTitled("RGB Colour Wheel").isEmpty(); }))
      << "Esc did not close the wheel";

  // Tools > Text.
  ThroughTools(mainRect, {"Down", "Return"});
  const qulonglong text = OnlyWindowTitled("Text");
  ASSERT_NE(text, 0u) << "no text window";
  EXPECT_FALSE(Geometry(text).intersects(mainRect)) << "the text window opened over the main window";
  Keys({"Escape"});
  EXPECT_TRUE(test::WaitUntil([&] { return WindowsTitled("Text").isEmpty(); })) << "Esc did not close it";
}

TEST_F(PickerWindows, CopyValueClickedCopiesThePartSelectedAndTheWindowHasNoMaximiseButton) {
  qulonglong main = 0;
  ASSERT_NO_FATAL_FAILURE(StartPicker(&main));
  const QRect mainRect = Geometry(main);

  // The Motif hints Qt writes for the window manager: no maximise function or button.
  const QList<qulonglong> motif = WindowProperty({"-id", QString::number(main)}, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3) << "no _MOTIF_WM_HINTS";
  constexpr qulonglong kFunctions = 1, kDecorations = 2, kFunctionMaximise = 0x10, kDecorationMaximise = 0x40;
  EXPECT_TRUE((motif[0] & kFunctions) != 0 && (motif[1] & kFunctionMaximise) == 0) << "a maximise function";
  EXPECT_TRUE((motif[0] & kDecorations) != 0 && (motif[2] & kDecorationMaximise) == 0) << "a maximise button";

  // Collapsed, the client is 149 high below the menu bar; the value box and Copy Value
  // sit on one row across it.
  const int row = mainRect.top() + (mainRect.height() - 149) + 127;
  Click(mainRect.left() + 144, row);
  Keys({"ctrl+a", "BackSpace"});
  ASSERT_EQ(QProcess::execute("xdotool", {"type", "--delay", "50", "#123456"}), 0);
  Keys({"Return", "Home", "shift+Right", "shift+Right", "shift+Right"});
  QGuiApplication::clipboard()->clear();
  Click(mainRect.left() + 271, row);
  QString copied;
  EXPECT_TRUE(test::WaitUntil([&] { return (copied = QGuiApplication::clipboard()->text()) == "#12"; }, 5000))
      << "copied \"" << copied.toStdString() << "\"";
}

// Under a real window manager the window comes back where it was left, frame and all,
// without a word in the settings file; a place off every screen gives the centre.
TEST_F(PickerWindows, TheWindowReopensWhereItWasLeftOrCentredWhenThatIsOffScreen) {
  const QString config = env.value("XDG_CONFIG_HOME") + "/Huevane";
  const QString state = env.value("HOME") + "/.local/state/Huevane";
  ASSERT_TRUE(QDir().mkpath(config));
  const QByteArray settings = "[Main]\r\nLanguage=English\r\n";
  auto run = [&](auto &&whileRunning) {
    test::WriteAll(config + "/Huevane.cfg", settings);
    picker = std::make_unique<QProcess>();
    ASSERT_TRUE(test::StartPicker(*picker, env));
    const qulonglong main = OnlyWindowTitled(test::kPickerTitle, 15000);
    ASSERT_NE(main, 0u) << "no main window";
    test::ProcessEventsFor(500);
    whileRunning(main);
    // A signal to end is a confirmed close.
    picker->terminate();
    ASSERT_TRUE(picker->waitForFinished(10000));
  };

  QRect centred, moved, reopened;
  run([&](qulonglong main) {
    centred = Geometry(main);
    ASSERT_EQ(QProcess::execute("xdotool", {"windowmove", "--sync", QString::number(main), "90", "70"}), 0);
    test::ProcessEventsFor(500);
    moved = Geometry(main);
  });
  const QByteArray written = test::ReadAll(config + "/Huevane.cfg");
  ASSERT_NE(moved.topLeft(), centred.topLeft()) << "the window did not move";
  run([&](qulonglong main) { reopened = Geometry(main); });
  EXPECT_EQ(reopened.topLeft(), moved.topLeft());
  // The settings the first run wrote are the second's, byte for byte: nothing of the place.
  EXPECT_EQ(test::ReadAll(config + "/Huevane.cfg"), written);
  EXPECT_FALSE(written.contains("\nLeft=") || written.contains("\nTop=")) << written.toStdString();

  const QStringList places = QDir(state).entryList({"Window-*.ini"}, QDir::Files);
  ASSERT_EQ(places.size(), 1);
  test::WriteAll(state + "/" + places[0], "[Window]\r\nLeft=3000\r\nTop=2000\r\n");
  QRect offScreen;
  run([&](qulonglong main) { offScreen = Geometry(main); });
  EXPECT_EQ(offScreen.topLeft(), centred.topLeft());
}

TEST_F(PickerWindows, TheHelpBrowserIsStartedWithoutThePickersOwnDisplaySettings) {
  // A stand-in for xdg-open that writes down the environment it was given.
  const QString bin = tmp.path() + "/bin", seen = tmp.path() + "/browser-environment";
  ASSERT_TRUE(QDir().mkpath(bin));
  test::WriteAll(bin + "/xdg-open",
                 QStringLiteral("#!/bin/sh\nenv > '%1.part' && mv '%1.part' '%1'\n").arg(seen).toUtf8());
  ASSERT_TRUE(QFile::setPermissions(bin + "/xdg-open", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  env.insert("PATH", bin + ":" + env.value("PATH", "/usr/bin:/bin"));
  env.remove("BROWSER");
  env.remove("QT_XCB_NO_MITSHM");
  qulonglong main = 0;
  ASSERT_NO_FATAL_FAILURE(StartPicker(&main));
  Keys({"F1"});
  ASSERT_TRUE(test::WaitUntil([&] { return QFile::exists(seen); }, 10000)) << "F1 started no browser";
  QStringList names;
  for (const QByteArray &line : test::ReadAll(seen).split('\n'))
    names << QString::fromUtf8(line.left(line.indexOf('=')));
  EXPECT_TRUE(names.contains("DISPLAY")) << names.join(' ').toStdString();
  EXPECT_FALSE(names.contains("QT_XCB_NO_MITSHM")) << "the picker's choice for itself reached the browser";
}

}  // namespace
}  // namespace huevane
