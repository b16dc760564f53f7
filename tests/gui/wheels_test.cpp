// The colour wheel window, offscreen: geometry, the painted segment colours read back
// from the window, labels, and the wheel command's refusal.
#include "gui/besideowner.h"
#include "gui/guiwheels.h"

#include "gui/userdialogs.h"
#include "lang/guilang.h"
#include "tests/support/xdisplay.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace huevane {
namespace {

using test::WaitUntil;

// Packs red into the low byte, green into the next and blue into the third, so Rgb(200, 100, 50)
// is 200 + 100·256 + 50·65536 = 3302600. Being constexpr, it can fill the constant case tables.
constexpr TColor Rgb(int r, int g, int b) {
  return static_cast<TColor>(r) | static_cast<TColor>(g) << 8 | static_cast<TColor>(b) << 16;
}

// Gives an opaque QRgb, with alpha 255, so that it can be compared with pixels grabbed as RGB32.
QRgb ToQRgb(TColor c) {
  const TColorBytes b = ColorToBytes(c);
  return qRgb(b.red, b.green, b.blue);
}

// Describe drops alpha and prints "(r, g, b)", so a failed comparison shows readable channel
// values.
std::string Describe(QRgb c) {
  return "(" + std::to_string(qRed(c)) + ", " + std::to_string(qGreen(c)) + ", " + std::to_string(qBlue(c)) + ")";
}

// The window as painted, at its current size.
QImage Painted(QWidget &w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// SetUp clears the recorded dialogs and selects English, because titles and the refusal text are
// compared with English strings. TearDown selects English again after the test that switches to
// German. It then closes every top-level widget and flushes deferred deletions, so that no wheel
// from one test is counted by OpenWheels in the next.
struct TClosesWheels : ::testing::Test {
  void SetUp() override {
    TUserDialogs::Reset();
    LanguageTable().SetLanguage("English");
  }
  void TearDown() override {
    LanguageTable().SetLanguage("English");
    for (QWidget *w : QApplication::topLevelWidgets()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Counts only visible wheel windows; a closed one still awaiting deletion is hidden and not
  // counted.
  static int OpenWheels() {
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (qobject_cast<TfmWheels *>(w) && w->isVisible()) ++n;
    return n;
  }
};

// ---- geometry --------------------------------------------------------------

struct TGeometryCase {
  // The rectangle passed to WheelGeometry; the remaining fields are the expected results, checked
  // in the same order below.
  TRect client;
  QPoint centre;
  int radius;
  QPoint top, bottom, left, right, label;
  int hub;
};

// The table implies Radius = height / 3, the centre at the middle of the rectangle, and pointer
// ends 20 beyond the rim. For the 354 × 342 case: radius 114, ends 134 from (177, 171), so the top
// end is (177, 37). At 210° that gives 177 − 134·0.866 ≈ 61 and 171 + 67 = 238. The hub grows with
// the height but stops at 60.
TEST(WheelGeometry, FollowsTheClientHeight) {
  const TGeometryCase cases[] = {
      // The designed window: client 354 x 342.
      {{0, 0, 354, 342}, {177, 171}, 114, {177, 37}, {177, 305}, {61, 238}, {293, 238}, {293, 238}, 54},
      // From a height of 360 the hub stops growing.
      {{0, 0, 354, 360}, {177, 180}, 120, {177, 40}, {177, 320}, {56, 250}, {298, 250}, {298, 250}, 60},
      {{0, 0, 370, 600}, {185, 300}, 200, {185, 80}, {185, 520}, {-6, 410}, {376, 410}, {376, 410}, 60},
      // Width plays no part but for the centre; an offset rectangle moves everything.
      {{10, 20, 1010, 362}, {510, 191}, 114, {510, 57}, {510, 325}, {394, 258}, {626, 258}, {626, 258}, 54},
  };
  for (const TGeometryCase &c : cases) {
    // Labels each case by width·10000 + height, for example 3540342 for 354 × 342.
    SCOPED_TRACE(RectWidth(c.client) * 10000 + RectHeight(c.client));
    const TWheelGeometry g = WheelGeometry(c.client);
    EXPECT_EQ(g.Centre, c.centre);
    EXPECT_EQ(g.Radius, c.radius);
    EXPECT_EQ(g.TopEnd, c.top);
    EXPECT_EQ(g.BottomEnd, c.bottom);
    EXPECT_EQ(g.LeftTriadEnd, c.left);
    EXPECT_EQ(g.RightTriadEnd, c.right);
    EXPECT_EQ(g.TriadLabel, c.label);
    EXPECT_EQ(g.HubRadius, c.hub);
  }
}

// Angles are degrees counterclockwise from +x with y growing downward, so 90° from (10, 10) is up,
// at (10, 3). Halves round to even: 2.5 gives 2, 3.5 gives 4 and −2.5 gives −2.
TEST(WheelGeometry, PointsRoundHalfToEven) {
  EXPECT_EQ(WheelPoint({0, 0}, 0, 2.5L), QPoint(2, 0));
  EXPECT_EQ(WheelPoint({0, 0}, 0, 3.5L), QPoint(4, 0));
  EXPECT_EQ(WheelPoint({0, 0}, 180, 2.5L), QPoint(-2, 0));
  EXPECT_EQ(WheelPoint({10, 10}, 90, 7), QPoint(10, 3));
  EXPECT_EQ(WheelPoint({10, 10}, 270, 7), QPoint(10, 17));
}

// ---- painted segments --------------------------------------------------------

struct TSegmentCase {
  const char *name;
  TColor color;
  TWheelKind kind;
  int count;
  std::vector<TColor> expected;  // from the top, counterclockwise; empty: the model's
};

// Segment i is sampled halfway between hub and rim at 90 + i·(360/count) degrees, that is,
// starting at the top and going counterclockwise. With 6 segments the second one is read at 150°.
TEST_F(TClosesWheels, EachSegmentShowsItsColour) {
  const TColor red = Rgb(255, 0, 0), yellow = Rgb(255, 255, 0), green = Rgb(0, 255, 0);
  const TColor cyan = Rgb(0, 255, 255), blue = Rgb(0, 0, 255), magenta = Rgb(255, 0, 255);
  const TColor brown = Rgb(200, 100, 50), white = Rgb(255, 255, 255);
  const TSegmentCase cases[] = {
      {"red RGB", red, wkRGB, 6, {red, yellow, green, cyan, blue, magenta}},
      {"red RYB", red, wkRYB, 6, {red, Rgb(255, 128, 0), yellow, green, blue, magenta}},
      {"brown RGB 6", brown, wkRGB, 6, {}},
      {"brown RYB 6", brown, wkRYB, 6, {}},
      {"brown RGB 18", brown, wkRGB, 18, {}},
      {"brown RYB 36", brown, wkRYB, 36, {}},
      {"brown RGB 54", brown, wkRGB, 54, {}},
      {"red RYB 54", red, wkRYB, 54, {}},
      // Saturation rounds to 0: the computed segments are all white.
      {"near grey",
       Rgb(254, 254, 255),
       wkRGB,
       6,
       {Rgb(254, 254, 255), white, Rgb(255, 254, 254), white, Rgb(254, 255, 254), white}},
  };
  for (const TSegmentCase &c : cases) {
    SCOPED_TRACE(c.name);
    // An empty list compares the painting against WheelSegmentColors itself, so those cases check
    // where each colour is drawn rather than the colour arithmetic.
    std::vector<TColor> expected =
        c.expected.empty() ? WheelSegmentColors(ColorToBytes(c.color), c.count, c.kind) : c.expected;
    // Guards the indexing of expected[i] below.
    ASSERT_EQ(static_cast<int>(expected.size()), c.count);
    TfmWheels wheel(c.color, c.kind, c.count);
    wheel.show();
    const QImage image = Painted(wheel);
    // The geometry is taken from the widget's full size, starting at (0, 0), so the sample points
    // match only if the window lays its wheel out in that same rectangle.
    const TWheelGeometry g = WheelGeometry(TRect{0, 0, wheel.width(), wheel.height()});
    const double step = 360.0 / c.count;
    // For 354 × 342 this is (114 + 54) / 2 = 84 pixels from the centre.
    const double middleOfRing = (g.Radius + g.HubRadius) / 2.0;
    for (int i = 0; i < c.count; ++i) {
      const QPoint at = WheelPoint(g.Centre, 90 + i * step, middleOfRing);
      EXPECT_EQ(Describe(image.pixel(at)), Describe(ToQRgb(expected[i])))
          << "segment " << i + 1 << " at " << at.x() << "," << at.y();
    }
  }
}

// With 18 segments, 210° and 330° are the segment centres 120° either side of the top, where an
// RGB triad shows the input's channels rotated: (200, 100, 50) becomes (50, 200, 100) and (100,
// 50, 200).
TEST_F(TClosesWheels, RgbTriadIsTheChannelRotation) {
  TfmWheels wheel(Rgb(200, 100, 50), wkRGB, 18);
  wheel.show();
  const QImage image = Painted(wheel);
  const TWheelGeometry g = WheelGeometry(TRect{0, 0, wheel.width(), wheel.height()});
  EXPECT_EQ(Describe(image.pixel(WheelPoint(g.Centre, 210, g.Radius * 0.8))), "(50, 200, 100)");
  EXPECT_EQ(Describe(image.pixel(WheelPoint(g.Centre, 330, g.Radius * 0.8))), "(100, 50, 200)");
}

// ---- pointer lines, rim, hub, size -----------------------------------------

// A line drawn to rounded end points may pass a pixel beside the one computed.
bool HasNear(const QImage &image, QPoint at, QRgb color) {
  // Checks the 3 × 3 block around `at`; valid() skips positions outside the image at the edges.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(at.x() + dx, at.y() + dy) && image.pixel(at.x() + dx, at.y() + dy) == color) return true;
  return false;
}

// Resizing to 100 × 100 before show must still leave at least 370 × 370, so the window keeps a
// minimum size.
TEST_F(TClosesWheels, PointersRimAndHubAroundTheRing) {
  TfmWheels wheel(Rgb(255, 0, 0), wkRGB, 6);
  wheel.resize(100, 100);
  wheel.show();
  EXPECT_GE(wheel.width(), 370);
  EXPECT_GE(wheel.height(), 370);

  for (const QSize size : {QSize(370, 370), QSize(420, 600)}) {
    wheel.resize(size);
    // Waits for the resize to take effect before grabbing.
    ASSERT_TRUE(WaitUntil([&] { return wheel.size() == size; }));
    SCOPED_TRACE(size.height());
    const QImage image = Painted(wheel);
    const TWheelGeometry g = WheelGeometry(TRect{0, 0, size.width(), size.height()});
    const QPoint c = g.Centre;
    const int r = g.Radius;
    const std::string black = "(0, 0, 0)", grey = "(128, 128, 128)";
    // The pointer lines show only between rim and label.
    EXPECT_EQ(Describe(image.pixel(c.x(), c.y() - r - 10)), black);
    EXPECT_EQ(Describe(image.pixel(c.x(), c.y() + r + 10)), black);
    // The diagonal triad pointers run to rounded end points, so a neighbouring pixel may carry the
    // line.
    EXPECT_TRUE(HasNear(image, WheelPoint(c, 210, r + 12), qRgb(0, 0, 0)));
    EXPECT_TRUE(HasNear(image, WheelPoint(c, 330, r + 12), qRgb(0, 0, 0)));
    // Inside the ring the fills cover them.
    EXPECT_EQ(Describe(image.pixel(WheelPoint(c, 90, r * 0.9))), "(255, 0, 0)");
    // At 210° lies the third segment, 90 + 2·60, which for red on an RGB wheel is green.
    EXPECT_EQ(Describe(image.pixel(WheelPoint(c, 210, r * 0.9))), "(0, 255, 0)");
    // The rim, 4 wide, and the hub.
    for (const int angle : {0, 45, 90, 200, 270})
      EXPECT_EQ(Describe(image.pixel(WheelPoint(c, angle, r))), grey) << angle;
    EXPECT_EQ(Describe(image.pixel(c)), grey);
    EXPECT_EQ(Describe(image.pixel(WheelPoint(c, 45, g.HubRadius - 2))), grey);
    // At 45°, just outside the hub, lies the sixth segment, centred at 30° and spanning 0° to 60°,
    // which is magenta.
    EXPECT_EQ(Describe(image.pixel(WheelPoint(c, 45, g.HubRadius + 3))), "(255, 0, 255)");
    // Nothing of the wheel beyond the pointers' reach.
    const QRgb background = wheel.palette().color(QPalette::Button).rgb();
    // No pointer passes 45°, so 6 pixels past the rim shows the bare Button background.
    EXPECT_EQ(image.pixel(WheelPoint(c, 45, r + 6)), background);
  }
}

// ---- texts -----------------------------------------------------------------

// The span of dark pixels in a band of rows, from column `left` on; {-1, -1} when
// there are none.
std::pair<int, int> InkColumns(const QImage &image, int top, int bottom, int left = 0) {
  // Scans the rows top ≤ y < bottom, clamped to the image. A pixel counts as ink when qGray is
  // below 100.
  int first = -1, last = -1;
  for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
    for (int x = std::max(left, 0); x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) {
        if (first < 0 || x < first) first = x;
        last = std::max(last, x);
      }
  return {first, last};
}

// The labels are painted in the current language each time, while the title is fixed when the
// window opens.
TEST_F(TClosesWheels, LabelsFollowTheLanguageTitleDoesNot) {
  auto *wheel = ShowWheel(nullptr, Rgb(200, 100, 50), wkRYB, 18);
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->windowTitle(), "RYB Colour Wheel");
  const TWheelGeometry g = WheelGeometry(TRect{0, 0, wheel->width(), wheel->height()});
  const int lineHeight = QFontMetrics(wheel->font()).height();

  // The band of one line height ending at the top pointer's end, where the upper label sits.
  const auto english = InkColumns(Painted(*wheel), g.TopEnd.y() - lineHeight, g.TopEnd.y());
  ASSERT_GE(english.first, 0) << "no label above the wheel";
  // Centred on the vertical line.
  EXPECT_NEAR((english.first + english.second) / 2.0, g.Centre.x(), 3);
  const auto complement = InkColumns(Painted(*wheel), g.BottomEnd.y() + 1, g.BottomEnd.y() + lineHeight);
  EXPECT_NEAR((complement.first + complement.second) / 2.0, g.Centre.x(), 3);
  // "Triad" starts at the end of the 330 degree line.
  const auto triad =
      InkColumns(Painted(*wheel), g.TriadLabel.y() + 1, g.TriadLabel.y() + lineHeight, g.TriadLabel.x() - 5);
  EXPECT_NEAR(triad.first, g.TriadLabel.x(), 2);

  LanguageTable().SetLanguage("German");
  // repaint() paints at once, so the next grab shows the German label.
  wheel->repaint();
  const auto german = InkColumns(Painted(*wheel), g.TopEnd.y() - lineHeight, g.TopEnd.y());
  // "Ausgewählte Farbe" is wider than "Selected Colour".
  EXPECT_GT(german.second - german.first, english.second - english.first + 5);
  EXPECT_EQ(wheel->windowTitle(), "RYB Colour Wheel");

  // A wheel opened now is titled in German.
  auto *later = ShowWheel(nullptr, Rgb(200, 100, 50), wkRGB, 18);
  ASSERT_NE(later, nullptr);
  // The later wheel is an RGB wheel, and its title is taken in German at creation.
  EXPECT_EQ(later->windowTitle(), "RGB-Farbkreis");
}

// ---- the wheel command ------------------------------------------------------

TEST_F(TClosesWheels, RefusesColoursWithoutHue) {
  // Black, white, greys and clNoColor are each tried with both wheel kinds. The reset before each
  // call lets the check expect exactly one message.
  const TColor neutral[] = {clNoColor, clBlack, clWhite, Rgb(128, 128, 128), Rgb(7, 7, 7)};
  for (const TColor color : neutral) {
    for (const TWheelKind kind : {wkRGB, wkRYB}) {
      SCOPED_TRACE(color);
      TUserDialogs::Reset();
      EXPECT_EQ(ShowWheel(nullptr, color, kind, 18), nullptr);
      ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
      EXPECT_EQ(TUserDialogs::Shown()[0].Kind, TShownDialog::Message);
      EXPECT_EQ(TUserDialogs::Shown()[0].Text, Tr(kWheelRefusalText));
    }
  }
  EXPECT_EQ(OpenWheels(), 0);
}

TEST_F(TClosesWheels, WheelsKeepTheirInputsAndCloseForGood) {
  // A count of 0 selects the default. QPointer becomes null once the window is deleted, which lets
  // the end of the test see that it is gone.
  QPointer<TfmWheels> first = ShowWheel(nullptr, Rgb(255, 0, 0), wkRGB, 0);
  QPointer<TfmWheels> second = ShowWheel(nullptr, Rgb(0, 0, 255), wkRYB, 36);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(TUserDialogs::Shown().empty());
  EXPECT_EQ(OpenWheels(), 2);
  // No count chosen: the default.
  EXPECT_EQ(first->NumberOfColours(), 18);
  EXPECT_EQ(second->NumberOfColours(), 36);
  EXPECT_EQ(first->windowTitle(), "RGB Colour Wheel");

  // Side by side, each shows its own colour at the top and 18 or 36 segments.
  for (TfmWheels *w : {first.data(), second.data()}) {
    // Compares the first two segments, at 90° and 90° + step, with the model for each window's own
    // colour, count and kind.
    const QImage image = Painted(*w);
    const TWheelGeometry g = WheelGeometry(TRect{0, 0, w->width(), w->height()});
    const auto segments = WheelSegmentColors(w->Color(), w->NumberOfColours(), w->Kind());
    const double step = 360.0 / w->NumberOfColours();
    EXPECT_EQ(Describe(image.pixel(WheelPoint(g.Centre, 90, g.Radius * 0.8))), Describe(ToQRgb(segments[0])));
    EXPECT_EQ(Describe(image.pixel(WheelPoint(g.Centre, 90 + step, g.Radius * 0.8))), Describe(ToQRgb(segments[1])));
  }

  // Closing leads to deletion: the pointer becomes null once deferred deletions run, while the
  // other wheel stays.
  first->close();
  EXPECT_TRUE(WaitUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return first.isNull();
  }));
  EXPECT_FALSE(second.isNull());
}

TEST_F(TClosesWheels, OpensBesideItsOwnerClosesWithEscAndGoesWithIt) {
  auto owner = std::make_unique<QWidget>();
  owner->setGeometry(10, 50, 392, 300);  // the offscreen screen is 800 wide
  owner->show();
  QPointer<TfmWheels> wheel = ShowWheel(owner.get(), Rgb(0, 128, 255), wkRGB, 6);
  ASSERT_TRUE(wheel);
  // No QObject parent, but its window is transient for the owner's window. It therefore opens as a
  // separate top-level window tied to the owner.
  EXPECT_EQ(wheel->parent(), nullptr);
  ASSERT_NE(wheel->windowHandle(), nullptr);
  EXPECT_EQ(wheel->windowHandle()->transientParent(), owner->windowHandle());
  // Placed beside the owner without overlapping, with top edges aligned.
  EXPECT_FALSE(wheel->frameGeometry().intersects(owner->frameGeometry()));
  EXPECT_EQ(wheel->frameGeometry().top(), owner->frameGeometry().top());

  // Esc with Shift must not close; only Esc without modifiers does.
  QTest::keyClick(wheel, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_TRUE(wheel->isVisible()) << "only a bare Esc closes";
  QTest::keyClick(wheel, Qt::Key_Escape);
  EXPECT_TRUE(WaitUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return wheel.isNull();
  }));

