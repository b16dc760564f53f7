// The picker on a screen read as a still (a Wayland session), offscreen: the real main
// window with the Wayland sampler over a test double of the desktop portal. A pick shows
// the freeze-frame window; the pointer, the arrow keys, Enter, a click and Esc act on it;
// the desktop's own picker and the failure message stand in when there is no still.
#include "gui/frozenpick.h"
#include "gui/guimain.h"
#include "gui/startmode.h"
#include "gui/userdialogs.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"
#include "platform/osportal.h"
#include "tests/support/fakeportal.h"
#include "tests/support/xdisplay.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace huevane {
namespace {

using test::TFakePortal;

// Red x, green y, blue x + y (mod 256): neighbours differ.
TColor Pattern(int x, int y) { return static_cast<TColor>((x & 0xFF) | ((y & 0xFF) << 8) | (((x + y) & 0xFF) << 16)); }

// Each pixel's colour encodes its own coordinates through Pattern. TColor keeps red in its low
// byte, so the bytes are split out for qRgb. Pixel (200, 101), for instance, gets red 200, green
// 101 and blue 45 (301 mod 256).
QImage PatternImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const TColor c = Pattern(x, y);
      image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  }
  return image;
}

// The pointer over `window` at `local`, as the platform reports it.
void MovePointer(QWidget *window, QPointF local) {
  // The move carries both the local point and its global position from mapToGlobal, with no
  // buttons held, and is delivered synchronously.
  QMouseEvent move(QEvent::MouseMove, local, window->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(window, &move);
}

class StillPick : public ::testing::Test {
protected:
  // Prepared dialog answers and recorded messages start empty, and the language is English.
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    TUserDialogs::Reset();
    LanguageTable().SetLanguage("English");
  }
  void TearDown() override {
    // The window is destroyed before the count is checked, so any dialog it opens while closing is
    // counted too; every prepared answer must have been used.
    window.reset();
    EXPECT_EQ(TUserDialogs::Unanswered(), 0) << "a dialog opened that the test did not expect";
    TUserDialogs::Reset();
    LanguageTable().SetLanguage("English");
  }

  // The settings file always has the Main section with English and Expand=1, and `options` is
  // appended to it.
  void Create(const QByteArray &options = "ZoomState=2\r\nPickingArea=0\r\n", bool shortcuts = false) {
    QFile settings(tmp.filePath(QStringLiteral("Huevane.cfg")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Main]\r\nLanguage=English\r\nExpand=1\r\n" + options);
    settings.close();
    TPickerEnvironment environment;
    // The window calls this to make its sampler. The fake portal shares `log`, gets `bindAnswer`
    // when one is set, and is remembered in `portal` as a non-owning pointer while the portal
    // sampler owns it.
    environment.CreateSampler = [this, shortcuts] {
      auto fake = std::make_unique<TFakePortal>(log, shortcuts);
      if (bindAnswer) fake->BindAnswer = *bindAnswer;
      portal = fake.get();
      return std::make_unique<TColorSamplerPortal>(std::move(fake));
    };
    environment.SettingsPath = [this] { return tmp.filePath(QStringLiteral("Huevane.cfg")); };
    environment.StartupListPath = tmp.filePath(QStringLiteral("huevane.txt"));
    environment.RememberedAnswersPath = tmp.filePath(QStringLiteral("RememberedAnswers.ini"));
    window = std::make_unique<TfmColorPicker>(std::move(environment));
    // With the timer stopped, no live tick reads the screen between a test's steps.
    window->findChild<QTimer *>(QStringLiteral("Timer"))->stop();
    window->show();
  }

  // The next Screenshot gives `image`.
  void PrepareStill(const QImage &image) {
    // Each still goes to a new file (shot1.png, shot2.png, ...), so earlier queued answers keep
    // their own images; the answer is appended to the fake's Screenshots with the file as a URL.
    const QString file = tmp.filePath(QStringLiteral("shot%1.png").arg(++shots));
    ASSERT_TRUE(image.save(file));
    portal->Screenshots.push_back({TPortalAnswer::Success, QUrl::fromLocalFile(file).toString(), {}, {}});
  }

  // A pick as the hotkey starts it; the freeze-frame window once it shows.
  TfmFrozenPick *Freeze() {
    // Starts a pick as the hotkey does and waits up to 2 s for the freeze-frame child, which must
    // be exposed, visible and full screen; the result is null if none appeared, and callers assert
    // on it.
    window->PickRequested();
    test::WaitUntil([&] { return window->findChild<TfmFrozenPick *>() != nullptr; }, 2000);
    auto *frozen = qobject_cast<TfmFrozenPick *>(window->findChild<TfmFrozenPick *>());
    if (frozen != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(frozen));
      EXPECT_TRUE(frozen->isVisible());
      EXPECT_TRUE(frozen->isFullScreen());
    }
    return frozen;
  }

  void WaitClosed() {
    // Waits until the freeze-frame is no longer a child of the window, that is, deleted and not
    // merely hidden.
    test::WaitUntil([&] { return window->findChild<TfmFrozenPick *>() == nullptr; }, 2000);
    EXPECT_EQ(window->findChild<TfmFrozenPick *>(), nullptr);
  }

  // `shots` numbers the still files; `log` is shared with the fake and survives it; `portal` and
  // `window` are set by Create.
  QTemporaryDir tmp;
  int shots = 0;
  std::shared_ptr<TFakePortal::TLog> log = std::make_shared<TFakePortal::TLog>();
  TFakePortal *portal = nullptr;
  std::optional<TPortalAnswer> bindAnswer;
  std::unique_ptr<TfmColorPicker> window;
};

