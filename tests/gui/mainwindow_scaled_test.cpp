// The main window under Qt's own scaling (QT_SCALE_FACTOR=2 as on a 2x screen, or 1.5
// as with Xft.dpi 144): the layout keeps its design sizes in logical pixels, and the
// zoom view still shows screen pixels as sharp blocks of whole device pixels.
#include "tests/gui/mainwindowfixture.h"

#include <QAction>

#include <cmath>
#include <utility>
#include <vector>

namespace huevane::test {
namespace {

class Scaled : public MainWindowTest {};

TEST_F(Scaled, ZoomViewShowsScreenPixelsAsSharpBlocks) {
  Create();
  if (window->devicePixelRatioF() != 2.0) GTEST_SKIP() << "the 2x figures; run with QT_SCALE_FACTOR=2";
  EXPECT_EQ(Control("pbZoom")->geometry(), QRect(94, 6, 101, 101));
  Action("acZoom3x")->trigger();
  MoveTo(320, 240);
  const QImage view = Control("pbZoom")->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

TEST_F(Scaled, EachScreenPixelIsAWholeBlockOfDevicePixelsAtEveryZoom) {
  Create();
  const double ratio = window->devicePixelRatioF();
  ASSERT_GT(ratio, 1.0) << "run with QT_SCALE_FACTOR set";
  Action("acColorPickingArea1Px")->trigger();  // no sample box across the rows read
  MoveTo(320, 240);
  const int crossX = static_cast<int>(std::floor(50 * ratio));  // the red line's first device column
  const int row = static_cast<int>(std::lround(25 * ratio));
  // Each zoom's screen pixels across the view (33, 11, 7): a block is the stretch's
  // width rounded up to whole device pixels.
  const std::pair<QAction *, int> zooms[] = {
      {Action("acZoom3x"), 33}, {Action("acZoom9x"), 11}, {Action("acZoom15x"), 7}};
  for (const auto &[zoom, across] : zooms) {
    SCOPED_TRACE(zoom->objectName().toStdString());
    zoom->trigger();
    const QImage view = Control("pbZoom")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Runs of one colour from inside the frame to the cross: the first may be cut by the
    // frame and the last by the cross; all others are one block wide.
    std::vector<std::pair<TColor, int>> runs;
    for (int x = static_cast<int>(std::ceil(ratio)); x < crossX; ++x) {
      const TColor c = PixelAt(view, x, row);
      if (runs.empty() || runs.back().first != c) runs.push_back({c, 0});
      ++runs.back().second;
    }
    ASSERT_GE(runs.size(), 3u);
    const int block = runs[1].second;
    for (std::size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i].second, block) << "run " << i;
    EXPECT_LE(runs.front().second, block);
    EXPECT_LE(runs.back().second, block);
    EXPECT_EQ(block, static_cast<int>(std::ceil(ratio * 99 / across - 1e-9)));
    for (std::size_t i = 1; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].first & 0xFF, (runs[i - 1].first + 1) & 0xFF) << "neighbouring screen pixels, run " << i;
    }
    // The cross runs through the pointer's own column of blocks.
    EXPECT_EQ(runs.back().first & 0xFF, 320 & 0xFF);
  }
}

}  // namespace
}  // namespace huevane::test
