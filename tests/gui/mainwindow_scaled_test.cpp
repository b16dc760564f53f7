// The main window under Qt's own scaling (QT_SCALE_FACTOR=2, as on a 2x screen): the
// layout keeps its design sizes in logical pixels, and the zoom view still shows
// screen pixels as sharp blocks, now twice as many device pixels wide.
#include "tests/gui/mainwindowfixture.h"

#include <QAction>

namespace huevane::test {
namespace {

class Scaled : public MainWindowTest {};

TEST_F(Scaled, ZoomViewShowsScreenPixelsAsSharpBlocks) {
  Create();
  ASSERT_DOUBLE_EQ(window->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
  EXPECT_EQ(window->pbZoom->geometry(), QRect(94, 6, 101, 101));
  window->acZoom3x->trigger();
  MoveTo(320, 240);
  const QImage view = window->pbZoom->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(view.size(), QSize(202, 202));
  // At 3x the pointer's pixel covers view pixels 49..51, device pixels 98..103 (the
  // cross runs through 100 and 101); its neighbour starts right after, with no
  // blended pixels between.
  const TColor own = PatternColor(320, 240);
  const TColor right = PatternColor(321, 240);
  for (int x : {98, 99, 102, 103}) EXPECT_EQ(PixelAt(view, x, 98), own) << x;
  for (int x = 104; x <= 109; ++x) EXPECT_EQ(PixelAt(view, x, 98), right) << x;
  EXPECT_EQ(PixelAt(view, 98, 97), PatternColor(320, 239));
  // The frame is two device pixels wide, as one logical pixel.
  EXPECT_EQ(PixelAt(view, 0, 60), clBlack);
  EXPECT_EQ(PixelAt(view, 1, 60), clBlack);
  EXPECT_NE(PixelAt(view, 2, 60), clBlack);
}

}  // namespace
}  // namespace huevane::test