TEST_F(StillPick, ThePointerAndArrowsAimAndEnterOrAClickPicksTheExactScreenPixel) {
  Create();
  const QSize screen = QApplication::primaryScreen()->geometry().size();
  // A still of the screen's size, and one at twice its pixels (a scaled output).
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    PrepareStill(PatternImage(screen * scale));
    TfmFrozenPick *frozen = Freeze();
    ASSERT_NE(frozen, nullptr);
    // The pointer at (100.25, 50.75) rounds down to still pixel (100, 50) at scale 1; at scale 2
    // it doubles to (200.5, 101.5), giving (200, 101).
    MovePointer(frozen, QPointF(100.25, 50.75));
    // A still pixel per screen pixel: at scale 2 the point's fraction counts.
    const QPoint under = scale == 1 ? QPoint(100, 50) : QPoint(200, 101);
    EXPECT_EQ(frozen->Point(), under);
    // One Right and two Downs move one still pixel each, to (101, 52) at scale 1 or (201, 103) at
    // scale 2; Enter then picks that pixel.
    QTest::keyClick(frozen, Qt::Key_Right);
    QTest::keyClick(frozen, Qt::Key_Down);
    QTest::keyClick(frozen, Qt::Key_Down);
    const QPoint aimed = under + QPoint(1, 2);
    EXPECT_EQ(frozen->Point(), aimed);
    QTest::keyClick(frozen, Qt::Key_Return);
    WaitClosed();
    // The picked colour becomes the top of the list, the current colour and the cursor colour, and
    // the position label shows the still's pixel coordinates.
    ASSERT_FALSE(window->ColorList().Empty());
    EXPECT_EQ(window->ColorList().At(0), Pattern(aimed.x(), aimed.y()));
    EXPECT_EQ(window->CurrentColor(), Pattern(aimed.x(), aimed.y()));
    EXPECT_EQ(window->CursorColor(), Pattern(aimed.x(), aimed.y()));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lbPosition"))->text(),
              QStringLiteral("[%1, %2]").arg(aimed.x()).arg(aimed.y()));

    PrepareStill(PatternImage(screen * scale));
    frozen = Freeze();
    ASSERT_NE(frozen, nullptr);
    // A click at logical (7, 9) picks still pixel (7 × scale, 9 × scale).
    QTest::mouseClick(frozen, Qt::LeftButton, {}, QPoint(7, 9));
    WaitClosed();
    EXPECT_EQ(window->ColorList().At(0), Pattern(7 * scale, 9 * scale));
  }
  // Two picks for each of the two scales leave 4 entries.
  EXPECT_EQ(window->ColorList().Count(), 4u);
}

TEST_F(StillPick, EscOrClosingTheWindowChangesNothing) {
  Create();
  const QSize screen = QApplication::primaryScreen()->geometry().size();
  // One colour is current and listed before the freezes; neither way of closing may add to the
  // list or change the current colour.
  window->SetCurrentColor(0x123456, true);
  for (const bool escape : {true, false}) {
    PrepareStill(PatternImage(screen));
    TfmFrozenPick *frozen = Freeze();
    ASSERT_NE(frozen, nullptr);
    MovePointer(frozen, QPointF(30, 40));
    if (escape) {
      QTest::keyClick(frozen, Qt::Key_Escape);
    } else {
      frozen->close();
    }
    WaitClosed();
    EXPECT_EQ(window->ColorList().Count(), 1u);
    EXPECT_EQ(window->CurrentColor(), 0x123456u);
  }
}

