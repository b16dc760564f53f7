// The corner that follows the pointer: the tick, the swatch and the magnified view,
// read back from the painted controls.
#include "tests/gui/mainwindowfixture.h"

#include "gui/livedisplay.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdlib>

namespace huevane::test {
namespace {

class LiveDisplay : public MainWindowTest {};

// Counts the paints a control receives.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
  int paints = 0;
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST_F(LiveDisplay, MovedPointerShowsPositionAndColourUnmovedReadsNoPixels) {
  Create();
  window->show();
  QApplication::processEvents();
  MoveTo(512 % 640, 384);
  EXPECT_EQ(Control<QLabel>("lbPosition")->text(), QStringLiteral("[512, 384]"));
  EXPECT_EQ(window->CursorColor(), PatternColor(512, 384));
  EXPECT_EQ(Control<QLabel>("lbColor")->text(), window->FormatColor(PatternColor(512, 384)));

  MoveTo(513, 384);
  EXPECT_EQ(Control<QLabel>("lbPosition")->text(), QStringLiteral("[513, 384]"));
  QApplication::processEvents();

  // A still pointer: one pointer read, no screen read, nothing repainted, even when
  // the screen under it changes.
  PaintCounter swatch(Control("pbColor")), zoom(Control("pbZoom"));
  sampler->CursorReads = sampler->PixelReads = 0;
  sampler->SetScreenPixel(513, 384, 0x123456);
  Tick();
  QApplication::processEvents();
  EXPECT_EQ(sampler->CursorReads, 1);
  EXPECT_EQ(sampler->PixelReads, 0);
  EXPECT_EQ(swatch.paints + zoom.paints, 0);
  EXPECT_EQ(window->CursorColor(), PatternColor(513, 384));

  // A moved pointer: one read serves the sample and the view's repaint.
  Action("acZoom3x")->trigger();
  MoveTo(100, 100);
  QApplication::processEvents();
  EXPECT_EQ(sampler->PixelReads, 1);
  EXPECT_EQ(swatch.paints, 1);
  EXPECT_EQ(zoom.paints, 1);

  // A repaint for any other reason reads the screen afresh.
  sampler->SetScreenPixel(100, 100, 0x123456);
  const QImage view = Grab(Control("pbZoom"));
  EXPECT_EQ(sampler->PixelReads, 2);
  EXPECT_EQ(PixelAt(view, 49, 49), 0x123456u);
}

TEST_F(LiveDisplay, MinimisedWindowIgnoresTheTick) {
  Create();
  window->showMinimized();
  QApplication::processEvents();
  sampler->CursorReads = 0;
  MoveTo(10, 10);
  EXPECT_EQ(sampler->CursorReads, 0);
  EXPECT_EQ(window->CursorPos(), QPoint(0, 0));
  EXPECT_EQ(Control<QLabel>("lbPosition")->text(), QStringLiteral("Position"));
}

TEST_F(LiveDisplay, AStillPointerRestsTheTickAndAMoveWakesIt) {
  prepareSampler = [](TFakeSampler &fake) { fake.Watches = true; };
  Create();
  window->show();
  QApplication::processEvents();
  QTimer *timer = Control<QTimer>("Timer");
  timer->start();
  MoveTo(200, 99);
  sampler->CursorReads = sampler->PixelReads = 0;

  // The ticks take the pointer from the watch, never asking where it is: a moved tick
  // reads the screen once, still ticks read nothing, until the tick rests.
  MoveTo(200, 100);
  EXPECT_EQ(Control<QLabel>("lbPosition")->text(), QStringLiteral("[200, 100]"));
  EXPECT_EQ(sampler->PixelReads, 1);
  EXPECT_TRUE(sampler->Following());
  for (int i = 0; i < TLiveDisplay::kStillTicksBeforeRest; ++i) Tick();
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(sampler->Watching());
  EXPECT_EQ(sampler->CursorReads, 0);
  EXPECT_EQ(sampler->PixelReads, 1);
  QApplication::processEvents();

  // A move shows at once, and the tick runs again.
  sampler->SetCursorPos(QPoint(201, 100));
  EXPECT_EQ(Control<QLabel>("lbPosition")->text(), QStringLiteral("[201, 100]"));
  EXPECT_EQ(window->CursorColor(), PatternColor(201, 100));
  EXPECT_TRUE(timer->isActive());
  EXPECT_FALSE(sampler->Watching());

  // A pick after rest takes the pointer's own place.
  for (int i = 0; i < TLiveDisplay::kStillTicksBeforeRest; ++i) Tick();
  ASSERT_FALSE(timer->isActive());
  sampler->PressHotKey();
  QApplication::processEvents();
  EXPECT_EQ(window->CurrentColor(), PatternColor(201, 100));

  // Minimised: frozen, with neither timer nor watch; back again, it follows at once.
  window->showMinimized();
  QApplication::processEvents();
  Tick();
  EXPECT_FALSE(timer->isActive());
  EXPECT_FALSE(sampler->Watching());
  EXPECT_FALSE(sampler->Following());
  sampler->SetCursorPos(QPoint(300, 50));
  EXPECT_EQ(window->CursorPos(), QPoint(201, 100));
  window->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(window->CursorPos(), QPoint(300, 50));
  EXPECT_TRUE(timer->isActive());
  timer->stop();
}

TEST_F(LiveDisplay, SwatchIsFramedColourWithTheAreaLabel) {
  Create();
  Action("acColorPickingArea3Px")->trigger();
  MoveTo(200, 100);
  const QImage swatch = Grab(Control("pbColor"));
  ASSERT_EQ(swatch.size(), QSize(75, 54));
  EXPECT_EQ(PixelAt(swatch, 0, 0), clBlack);
  EXPECT_EQ(PixelAt(swatch, 74, 53), clBlack);
  EXPECT_EQ(PixelAt(swatch, 2, 2), window->CursorColor());
  // "3x3 Avg" (smoothed black text) across the middle, nothing near the edges.
  auto blackIn = [&](int x0, int x1) {
    int n = 0;
    for (int y = 20; y < 34; ++y)
      for (int x = x0; x < x1; ++x) n += PixelAt(swatch, x, y) != window->CursorColor();
    return n;
  };
  EXPECT_GT(blackIn(20, 55), 10);
  EXPECT_EQ(blackIn(2, 8) + blackIn(67, 73), 0);

  Action("acColorPickingArea1Px")->trigger();
  const QImage plain = Grab(Control("pbColor"));
  for (int y = 1; y < 53; ++y)
    for (int x = 1; x < 74; ++x) ASSERT_EQ(PixelAt(plain, x, y), window->CursorColor()) << x << "," << y;
}

TEST_F(LiveDisplay, AreaLabelIsInTheSwatchsContrastColour) {
  Create();
  // Near (0, 0) the pattern is almost black; at (200, 150) its green is high.
  const struct {
    QPoint at;
    const char *area;
    TColor ink;
  } cases[] = {{{2, 2}, "acColorPickingArea3Px", clWhite},
               {{3, 3}, "acColorPickingArea5Px", clWhite},
               {{200, 150}, "acColorPickingArea3Px", clBlack}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.area);
    Action(c.area)->trigger();
    MoveTo(c.at.x(), c.at.y());
    const QImage swatch = Grab(Control("pbColor"));
    // Near the ink, far from the swatch's colour (the glyphs' edges are blended).
    auto near = [](TColor a, TColor b) {
      for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 60) return false;
      return true;
    };
    ASSERT_FALSE(near(window->CursorColor(), c.ink));
    int inked = 0;
    for (int y = 18; y < 36; ++y)
      for (int x = 10; x < 65; ++x) inked += near(PixelAt(swatch, x, y), c.ink);
    EXPECT_GT(inked, 10) << "label pixels in the contrast colour at " << c.at.x() << "," << c.at.y();
  }
}

