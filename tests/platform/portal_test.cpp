// The Wayland sampler over a test double of the desktop portal: what a pick brings back
// (a still, the desktop's own colour, a cancel, a failure), reading the still, the
// desktop's global shortcut, the session's choice of sampler and the --pick hand-over.
#include "platform/osportal.h"
#include "platform/ossession.h"
#include "platform/singleinstance.h"
#include "tests/support/fakeportal.h"
#include "tests/support/xdisplay.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace huevane {
namespace {

using test::TFakePortal;

// Creates one QApplication for the whole test binary, only if no core application exists yet. argc
// and argv are static because QApplication keeps referring to them after construction.
void EnsureApp() {
  static int argc = 1;
  static char name[] = "portal_tests";
  static char *argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) new QApplication(argc, argv);
}

// 8 x 6: red x * 30, green y * 40, blue 7.
QImage SmallStill() {
  // Pixel (x, y) is (30x, 40y, 7), so red tops out at 210 and green at 200, both inside a byte.
  // RGB32 matches the format the screenshot test converts back to before comparing.
  QImage image(8, 6, QImage::Format_RGB32);
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) image.setPixel(x, y, qRgb(x * 30, y * 40, 7));
  }
  return image;
}

// Each test gets its own temporary folder and a fresh sampler. The log is shared with the fake
// portal, so the test can still read the requests after the fake has been moved into the sampler.
// `portal` points into that fake and is only usable while `sampler` owns it.
class PortalSampler : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureApp();
    ASSERT_TRUE(tmp.isValid());
    auto fake = std::make_unique<TFakePortal>(log);
    portal = fake.get();
    sampler = std::make_unique<TColorSamplerPortal>(std::move(fake));
  }

  // A Screenshot answer with `image` written where a portal would put it.
  TPortalAnswer Shot(const QImage &image) {
    // The counter gives each answer its own name (shot1.png, shot2.png, ...), so two Shot calls in
    // one test never overwrite each other's file.
    const QString file = tmp.filePath(QStringLiteral("shot%1.png").arg(++shots));
    EXPECT_TRUE(image.save(file));
    // The fields go kind, URI, picked channels, problem text, as the cases below use them.
    return {TPortalAnswer::Success, QUrl::fromLocalFile(file).toString(), {}, {}};
  }

  // The answer arrives later from the event loop: the sampler must report Capturing right after
  // the call and stop once the callback has run. If nothing arrives within 2000 ms the result
  // stays empty, and the caller's ASSERT catches it.
  std::optional<TStillCapture> Capture() {
    std::optional<TStillCapture> result;
    sampler->Capture([&](const TStillCapture &capture) { result = capture; });
    EXPECT_TRUE(sampler->Capturing());
    test::WaitUntil([&] { return result.has_value(); }, 2000);
    EXPECT_FALSE(sampler->Capturing());
    return result;
  }

  QTemporaryDir tmp;
  int shots = 0;
  std::shared_ptr<TFakePortal::TLog> log = std::make_shared<TFakePortal::TLog>();
  TFakePortal *portal = nullptr;
  std::unique_ptr<TColorSamplerPortal> sampler;
};

TEST_F(PortalSampler, ScreenshotGivesTheStillAndRemovesItsFile) {
  const TPortalAnswer shot = Shot(SmallStill());
  portal->Screenshots.push_back(shot);
  const auto capture = Capture();
  ASSERT_TRUE(capture);
  ASSERT_EQ(capture->Kind, TStillCapture::Picture);
  // Converted before comparing so that a PNG loaded back in another pixel format does not fail an
  // otherwise equal image.
  EXPECT_EQ(capture->Still.convertToFormat(QImage::Format_RGB32), SmallStill());
  EXPECT_FALSE(QFile::exists(QUrl(shot.Uri).toLocalFile())) << "the portal's picture was made for this pick only";
  EXPECT_EQ(log->Requests, QStringList{QStringLiteral("Screenshot")});
}

