// The X11 sampler against a real X server (an Xvfb of the test's own when DISPLAY is
// not set): pixels of windows the test paints, the global hotkey pressed through XTEST,
// and the pointer.
#include "model/notations.h"
#include "platform/os.h"
#include "platform/osx11.h"
#include "tests/support/clirunner.h"
#include "tests/support/xclient.h"
#include "tests/support/xdisplay.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWindow>

#include <gtest/gtest.h>

#define XK_MISCELLANY
#define XK_LATIN1
#include <X11/keysymdef.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace huevane {
namespace {

constexpr TColor kWhite = 0xFFFFFF;

// The picture at the top-left corner: distinct colours everywhere except the blocks
// the averaging cases need.
TColor TopLeftPixel(int x, int y) {
  // Tests whether (x, y) lies within `half` of (cx, cy) on both axes, so it marks a square of side
  // 2·half+1 centred on (cx, cy).
  auto in = [&](int cx, int cy, int half) { return std::abs(x - cx) <= half && std::abs(y - cy) <= half; };
  // The 2 × 2 black square means a 3-wide average at (0, 0) sees only black, because the
  // on-display points are (0..1, 0..1).
  if (x <= 1 && y <= 1) return 0;                          // corner, for (0, 0)
  // One white among nine gives 255 / 9 = 28.3 per channel, which reads as 0x1C1C1C.
  if (in(5, 5, 1)) return x == 5 && y == 5 ? kWhite : 0;   // eight black, one white
  // The lone value 13 sits in the red byte, and 13 / 9 = 1.44 reads as 1.
  if (in(15, 5, 1)) return x == 14 && y == 4 ? 13 : 0;     // red sum 13
  // 14 / 9 = 1.56 reads as 2, so together with the block beside it this shows the average is
  // rounded to nearest, not truncated.
  if (in(25, 5, 1)) return x == 26 && y == 6 ? 14 : 0;     // red sum 14
  // The 5 × 5 square spans x 5..9 and y 15..19, and its corner (5, 15) has an even sum. The
  // checkerboard therefore has 13 white cells: 13·255 / 25 = 132.6, which reads as 133 = 0x85.
  if (in(7, 17, 2)) return (x + y) % 2 == 0 ? kWhite : 0;  // 13 white of 25
  // Red is x·5 and green is y·5, both at most 235 for x, y < 48. Those two bytes alone fix the
  // point, and blue adds a third varying byte.
  return static_cast<TColor>((x * 5) | ((y * 5) << 8) | (((x * 7 + y * 3) & 0xFF) << 16));
}

// The 12 × 12 picture at the bottom-right corner: black in its last 6 × 6, distinct
// colours elsewhere.
TColor CornerPixel(int x, int y) {
  // The black quarter lies against the display's right and bottom edges, so every edge average
  // samples only black.
  if (x >= 6 && y >= 6) return 0;
  // For x, y ≤ 11, x·0x10 stays within the red byte (0x30..0xE0) and y·0x1000 within the green
  // byte (0x20..0xD0), with blue fixed at 0x10.
  return static_cast<TColor>(0x102030 + x * 0x10 + y * 0x1000);
}

class PickCounter : public QObject {
public:
  int Picks = 0;
  // Counts only WM_PICKCOLOR events and marks them handled, and passes every other event to
  // QObject.
  bool event(QEvent *e) override {
    if (e->type() == WM_PICKCOLOR) {
      ++Picks;
      return true;
    }
    return QObject::event(e);
  }
};

class X11 : public ::testing::Test {
protected:
  void SetUp() override {
    // The GUI application and display must exist before the test's own X connection or the sampler
    // can be made.
    ASSERT_NE(test::EnsureGuiApp(), nullptr) << "no X display could be started";
    client = std::make_unique<test::TXClient>();
    ASSERT_TRUE(client->Ok());
    QString error;
    sampler = CreateColorSampler(&error);
    ASSERT_TRUE(sampler) << error.toStdString();
    // A non-owning view of `sampler`, used only to inspect the grabs the X11 sampler holds.
    x11 = dynamic_cast<TColorSamplerX11 *>(sampler.get());
    ASSERT_NE(x11, nullptr);
    W = client->Width();
    H = client->Height();
    altKey = client->Keycode(XK_Alt_L);
    xKey = client->Keycode(XK_x);
    // `alt` and `numLock` are modifier masks, not keycodes. `numLock` is not asserted, so it may
    // be 0, and then the lock variants below repeat one another.
    alt = client->ModifierOf(XK_Alt_L);
    numLock = client->ModifierOf(XK_Num_Lock);
    ASSERT_NE(altKey, 0);
    ASSERT_NE(xKey, 0);
    ASSERT_NE(alt, 0);
  }