TEST_F(LiveDisplay, NoSampleAreaGivesBlackWithoutReading) {
  Create("[Main]\r\nLanguage=English\r\nPickingArea=5\r\n");
  sampler->PixelReads = 0;
  Action("acZoomDisable")->trigger();
  MoveTo(300, 200);
  EXPECT_EQ(window->CursorColor(), clBlack);
  EXPECT_EQ(sampler->PixelReads, 0);
}

struct TZoomCase {
  const char *zoom;
  int area;
  int boxLow, boxHigh;      // the silver outline's left/top and right/bottom lines; 0 for none
  int blockLow, blockHigh;  // view pixels the pointer's own screen pixel covers (0: not checked)
  friend void PrintTo(const TZoomCase &c, std::ostream *os) { *os << c.zoom << " area " << c.area; }
};

class ZoomView : public LiveDisplay, public ::testing::WithParamInterface<TZoomCase> {};

TEST_P(ZoomView, ShowsScreenPixelsAsBlocksWithCrossAndBox) {
  const TZoomCase c = GetParam();
  Create();
  window->findChild<QAction *>(QLatin1String(c.zoom))->trigger();
  window
      ->findChild<QAction *>(c.area == 5   ? QStringLiteral("acColorPickingArea5Px")
                             : c.area == 3 ? QStringLiteral("acColorPickingArea3Px")
                                           : QStringLiteral("acColorPickingArea1Px"))
      ->trigger();
  MoveTo(320, 240);
  const QImage view = Grab(Control("pbZoom"));
  ASSERT_EQ(view.size(), QSize(101, 101));
  // The black frame; the red cross through the middle pixel (50), R.Left..R.Right - 1.
  EXPECT_EQ(PixelAt(view, 0, 37), clBlack);
  EXPECT_EQ(PixelAt(view, 100, 37), clBlack);
  const TColor red = 0x0000FF;
  for (int i = 1; i < 100; ++i) {
    ASSERT_EQ(PixelAt(view, i, 50), red) << i;
    ASSERT_EQ(PixelAt(view, 50, i), red) << i;
  }
  // The pointer's pixel as a block just off the cross (row 49 or a column beside it).
  const TColor own = PatternColor(320, 240);
  if (c.blockLow != 0) {
    EXPECT_EQ(PixelAt(view, c.blockLow, c.blockLow), own);
    EXPECT_EQ(PixelAt(view, c.blockHigh, c.blockLow), own);
    EXPECT_NE(PixelAt(view, c.blockLow - 1, c.blockLow), own);
    EXPECT_NE(PixelAt(view, c.blockHigh + 1, c.blockLow), own);
  }
  const TColor silver = 0xC0C0C0;
  if (c.boxLow != 0) {
    EXPECT_EQ(PixelAt(view, c.boxLow, c.boxLow + 3), silver);
    EXPECT_EQ(PixelAt(view, c.boxHigh, c.boxLow + 3), silver);
    EXPECT_EQ(PixelAt(view, c.boxLow + 3, c.boxHigh), silver);
    EXPECT_NE(PixelAt(view, c.boxHigh + 1, c.boxLow + 3), silver);
  } else {
    int silverCount = 0;
    for (int y = 1; y < 100; ++y)
      for (int x = 1; x < 100; ++x) silverCount += PixelAt(view, x, y) == silver;
    EXPECT_EQ(silverCount, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomView,
                         ::testing::Values(TZoomCase{"acZoom3x", 1, 0, 0, 49, 51},
                                           TZoomCase{"acZoom3x", 3, 45, 55, 49, 51},
                                           TZoomCase{"acZoom9x", 5, 27, 73, 46, 54},
                                           TZoomCase{"acZoom9x", 3, 36, 64, 46, 54},
                                           TZoomCase{"acZoom15x", 5, 14, 86, 0, 0}));

TEST_F(LiveDisplay, DisabledZoomIsAnEmptyFramedBox) {
  Create();
  Action("acZoomDisable")->trigger();
  MoveTo(320, 240);
  const QImage view = Grab(Control("pbZoom"));
  const TColor face = PixelAt(view, 50, 50);
  EXPECT_EQ(PixelAt(view, 0, 0), clBlack);
  for (int y = 1; y < 100; ++y)
    for (int x = 1; x < 100; ++x) ASSERT_EQ(PixelAt(view, x, y), face);
}

}  // namespace
}  // namespace huevane::test