// In every case Screenshot is asked first and PickColor second. The picked channels (0.2, 0.4,
// 0.6) scale to 51, 102, 153, which pack as 0x996633 with blue in the high byte and red in the low
// one.
TEST_F(PortalSampler, WithoutAStillTheDesktopPicksOrTheFailureIsTold) {
  const TPortalAnswer refused{TPortalAnswer::Refused, {}, {}, QStringLiteral("the desktop answered 2")};
  const TPortalAnswer missing{TPortalAnswer::Unavailable, {}, {}, QStringLiteral("No such interface")};
  // A successful answer whose file cannot be read counts as no still, so the desktop's picker is
  // tried next.
  const TPortalAnswer unreadable{TPortalAnswer::Success, QStringLiteral("file:///nonexistent/shot.png"), {}, {}};
  const TPortalAnswer picked{TPortalAnswer::Success, {}, {0.2, 0.4, 0.6}, {}};
  struct TCase {
    const char *name;
    TPortalAnswer screenshot, pick;
    TStillCapture::TKind kind;
    TColor color;
    QString problemHas;
  } cases[] = {
      {"Screenshot refused, the desktop picks", refused, picked, TStillCapture::Color, 0x996633, {}},
      {"Screenshot missing, the desktop picks", missing, picked, TStillCapture::Color, 0x996633, {}},
      {"unreadable picture, the desktop picks", unreadable, picked, TStillCapture::Color, 0x996633, {}},
      {"the desktop's picker cancelled (answer 2 on wlroots)", refused, refused, TStillCapture::Cancelled, 0, {}},
      {"neither exists", missing, missing, TStillCapture::Failed, 0, QStringLiteral("No such interface")},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Both answer lists are replaced and the log cleared on each pass, so no answer or request is
    // left over from the case before.
    portal->Screenshots = {c.screenshot};
    portal->Picks = {c.pick};
    log->Requests.clear();
    const auto capture = Capture();
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->Kind, c.kind);
    EXPECT_EQ(log->Requests, (QStringList{QStringLiteral("Screenshot"), QStringLiteral("PickColor")}));
    if (c.kind == TStillCapture::Color) {
      EXPECT_EQ(capture->PickedColor, c.color);
    }
    if (!c.problemHas.isEmpty()) {
      EXPECT_TRUE(capture->Problem.contains("Screenshot: " + c.problemHas)) << capture->Problem.toStdString();
      EXPECT_TRUE(capture->Problem.contains("PickColor: " + c.problemHas)) << capture->Problem.toStdString();
    }
  }
}

// Some desktops write the picture under a fixed name in /tmp, where another user may
// have put something first: only a regular file of the user's, no link, read as PNG.
// Nothing refused is deleted, and nothing waits on a pipe.
TEST_F(PortalSampler, APlantedPictureFileIsNeitherTakenNorDeleted) {
  // This genuine PNG is the link's target; it must still exist at the end, after the link itself
  // was refused.
  const QString real = QUrl(Shot(SmallStill()).Uri).toLocalFile();
  const QString link = tmp.filePath("link.png");
  ASSERT_TRUE(QFile::link(real, link));
  // With no writer on the other end, opening this FIFO for reading would block the test's only
  // thread.
  const QString fifo = tmp.filePath("fifo.png");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
  const QString text = tmp.filePath("text.png");
  ASSERT_TRUE(SmallStill().save(text, "BMP"));  // an image, but not the PNG it claims to be
  // A real PNG that can be handed to another uid only when the test runs as root; without root it
  // is not planted at all.
  const QString others = QUrl(Shot(SmallStill()).Uri).toLocalFile();
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(QFile::encodeName(others).constData(), 65534, 65534), 0);
  }
  QStringList planted = {link, fifo, text};
  if (root) planted << others;

  const TPortalAnswer picked{TPortalAnswer::Success, {}, {0.2, 0.4, 0.6}, {}};
  for (const QString &file : planted) {
    SCOPED_TRACE(file.toStdString());
    portal->Screenshots = {{TPortalAnswer::Success, QUrl::fromLocalFile(file).toString(), {}, {}}};
    portal->Picks = {picked};
    const auto capture = Capture();
    ASSERT_TRUE(capture);
    EXPECT_EQ(capture->Kind, TStillCapture::Color) << "the planted file was taken as the still";
    // isSymLink checks the link itself, since exists() would follow it to its target.
    EXPECT_TRUE(QFileInfo(file).isSymLink() || QFileInfo::exists(file)) << "a file not read was deleted";
  }
  EXPECT_TRUE(QFileInfo::exists(real));
  // The skip comes last, so the three other planted files have already been checked before it is
  // reported.
  if (!root) GTEST_SKIP() << "another user's picture needs root to make";
}

// The second Capture, made while the first is pending, must send no request. Destroying the
// sampler before the answer arrives must drop both callbacks. The two processEvents calls give any
// queued answer the chance to arrive. `portal` dangles after the reset and is not touched again.
TEST_F(PortalSampler, APickUnderWayIgnoresAnotherAndNothingCallsBackOnceTheSamplerIsGone) {
  portal->Screenshots.push_back(Shot(SmallStill()));
  int calls = 0;
  sampler->Capture([&](const TStillCapture &) { ++calls; });
  sampler->Capture([&](const TStillCapture &) { ++calls; });
  EXPECT_EQ(log->Requests.size(), 1);
  sampler.reset();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(calls, 0);
}