  // Turns both locks off so the next test starts unlocked, and destroys the sampler before the
  // client that drives input.
  void TearDown() override {
    if (client) {
      client->SetLock(XK_Num_Lock, false);
      client->SetLock(XK_Caps_Lock, false);
    }
    sampler.reset();
    client.reset();
  }

  void ShowPictures() {
    client->ShowPicture(0, 0, 48, 48, TopLeftPixel);
    client->ShowPicture(W - 12, H - 12, 12, 12, CornerPixel);
  }

  // Every lock variant another client can take; true when all are free.
  bool OthersCanGrab(std::uint8_t keycode, std::uint16_t modifiers, test::TXClient &other) {
    bool all = true;
    for (std::uint16_t lock :
         {std::uint16_t(0), numLock, std::uint16_t(XCB_MOD_MASK_LOCK), std::uint16_t(numLock | XCB_MOD_MASK_LOCK)}) {
      // The grab is placed before `&& all`, so every variant is still tried after a failure. The
      // grabs stay held by `other` for as long as it lives.
      all = other.GrabKey(keycode, modifiers | lock) == 0 && all;
    }
    return all;
  }

  // Taps the chord and lets the events arrive; the picks it caused.
  int PicksFrom(PickCounter &counter, const std::vector<std::uint8_t> &chord, bool expectOne) {
    const int before = counter.Picks;
    client->Tap(chord);
    // When a pick is expected, waits for it first. The fixed 200 ms afterwards also catches late
    // or duplicate picks, and it is the only wait when none is expected.
    if (expectOne) test::WaitUntil([&] { return counter.Picks > before; });
    test::ProcessEventsFor(200);
    return counter.Picks - before;
  }

  std::unique_ptr<test::TXClient> client;
  std::unique_ptr<TColorSampler> sampler;
  TColorSamplerX11 *x11 = nullptr;
  int W = 0, H = 0;
  std::uint8_t altKey = 0, xKey = 0;
  std::uint16_t alt = 0, numLock = 0;
};

TEST_F(X11, SinglePixelsAreExact) {
  ShowPictures();
  for (const QPoint p : {QPoint(30, 30), QPoint(47, 47), QPoint(40, 20), QPoint(2, 40), QPoint(5, 5)}) {
    EXPECT_EQ(sampler->SampleColor(p.x(), p.y(), 1), TopLeftPixel(p.x(), p.y())) << p.x() << "," << p.y();
  }
  // Local (0, 0) of the corner picture, which lies outside its black quarter.
  EXPECT_EQ(sampler->SampleColor(W - 12, H - 12, 1), CornerPixel(0, 0));
  // Local (5, 11): x is below 6, so the formula colour applies, not black.
  EXPECT_EQ(sampler->SampleColor(W - 7, H - 1, 1), CornerPixel(5, 11));
}

TEST_F(X11, AveragesOfPaintedBlocks) {
  ShowPictures();
  const struct {
    const char *name;
    int x, y, n;
    TColor expected;
  } cases[] = {
      {"eight black and one white", 5, 5, 3, 0x1C1C1C},  // 28
      {"red sum 13", 15, 5, 3, 0x000001},
      {"red sum 14", 25, 5, 3, 0x000002},
      {"5x5 alternating", 7, 17, 5, 0x858585},  // 133
      // Black under every edge block: the points off the display are left out.
      {"top-left corner", 0, 0, 3, 0},
      {"across the right edge", W - 1, H - 3, 3, 0},
      {"across the bottom edge", W - 3, H - 1, 3, 0},
      {"bottom-right corner", W - 1, H - 1, 5, 0},
      {"wholly off", W + 10, 5, 5, 0xFFFFFFFF},
  };
  // The off-display case expects 0xFFFFFFFF, the value for no point on the display, and not an
  // average.
  for (const auto &c : cases) EXPECT_EQ(sampler->SampleColor(c.x, c.y, c.n), c.expected) << c.name;
}

TEST_F(X11, PointsOffTheDisplayReadAsInvalid) {
  for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(W, 0), QPoint(0, H), QPoint(-5000, 90000)}) {
    // W and H are one past the last column and row, so they are the first points off the display.
    EXPECT_EQ(sampler->SampleColor(p.x(), p.y(), 1), 0xFFFFFFFFu) << p.x() << "," << p.y();
  }
}