  wheel = ShowWheel(owner.get(), Rgb(0, 128, 255), wkRYB, 6);
  ASSERT_TRUE(wheel);
  // Destroying the owner deletes the wheel at once, with no event processing in between.
  owner.reset();
  EXPECT_TRUE(wheel.isNull());
}

// The frame is placed 8 pixels beside the owner. For an owner spanning x 100 to 493 that gives 494
// + 8 = 502 on the right, and 1500 − 8 − 372 = 1120 on the left. When neither side fits, the
// roomier side is used and the frame is kept on the screen: 1548 + 372 = 1920. A low owner is
// raised to 1040 − 395 = 645, and y never goes above the screen top.
TEST(BesideOwner, OpensRightThenLeftAndStaysOnTheScreen) {
  const QRect screen(0, 0, 1920, 1040);
  const QSize frame(372, 395);
  const struct {
    const char *name;
    QRect owner;
    QPoint expected;
  } cases[] = {
      {"room on the right", {100, 150, 394, 460}, {502, 150}},
      {"right edge near: left", {1500, 150, 394, 460}, {1120, 150}},
      {"neither side: the roomier, inside", {200, 100, 1500, 600}, {1548, 100}},
      {"low owner: raised to fit", {100, 900, 394, 460}, {502, 645}},
      {"owner above the screen: the title bar stays on it", {100, -300, 394, 460}, {502, 0}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(BesidePosition(frame, c.owner, screen), c.expected) << c.name;
  }
  // On a second screen to the right of the first, its own left edge is the limit.
  EXPECT_EQ(BesidePosition(frame, {2700, 50, 394, 460}, {1920, 0, 1280, 1024}), QPoint(2320, 50));
}

}  // namespace
}  // namespace huevane