// SampleColor takes the centre and the side of a square. At the corner (0, 0) with side 3, the
// four points on the still average red (0+30+0+30)/4 = 15, green (0+0+40+40)/4 = 20 and blue 7.
TEST_F(PortalSampler, ReadsTheFrozenStillWithTheSamplersArithmetic) {
  // Before the first pick nothing is readable.
  EXPECT_EQ(sampler->SampleColor(0, 0, 1), kUnreadableColor);
  sampler->Freeze(SmallStill(), QPoint(3, 2));
  EXPECT_EQ(sampler->CursorPos(), QPoint(3, 2));
  EXPECT_EQ(sampler->SampleColor(3, 2, 1), 0x07505Au);  // (90, 80, 7)
  // 3 x 3 round (3, 2): red 60..120 averages 90, green 40..120 averages 80.
  EXPECT_EQ(sampler->SampleColor(3, 2, 3), 0x07505Au);
  // At the corner five points lie off the still: the mean is of the four on it.
  EXPECT_EQ(sampler->SampleColor(0, 0, 3),
            (std::lround(4 * 7 / 4.0) << 16) | (std::lround(2 * 40 / 4.0) << 8) | std::lround(2 * 30 / 4.0));
  // Ctrl+arrow moves the point within the still only.
  sampler->SetCursorPos(QPoint(100, -4));
  // x = 100 clamps to 7, the last column of the 8-wide still, and y = -4 clamps to 0.
  EXPECT_EQ(sampler->CursorPos(), QPoint(7, 0));
}

// Each channel is multiplied by 255, rounded half up and clamped to 0..255, with NaN giving 0. In
// the second case -0.1 gives 0, 1.5 gives 255 and NaN gives 0, which packs as 0x00FF00.
TEST(PortalChannels, RoundToBytesAndKeepInRange) {
  struct {
    std::array<double, 3> rgb;
    TColor color;
  } cases[] = {
      {{0.0, 0.5, 1.0}, 0xFF8000},  // 127.5 rounds up
      {{-0.1, 1.5, std::nan("")}, 0x00FF00},
      {{1.0 / 255, 254.4 / 255, 254.6 / 255}, 0xFFFE01},
  };
  for (const auto &c : cases) EXPECT_EQ(TColorSamplerPortal::ColorOfChannels(c.rgb), c.color);
}

// The fake's second argument offers the portal's global shortcuts. Binding happens only on the
// first SetHotKey, under the token "huevane" and with the default hotkey written as the portal
// trigger "ALT+X".
TEST(PortalShortcut, BoundOnceUnderAStableTokenAndPressesPick) {
  EnsureApp();
  auto log = std::make_shared<TFakePortal::TLog>();
  TColorSamplerPortal sampler(std::make_unique<TFakePortal>(log, true));
  EXPECT_EQ(sampler.HotKeyPlace(), THotKeyPlace::DesktopShortcuts);
  QObject owner;
  // Counts only the WM_PICKCOLOR events posted to it; every event still goes on to QObject::event.
  struct TCounter : QObject {
    int picks = 0;
    bool event(QEvent *e) override {
      if (e->type() == WM_PICKCOLOR) ++picks;
      return QObject::event(e);
    }
  } counter;
  EXPECT_EQ(sampler.SetHotKey(&counter, kDefaultHotKey).Kind, THotKeyStatus::Registered);
  EXPECT_EQ(sampler.SetHotKey(&counter, MakeShortCut('P', ssCtrl | ssAlt)).Kind, THotKeyStatus::Registered);
  EXPECT_EQ(log->Requests.count(QStringLiteral("BindShortcut")), 1) << "later changes are the desktop's";
  EXPECT_EQ(log->BoundToken, QStringLiteral("huevane"));
  EXPECT_EQ(log->BoundTrigger, QStringLiteral("ALT+X"));
  // 112 is 0x70, the key named F1 in the shortcut tests. Meta is written as LOGO, and the
  // modifiers come in the order CTRL, SHIFT, LOGO.
  EXPECT_EQ(TColorSamplerPortal::PortalTrigger(MakeShortCut(112, ssCtrl | ssShift | ssMeta)),
            QStringLiteral("CTRL+SHIFT+LOGO+F1"));
  // 0xBA has no key name, so there is no trigger to offer.
  EXPECT_EQ(TColorSamplerPortal::PortalTrigger(MakeShortCut(0xBA, ssAlt)), QString());
  // The fake fills in Activate when it binds. Calling it stands for the desktop firing the
  // shortcut, and the pick reaches the counter only once the event loop runs.
  ASSERT_TRUE(log->Activate);
  log->Activate();
  QApplication::processEvents();
  EXPECT_EQ(counter.picks, 1);

  // Offered but refused (another desktop's backend): the user binds the command instead.
  auto log3 = std::make_shared<TFakePortal::TLog>();
  // The refusal arrives through the event loop: after one turn the place becomes DesktopCommand
  // and the change callback runs exactly once.
  auto refusing = std::make_unique<TFakePortal>(log3, true);
  refusing->BindAnswer = {TPortalAnswer::Refused, {}, {}, QStringLiteral("the desktop answered 2")};
  TColorSamplerPortal refused(std::move(refusing));
  int changes = 0;
  refused.OnHotKeyPlaceChanged([&] { ++changes; });
  refused.SetHotKey(&counter, kDefaultHotKey);
  QApplication::processEvents();
  EXPECT_EQ(refused.HotKeyPlace(), THotKeyPlace::DesktopCommand);
  EXPECT_EQ(changes, 1);

  // Without the portal's shortcuts there is nothing to register.
  auto log2 = std::make_shared<TFakePortal::TLog>();
  // Without shortcuts the place is DesktopCommand from the start, and SetHotKey sends nothing to
  // the portal.
  TColorSamplerPortal plain(std::make_unique<TFakePortal>(log2, false));
  EXPECT_EQ(plain.HotKeyPlace(), THotKeyPlace::DesktopCommand);
  EXPECT_EQ(plain.SetHotKey(&owner, kDefaultHotKey).Kind, THotKeyStatus::NoHotKey);
  EXPECT_TRUE(log2->Requests.isEmpty());
}