TEST_F(X11, MagnifiesIntoBlocksWithBlackOffTheDisplay) {
  ShowPictures();
  struct {
    TRect source;
    std::function<QRgb(int, int)> screen;  // screen point -> expected colour
  } cases[] = {
      {{10, 10, 43, 43}, nullptr}, {{W - 11, H - 11, W + 22, H + 22}, nullptr},  // crosses the right and bottom edges
  };
  // TColor keeps red in its low byte, while QRgb keeps red high, so the channels are swapped.
  auto rgb = [](TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  cases[0].screen = [&](int x, int y) { return rgb(TopLeftPixel(x, y)); };
  cases[1].screen = [&](int x, int y) {
    // Source points from W or H onward lie off the display and must be drawn black. Nearer points
    // map back into the 12 × 12 picture.
    return x < W && y < H ? rgb(CornerPixel(x - (W - 12), y - (H - 12))) : qRgb(0, 0, 0);
  };
  for (const auto &c : cases) {
    QImage canvas(99, 99, QImage::Format_RGB32);
    // Magenta matches no expected colour, so any pixel the magnifier leaves unpainted fails the
    // comparison.
    canvas.fill(Qt::magenta);
    {
      // The painter is scoped so painting has finished before the canvas is read.
      QPainter painter(&canvas);
      sampler->DrawMagnified(c.source, {0, 0, 99, 99}, painter);
    }
    for (int y = 0; y < 99; ++y) {
      for (int x = 0; x < 99; ++x) {
        // A 33-point source drawn into 99 pixels gives each source point a 3 × 3 block, hence x /
        // 3. ASSERT stops at the first bad pixel instead of reporting up to 9801.
        ASSERT_EQ(canvas.pixel(x, y), c.screen(c.source.Left + x / 3, c.source.Top + y / 3))
            << "source " << c.source.Left << "," << c.source.Top << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(X11, AltXPicksOnceWhateverTheLockKeys) {
  PickCounter window;
  ASSERT_EQ(sampler->SetHotKey(&window, kDefaultHotKey).Kind, THotKeyStatus::Registered);
  const struct { bool numLock, capsLock; } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const auto &c : cases) {
    client->SetLock(XK_Num_Lock, c.numLock);
    client->SetLock(XK_Caps_Lock, c.capsLock);
    // Confirms the NumLock request took effect, so a case cannot pass with the lock left
    // unchanged.
    ASSERT_EQ(client->LockOn(XK_Num_Lock), c.numLock);
    EXPECT_EQ(PicksFrom(window, {altKey, xKey}, true), 1) << "NumLock " << c.numLock << " CapsLock " << c.capsLock;
  }
  // Neither the bare key nor another modifier set picks.
  EXPECT_EQ(PicksFrom(window, {xKey}, false), 0);
  // Ctrl+X must not pick, so the grab holds exactly Alt and not merely any modifier.
  EXPECT_EQ(PicksFrom(window, {client->Keycode(XK_Control_L), xKey}, false), 0);
}

TEST_F(X11, QuickPressesPickInOrder) {
  PickCounter window;
  ASSERT_EQ(sampler->SetHotKey(&window, kDefaultHotKey).Kind, THotKeyStatus::Registered);
  client->Press(altKey);
  for (int i = 0; i < 3; ++i) {
    client->Press(xKey);
    client->Release(xKey);
  }
  client->Release(altKey);
  // Flushes the presses to the server, so all three reach the sampler before the wait starts.
  client->Sync();
  EXPECT_TRUE(test::WaitUntil([&] { return window.Picks == 3; }));
  // The extra 100 ms shows that no fourth pick follows the three.
  test::ProcessEventsFor(100);
  EXPECT_EQ(window.Picks, 3);
}

TEST_F(X11, AnotherClientsGrabIsAConflictAndLeavesNoGrabOfOurs) {
  test::TXClient holder;
  // The other client holds only Alt+X with no lock variant, so the sampler's first variant
  // collides while the lock variants would succeed.
  ASSERT_EQ(holder.GrabKey(xKey, alt), 0);  // only the plain variant
  PickCounter window;
  const THotKeyStatus status = sampler->SetHotKey(&window, kDefaultHotKey);
  EXPECT_EQ(status.Kind, THotKeyStatus::Conflict);
  EXPECT_TRUE(x11->GrabbedKeycodes().empty());
  // The lock variants that did succeed were rolled back: a third client gets them all.
  test::TXClient third;
  for (std::uint16_t lock : {numLock, std::uint16_t(XCB_MOD_MASK_LOCK), std::uint16_t(numLock | XCB_MOD_MASK_LOCK)}) {
    EXPECT_EQ(third.GrabKey(xKey, alt | lock), 0) << "variant " << lock;
  }
  // The first 18 characters show that the conflict text names the shortcut as Alt+X.
  EXPECT_EQ(HotKeyConflictText(sampler->ShortCut()).left(18), "The hotkey Alt+X i");
}

TEST_F(X11, ChangingTheHotKeyFreesTheOldOne) {
  PickCounter window;
  ASSERT_EQ(sampler->SetHotKey(&window, kDefaultHotKey).Kind, THotKeyStatus::Registered);
  // 0x4059 is Ctrl with 0x59 in the low byte.
  ASSERT_EQ(sampler->SetHotKey(&window, 0x4059).Kind, THotKeyStatus::Registered);  // Ctrl+Y
  test::TXClient other;
  // Every lock variant of Alt+X is grabbable by another client, so the old grab was released in
  // full.
  EXPECT_TRUE(OthersCanGrab(xKey, alt, other));
  EXPECT_EQ(PicksFrom(window, {client->Keycode(XK_Control_L), client->Keycode(XK_y)}, true), 1);
}

TEST_F(X11, NoHotKeyUngrabs) {
  PickCounter window;
  ASSERT_EQ(sampler->SetHotKey(&window, kDefaultHotKey).Kind, THotKeyStatus::Registered);
  // The value 0 means no hotkey: the status says so and the old grab goes away.
  EXPECT_EQ(sampler->SetHotKey(&window, 0).Kind, THotKeyStatus::NoHotKey);
  EXPECT_EQ(PicksFrom(window, {altKey, xKey}, false), 0);
  test::TXClient other;
  EXPECT_TRUE(OthersCanGrab(xKey, alt, other));
}

TEST_F(X11, MetaIsTheSuperKeyNotNothing) {
  PickCounter window;
  // 0x1058 is the Meta bit with X.
  ASSERT_EQ(sampler->SetHotKey(&window, 0x1058).Kind, THotKeyStatus::Registered);  // Meta+X
  const std::uint16_t super = client->ModifierOf(XK_Super_L);
  ASSERT_NE(super, 0);
  // The grab carries exactly the Super mask, not 0, which would grab the bare key.
  EXPECT_EQ(x11->GrabbedModifiers(), super);
  EXPECT_EQ(PicksFrom(window, {xKey}, false), 0) << "the bare key stays with the other programs";
  EXPECT_EQ(PicksFrom(window, {client->Keycode(XK_Super_L), xKey}, true), 1);
  // Chosen without modifiers on purpose, the bare key is honoured.
  ASSERT_EQ(sampler->SetHotKey(&window, 0x0058).Kind, THotKeyStatus::Registered);
  EXPECT_EQ(PicksFrom(window, {xKey}, true), 1);
}

TEST_F(X11, CodesThatNameNoKeyAreRefused) {
  PickCounter window;
  for (TShortCut value : {TShortCut(0x8007), TShortCut(0x80FF), TShortCut(0x803A)}) {
    const THotKeyStatus status = sampler->SetHotKey(&window, value);
    EXPECT_EQ(status.Kind, THotKeyStatus::SystemError) << value;
    // All three values fail with the same error code. The non-empty Reason and the empty grab list
    // show that nothing was partly registered.
    EXPECT_EQ(status.ErrorCode, 2) << value;
    EXPECT_FALSE(status.Reason.isEmpty());
    EXPECT_TRUE(x11->GrabbedKeycodes().empty());
  }
  // Had key code 0 (any key) been grabbed with Alt, this would fail.
  test::TXClient other;
  // Any grab on key code 0 with Alt would block this other client from Alt+A.
  EXPECT_TRUE(OthersCanGrab(client->Keycode(XK_a), alt, other));
}

TEST_F(X11, EveryKeyTheDialogTakesRegisters) {
  // Lock keys, keypad 5 with NumLock off, browser and media keys, OEM 8, the two
  // Brazilian keys and F13-F24 (which evdev names with XF86 symbols).
  std::vector<unsigned> keys{0x91, 0x14, 0x90, 0x0C, 0xDF, 0xC1, 0xC2};
  // The inclusive range 0xA6..0xB7 adds 18 values.
  for (unsigned vk = 0xA6; vk <= 0xB7; ++vk) keys.push_back(vk);
  // The inclusive range 0x7C..0x87 adds 12 values.
  for (unsigned vk = 0x7C; vk <= 0x87; ++vk) keys.push_back(vk);
  PickCounter window;
  for (unsigned vk : keys) {
    // 0x8000 adds Alt, as in the other Alt hotkeys here.
    EXPECT_EQ(sampler->SetHotKey(&window, static_cast<TShortCut>(0x8000 | vk)).Kind, THotKeyStatus::Registered)
        << std::hex << vk;
  }
  // Those this keyboard has are grabbed where they are: F13, the ABNT key beside
  // right Shift, and the play key.
  const struct {
    TShortCut value;
    std::uint8_t keycode;
  } pressed[] = {{0x807C, 191}, {0x80C1, 97}, {0x80B3, client->Keycode(0x1008FF14)}};
  for (const auto &p : pressed) {
    ASSERT_EQ(sampler->SetHotKey(&window, p.value).Kind, THotKeyStatus::Registered);
    // The third keycode comes from a lookup that returns 0 when no key has that symbol, so this
    // guards it.
    ASSERT_NE(p.keycode, 0);
    EXPECT_EQ(PicksFrom(window, {altKey, p.keycode}, true), 1) << std::hex << p.value;
  }
}

TEST_F(X11, KeypadKeysAreNavigationKeysWithNumLockOff) {
  const std::uint8_t kp0 = client->Keycode(XK_KP_0), kp7 = client->Keycode(XK_KP_7), kp5 = client->Keycode(XK_KP_5),
                     kpEnter = client->Keycode(XK_KP_Enter);
  ASSERT_TRUE(kp0 != 0 && kp7 != 0 && kp5 != 0 && kpEnter != 0);
  const struct {
    const char *name;
    TShortCut value;
    std::uint8_t key;
    bool numLock;
    int picks;
  } cases[] = {
      {"Alt+Numpad0 from keypad 0", 0x8060, kp0, true, 1},
      {"Alt+Numpad0 not from keypad Insert", 0x8060, kp0, false, 0},
      {"Alt+Ins from keypad Insert", 0x802D, kp0, false, 1},
      {"Alt+Ins not from keypad 0", 0x802D, kp0, true, 0},
      {"Alt+Ins from Insert", 0x802D, client->Keycode(XK_Insert), true, 1},
      {"Alt+Home from keypad Home", 0x8024, kp7, false, 1},
      {"Alt+Clear from keypad 5", 0x800C, kp5, false, 1},
      {"Alt+Numpad5 not from keypad Clear", 0x8065, kp5, false, 0},
      {"Alt+Enter from keypad Enter", 0x800D, kpEnter, false, 1},
      {"Alt+Enter from keypad Enter, NumLock on", 0x800D, kpEnter, true, 1},
      {"Alt+Enter from Return", 0x800D, client->Keycode(XK_Return), false, 1},
  };
  PickCounter window;
  for (const auto &c : cases) {
    ASSERT_EQ(sampler->SetHotKey(&window, c.value).Kind, THotKeyStatus::Registered) << c.name;
    client->SetLock(XK_Num_Lock, c.numLock);
    // A press is waited for only in the cases that should pick. The others get only the fixed 200
    // ms window.
    EXPECT_EQ(PicksFrom(window, {altKey, c.key}, c.picks == 1), c.picks) << c.name;
  }
}

TEST_F(X11, GrabFollowsAKeyboardMappingChange) {
  PickCounter window;
  ASSERT_EQ(sampler->SetHotKey(&window, kDefaultHotKey).Kind, THotKeyStatus::Registered);
  const std::uint8_t spare = client->UnusedKeycode();
  ASSERT_NE(spare, 0);
  // Maps a second, unused keycode to x, which the sampler must notice and grab as well.
  client->MapKey(spare, XK_x);  // x now on two keys
  ASSERT_TRUE(test::WaitUntil([&] {
    const auto &codes = x11->GrabbedKeycodes();
    return std::find(codes.begin(), codes.end(), spare) != codes.end();
  })) << "the sampler did not grab again after the mapping changed";
  EXPECT_EQ(PicksFrom(window, {altKey, spare}, true), 1);
  // The original x key must still pick after the regrab.
  EXPECT_EQ(PicksFrom(window, {altKey, xKey}, true), 1);
  // Maps the spare keycode to nothing again, because later tests share the same display.
  client->MapKey(spare, 0);
}

TEST_F(X11, PointerWarpsByOnePixel) {
  sampler->SetCursorPos({100, 80});
  EXPECT_EQ(sampler->CursorPos(), QPoint(100, 80));
  // Starting at (100, 80), the two calls end at (101, 81): each moves the pointer one pixel along
  // a different axis.
  EXPECT_TRUE(NudgeCursor(*sampler, 39, ssCtrl));
  EXPECT_TRUE(NudgeCursor(*sampler, 40, ssCtrl | ssShift));
  EXPECT_EQ(sampler->CursorPos(), QPoint(101, 81));
  int x = 0, y = 0;
  client->PointerPos(x, y);
  EXPECT_EQ(QPoint(x, y), QPoint(101, 81)) << "seen by another client";
  // With no modifier the nudge returns false and leaves the pointer where it was.
  EXPECT_FALSE(NudgeCursor(*sampler, 39, 0));
  EXPECT_EQ(sampler->CursorPos(), QPoint(101, 81));
  // Kept on the display.
  sampler->SetCursorPos({-5, H + 10});
  // Both coordinates are clamped: -5 becomes 0 and H + 10 becomes H − 1.
  EXPECT_EQ(sampler->CursorPos(), QPoint(0, H - 1));
  client->MovePointer(30, 31);
  EXPECT_EQ(sampler->CursorPos(), QPoint(30, 31));
}

TEST_F(X11, BringToFrontAsksAsAUserAction) {
  // Listen on the root as a window manager does (without taking over its duties).
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // SubstructureNotify on the root lets this client receive the client messages that are sent to
  // the root window with that mask.
  xcb_change_window_attributes(client->Connection(), client->Root(), XCB_CW_EVENT_MASK, &mask);
  client->Sync();
  QWindow window;
  window.create();
  BringToFront(&window);
  bool seen = false;
  test::WaitUntil([&] {
    while (xcb_generic_event_t *e = xcb_poll_for_event(client->Connection())) {
      // `& 0x7F` drops the bit X sets on events delivered through SendEvent, which is how this
      // message arrives.
      if ((e->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
        auto *m = reinterpret_cast<xcb_client_message_event_t *>(e);
        // The first data word is the request's source indication. It must be 2, which the test
        // calls a user action.
        seen = m->window == window.winId() && m->format == 32 && m->data.data32[0] == 2;
      }
      // Events from xcb_poll_for_event are allocated for the caller, who must free each one.
      std::free(e);
    }
    return seen;
  });
  EXPECT_TRUE(seen) << "no _NET_ACTIVE_WINDOW with source 2 for the window";
}

// ---- huevane-cli pick against the same display ----------------------------------------

using test::CliResult;

// `huevane-cli pick ARGS` with the environment changed as `environment` says.
CliResult Pick(std::vector<std::string> args, std::vector<std::string> environment = {}) {
  test::CliRun run;
  run.args = {"pick"};
  // The caller's arguments follow the `pick` subcommand.
  run.args.insert(run.args.end(), args.begin(), args.end());
  run.environment = std::move(environment);
  return test::RunCli(run);
}

TEST_F(X11, CliPicksTheExactColour) {
  ShowPictures();
  // The CLI prints one formatted colour followed by a newline.
  auto expect = [](TColor c, int notation) { return FormatColorText(c, notation, true) + "\n"; };
  CliResult r = Pick({"--at", "30,30", "--to", "hex"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, expect(TopLeftPixel(30, 30), ntHex));
  r = Pick({"--at=5,5", "--area", "3"});
  // Without `--to` the output uses ntHtml, and the `--at=X,Y` form is accepted as well as `--at
  // X,Y`.
  EXPECT_EQ(r.out, expect(0x1C1C1C, ntHtml));
  r = Pick({"--at", "7,17", "--area", "5", "--to", "rgb"});
  EXPECT_EQ(r.out, expect(0x858585, ntRgb));
  // At the corner only the points on the display count; none on it is an error.
  r = Pick({"--at", "0,0", "--area", "3"});  // the 2 × 2 black corner
  EXPECT_EQ(r.out, expect(0, ntHtml));
  // (-1, 0) is off the display. A 3-wide area at (-3, -3) covers -4..-2 on both axes, so none of
  // its points is on the display.
  for (const auto &[at, area] : {std::pair{"-1,0", "1"}, std::pair{"-3,-3", "3"}}) {
    r = Pick({"--at", at, "--area", area});
    EXPECT_EQ(r.exitCode, 1) << at;
    EXPECT_TRUE(r.out.empty()) << r.out;
    // The error message repeats the point that was asked for.
    EXPECT_NE(r.err.find(at), std::string::npos) << r.err;
  }
  // Under the pointer.
  client->MovePointer(40, 20);
  // With no `--at`, the colour is read under the pointer.
  r = Pick({});
  EXPECT_EQ(r.out, expect(TopLeftPixel(40, 20), ntHtml));
}

TEST(CliPick, WithoutADisplayFailsClearly) {
  const struct {
    const char *display;  // "DISPLAY" alone removes it
    const char *says;
  } cases[] = {{"DISPLAY", "DISPLAY is not set"}, {"DISPLAY=:9999", "cannot open the X display \":9999\""}};
  for (const auto &c : cases) {
    // This test uses plain TEST, so there is no fixture: these runs get no display, or one that
    // cannot be opened.
    const CliResult r = Pick({"--at", "1,1"}, {c.display});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    // The failure is reported as exactly one line on standard error.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line";
  }
  const CliResult bad = Pick({"--at", "1;1"}, {"DISPLAY=:9999"});
  // A malformed point gives 2, not the 1 of an unopenable display, so the argument is rejected
  // before any display is opened.
  EXPECT_EQ(bad.exitCode, 2);
}

}  // namespace
}  // namespace huevane