TEST_F(StillPick, TheMagnifierAndTextAreTheMainWindowsViewOfThePoint) {
  Create("ZoomState=2\r\nPickingArea=2\r\n");  // 9x, 5 x 5
  PrepareStill(PatternImage(QApplication::primaryScreen()->geometry().size()));
  TfmFrozenPick *frozen = Freeze();
  ASSERT_NE(frozen, nullptr);
  MovePointer(frozen, QPointF(200, 150));
  // The magnifier must lie inside the freeze-frame window and must not cover the aimed pixel.
  const QRect box = frozen->MagnifierRect();
  EXPECT_TRUE(frozen->rect().contains(box));
  EXPECT_FALSE(box.contains(QPoint(200, 150))) << "the magnifier leaves the aimed pixel in sight";
  // The frozen window is grabbed while it still shows, before Enter closes it.
  const QImage shown = frozen->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QTest::keyClick(frozen, Qt::Key_Return);
  WaitClosed();
  // The 5 x 5 mean round (200, 150), and its text beside the magnifier.
  TColor mean = 0;
  // The 25 pixels are averaged channel by channel with rounding. Red sums five each of 198 to 202
  // (mean 200), green 148 to 152 (mean 150), and blue x + y from 346 to 354, all above 256, so 90
  // to 98 (mean 94).
  for (int channel = 0; channel < 3; ++channel) {
    int sum = 0;
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) sum += (Pattern(200 + dx, 150 + dy) >> (8 * channel)) & 0xFF;
    }
    mean |= static_cast<TColor>(qRound(sum / 25.0)) << (8 * channel);
  }
  EXPECT_EQ(window->ColorList().At(0), mean);
  // The main window's 101 × 101 zoom view must equal, pixel for pixel, the part of the frozen
  // window's image that starts at the magnifier's top-left corner.
  const QImage view =
      window->findChild<QWidget *>(QStringLiteral("pbZoom"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(view.size(), QSize(101, 101));
  EXPECT_EQ(shown.copy(QRect(box.topLeft(), view.size())), view);
}

TEST_F(StillPick, WithoutAStillTheDesktopPicksOrAMessageSaysWhy) {
  Create();
  // With the screenshot refused, the desktop's picker answers 0.2, 0.4 and 0.6. Times 255 these
  // are 51, 102 and 153, which with red in the low byte give 0x996633. No freeze-frame opens.
  portal->Screenshots.push_back({TPortalAnswer::Refused, {}, {}, QStringLiteral("the desktop answered 2")});
  portal->Picks.push_back({TPortalAnswer::Success, {}, {0.2, 0.4, 0.6}, {}});
  window->PickRequested();
  ASSERT_TRUE(test::WaitUntil([&] { return !window->ColorList().Empty(); }, 2000));
  EXPECT_EQ(window->ColorList().At(0), 0x996633u);
  EXPECT_EQ(window->CursorColor(), 0x996633u);
  EXPECT_EQ(window->findChild<TfmFrozenPick *>(), nullptr);

  LanguageTable().SetLanguage("German");
  // Both queues are now empty, so the pick fails and a message shows; it starts with the German
  // text, not the English one, and carries the fake's own error.
  TUserDialogs::Prepare({});
  window->PickRequested();  // nothing prepared: neither exists
  ASSERT_TRUE(test::WaitUntil([&] { return !TUserDialogs::Shown().empty(); }, 2000));
  const QString english = QStringLiteral(
      "The screen cannot be read: this desktop offers Huevane neither a screenshot nor a colour picker.");
  const QString text = TUserDialogs::Shown().back().Text;
  EXPECT_TRUE(text.startsWith(AdditionalText(english.toStdString()))) << text.toStdString();
  EXPECT_FALSE(text.startsWith(english)) << "translated";
  EXPECT_TRUE(text.contains(QStringLiteral("PickColor: no answer prepared")));
  EXPECT_EQ(window->ColorList().Count(), 1u);
}

TEST_F(StillPick, ThePickCommandAndTheHintSayWhereTheKeyIsSet) {
  struct {
    bool shortcuts;
    bool refused;  // the desktop offers shortcuts but refuses ours
    const char *hintHas;
    const char *hotkeyCommandSays;
  } cases[] = {{false, false, "huevane --pick", "bind the command huevane --pick"},
               {true, false, "Alt+X, change it in the desktop's shortcut settings", "shortcut settings, under Huevane"},
               {true, true, "huevane --pick", "bind the command huevane --pick"}};
  for (const auto &c : cases) {
    // bindAnswer stays set once given; the refused case is last, so only that case sees it.
    if (c.refused) bindAnswer = TPortalAnswer{TPortalAnswer::Refused, {}, {}, QStringLiteral("answered 2")};
    // processEvents lets the startup work run before the hint in edCurrentColor is read.
    Create("ZoomState=2\r\n", c.shortcuts);
    QApplication::processEvents();
    EXPECT_TRUE(
        window->findChild<QLineEdit *>(QStringLiteral("edCurrentColor"))->text().contains(QString::fromUtf8(c.hintHas)))
        << window->findChild<QLineEdit *>(QStringLiteral("edCurrentColor"))->text().toStdString();
    // The Hotkeys command tells where the key is set instead of capturing one.
    TUserDialogs::Prepare({});
    // The Hotkeys action must open exactly one message, which tells where the key is set.
    window->findChild<QAction *>(QStringLiteral("acHotkeys"))->trigger();
    ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
    EXPECT_TRUE(TUserDialogs::Shown()[0].Text.contains(QString::fromUtf8(c.hotkeyCommandSays)))
        << TUserDialogs::Shown()[0].Text.toStdString();
    TUserDialogs::Reset();
    auto *pick = window->findChild<QAction *>(QStringLiteral("acPick"));
    ASSERT_NE(pick, nullptr);
    // acPick must be in the menu bar; the log is cleared first, so the Screenshot request found
    // comes from this trigger.
    EXPECT_TRUE(window->menuBar()->actions().contains(pick));
    log->Requests.clear();
    pick->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(log->Requests.contains(QStringLiteral("Screenshot")));
    test::WaitUntil([&] { return !TUserDialogs::Shown().empty(); }, 2000);
    TUserDialogs::Reset();  // the failure message: no still prepared
    // The window is destroyed before the next case creates a new one with other options.
    window.reset();
  }
}

// In these cases a mapping is built from the screen's rectangle, the whole desktop's rectangle and
// the still's pixel size. PixelAt turns a local point into a still pixel, and Source gives the
// screen's part of the still. At scale 2, (10.5, 20.25) doubles to (21, 40.5), giving (21, 40).
// Points outside the still are clamped, so (150, -3) gives (99, 0). LocalOf followed by PixelAt
// must return the same pixel.
TEST(StillMapping, ScreenPixelsOfTheStillUnderEachScreen) {
  struct {
    const char *name;
    TStillMapping mapping;
    QPointF local;
    QPoint pixel;
    QRectF source;
  } cases[] = {
      {"one screen", {{0, 0, 1280, 720}, {0, 0, 1280, 720}, {1280, 720}}, {10.5, 20.9}, {10, 20}, {0, 0, 1280, 720}},
      {"right of two", {{1280, 0, 1024, 768}, {0, 0, 2304, 768}, {2304, 768}}, {3, 4}, {1283, 4}, {1280, 0, 1024, 768}},
      {"scale 2", {{0, 0, 640, 360}, {0, 0, 640, 360}, {1280, 720}}, {10.5, 20.25}, {21, 40}, {0, 0, 1280, 720}},
      {"left of the origin",
       {{-800, 0, 800, 600}, {-800, 0, 2080, 720}, {2080, 720}},
       {799, 599},
       {799, 599},
       {0, 0, 800, 600}},
      {"kept in the still", {{0, 0, 100, 100}, {0, 0, 100, 100}, {100, 100}}, {150, -3}, {99, 0}, {0, 0, 100, 100}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.mapping.PixelAt(c.local), c.pixel);
    EXPECT_EQ(c.mapping.Source(), c.source);
    EXPECT_EQ(c.mapping.PixelAt(c.mapping.LocalOf(c.pixel)), c.pixel);
  }
}

// A command-line flag wins over the stored setting, which wins over the session's facts; a stored
// "X11" matches in either case, and "--pick" sets Pick whichever session is chosen. With both
// "--x11" and "--wayland" the case expects Wayland. An unknown argument such as "-ini" sets
// nothing, and a stored "auto" leaves the choice to the session.
TEST(StartMode, TheCommandLineBeforeTheSettingBeforeTheSession) {
  const TSessionFacts wayland{"", "", "wayland-0", true, "wayland", ""};
  const TSessionFacts x11{"", "", "", false, "x11", ":0"};
  struct {
    QStringList arguments;
    QString stored;
    TSessionFacts facts;
    bool pick;
    TSessionMode mode;
  } cases[] = {
      {{}, "", wayland, false, TSessionMode::Wayland},
      {{"--pick"}, "", x11, true, TSessionMode::X11},
      {{"--x11", "--pick"}, "", wayland, true, TSessionMode::X11},
      {{}, "X11", wayland, false, TSessionMode::X11},
      {{"--wayland"}, "x11", x11, false, TSessionMode::Wayland},
      {{"--x11", "--wayland"}, "", x11, false, TSessionMode::Wayland},
      {{"-ini"}, "auto", wayland, false, TSessionMode::Wayland},
  };
  for (const auto &c : cases) {
    const TStartMode mode = DecideStartMode(c.arguments, c.stored, c.facts);
    EXPECT_EQ(mode.Pick, c.pick) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(mode.Session.Mode, c.mode) << c.arguments.join(' ').toStdString() << " " << c.stored.toStdString();
  }
}

}  // namespace
}  // namespace huevane