// The facts go Forced, ForcedBy, WaylandDisplay, whether that display is there, the session type,
// and the X display. In these cases Wayland is chosen when forced to it (in any case of letters),
// or, unforced, when the display is there and the session type is "wayland". A forced choice must
// name its source in the reason.
TEST(SessionMode, ForcedFirstThenTheSessionsVariables) {
  struct {
    TSessionFacts facts;
    TSessionMode mode;
  } cases[] = {
      {{"", "", "wayland-0", true, "wayland", ":0"}, TSessionMode::Wayland},
      {{"", "", "", true, "wayland", ""}, TSessionMode::Wayland},
      // A Wayland display named but not there: X11, through XWayland when it runs.
      {{"", "", "wayland-0", false, "wayland", ":0"}, TSessionMode::X11},
      {{"", "", "", false, "wayland", ":0"}, TSessionMode::X11},
      {{"", "", "", true, "x11", ":0"}, TSessionMode::X11},  // a stray wayland-0 in an X11 session
      {{"", "", "", false, "", ""}, TSessionMode::X11},
      {{"x11", "--x11", "wayland-0", true, "wayland", ":0"}, TSessionMode::X11},
      {{"Wayland", "the setting", "", false, "x11", ":0"}, TSessionMode::Wayland},
  };
  for (const auto &c : cases) {
    const TSessionChoice choice = ChooseSessionMode(c.facts);
    EXPECT_EQ(choice.Mode, c.mode) << c.facts.WaylandDisplay.toStdString() << "/" << c.facts.Forced.toStdString();
    EXPECT_FALSE(choice.Reason.isEmpty());
    EXPECT_EQ(choice.Forced, !c.facts.ForcedBy.isEmpty());
    if (choice.Forced) {
      EXPECT_TRUE(choice.Reason.contains(c.facts.ForcedBy));
    }
  }
}

// A "pick" line is answered "ok" and emits PickRequested once, without RaiseRequested.
TEST(SingleInstancePick, APickRequestPicksAndDoesNotRaise) {
  EnsureApp();
  QTemporaryDir tmp;
  TSingleInstance primary(tmp.path(), "huevane-test");
  ASSERT_EQ(primary.Claim(1000), TSingleInstance::TRole::Primary);
  int raised = 0, picked = 0;
  QObject::connect(&primary, &TSingleInstance::RaiseRequested, [&] { ++raised; });
  QObject::connect(&primary, &TSingleInstance::PickRequested, [&] { ++picked; });
  QLocalSocket client;
  client.connectToServer(primary.SocketPath());
  client.write("pick\n");
  ASSERT_TRUE(test::WaitUntil([&] { return client.canReadLine(); }));
  EXPECT_EQ(client.readLine(), "ok\n");
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(raised, 0);
}

}  // namespace
}  // namespace huevane
