// Rescaling the main window for the screen's DPI, and the Ctrl+arrow pointer nudge.
#include "platform/os.h"
#include "tests/support/fakesampler.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace huevane {
namespace {

// Creates one QApplication for all widget tests and never deletes it; argc and argv are static
// because the application keeps referring to them.
class Widgets : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char arg0[] = "platform-tests";
    static char *argv[] = {arg0, nullptr};
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }
};

// The result is value × dpi / 96 rounded half away from zero: 101 × 1.5 = 151.5 gives 152, -3 ×
// 1.5 = -4.5 gives -5, and 101 × 120 / 96 = 126.25 gives 126.
TEST(ScaleDpiValue, RoundsHalfAwayFromZero) {
  const struct {
    int value, dpi, expected;
  } cases[] = {
      {101, 144, 152},                                                                     // 151.5
      {94, 144, 141},  {6, 144, 9},    {3, 144, 5},                                        // 4.5
      {1, 144, 2},     {0, 144, 0},    {-101, 144, -152}, {-3, 144, -5}, {101, 120, 126},  // 126.25
      {101, 96, 101},  {392, 72, 294},
  };
  for (const auto &c : cases) EXPECT_EQ(ScaleDpiValue(c.value, c.dpi, 96), c.expected) << c.value << "@" << c.dpi;
}

TEST_F(Widgets, MainWindowAt144Dpi) {
  QWidget window;
  window.setGeometry(100, 50, 392, 361);
  QWidget zoom(&window);
  zoom.setObjectName("pbZoom");
  zoom.setGeometry(94, 6, 101, 101);
  QWidget panel(&window);
  panel.setGeometry(8, 158, 375, 36);
  QWidget inner(&panel);
  inner.setGeometry(3, 3, 33, 11);

  // Scales every descendant's position and size by 144 / 96. The zoom's 94, 6, 101 become 141, 9,
  // 152, and the panel's width 375 × 1.5 = 562.5 gives 563.
  ScaleToScreenDpi(&window, 96, TScreenDpi{144, 144});
  EXPECT_EQ(zoom.geometry(), QRect(141, 9, 152, 152));
  EXPECT_EQ(window.size(), QSize(588, 542));  // 361 × 1.5 = 541.5
  EXPECT_EQ(panel.geometry(), QRect(12, 237, 563, 54));
  EXPECT_EQ(inner.geometry(), QRect(5, 5, 50, 17));  // grandchildren too
}

TEST_F(Widgets, SizeLimitsScaleWithTheGeometry) {
  // A fixed-size client held the window at its design size.
  const struct {
    int dpi;
    QSize expected;
  } cases[] = {{144, {588, 542}}, {72, {294, 271}}};
  for (const auto &c : cases) {
    QWidget window;
    QWidget client(&window);
    // A fixed size sets both minimum and maximum to 392 × 361, so both limits must scale along
    // with the size; at 72 DPI, 361 × 0.75 = 270.75 gives 271.
    client.setFixedSize(392, 361);
    QWidget bounded(&window);
    bounded.setMinimumSize(10, 20);
    bounded.setMaximumWidth(100);
    ScaleToScreenDpi(&window, 96, TScreenDpi{c.dpi, c.dpi});
    EXPECT_EQ(client.size(), c.expected) << c.dpi;
    EXPECT_EQ(client.minimumSize(), c.expected) << c.dpi;
    EXPECT_EQ(client.maximumSize(), c.expected) << c.dpi;
    EXPECT_EQ(bounded.minimumSize(), QSize(10, 20) * c.dpi / 96) << c.dpi;
    // The unbounded maximum height stays QWIDGETSIZE_MAX and is not scaled.
    EXPECT_EQ(bounded.maximumSize(), QSize(100 * c.dpi / 96, QWIDGETSIZE_MAX)) << c.dpi;
  }
}

TEST_F(Widgets, NothingHappensAtTheDesignDpi) {
  QWidget window;
  window.setGeometry(100, 50, 392, 361);
  QWidget zoom(&window);
  zoom.setGeometry(94, 6, 101, 101);
  // With the screen at the design DPI of 96, the geometry is left as it is.
  ScaleToScreenDpi(&window, 96, TScreenDpi{96, 96});
  EXPECT_EQ(zoom.geometry(), QRect(94, 6, 101, 101));
  // Horizontal and vertical DPI apart: each axis with its own.
  ScaleToScreenDpi(&window, 96, TScreenDpi{144, 96});
  // Only x and width change here: 94 × 1.5 = 141, and 101 × 1.5 = 151.5 gives 152.
  EXPECT_EQ(zoom.geometry(), QRect(141, 6, 152, 101));
}

TEST_F(Widgets, LayoutSpacingsAreScaled) {
  QWidget window;
  auto *grid = new QGridLayout(&window);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  grid->setContentsMargins(4, 2, 8, 10);
  auto *row = new QHBoxLayout;
  row->setSpacing(5);
  grid->addLayout(row, 0, 0);
  row->addWidget(new QWidget);
  auto *column = new QWidget;
  auto *columnLayout = new QVBoxLayout(column);
  columnLayout->setSpacing(7);
  columnLayout->setContentsMargins(0, 0, 0, 0);
  columnLayout->addWidget(new QWidget);
  grid->addWidget(column, 1, 0);

  // Spacings and margins scale like geometry. Horizontal spacing 6 gives 9, vertical spacing 3
  // gives 4.5 and so 5, and margins 4, 2, 8, 10 give 6, 3, 12, 15.
  ScaleToScreenDpi(&window, 96, TScreenDpi{144, 144});
  EXPECT_EQ(grid->horizontalSpacing(), 9);
  EXPECT_EQ(grid->verticalSpacing(), 5);
  EXPECT_EQ(grid->contentsMargins(), QMargins(6, 3, 12, 15));
  EXPECT_EQ(row->spacing(), 8);            // 7.5, across: horizontal DPI
  EXPECT_EQ(columnLayout->spacing(), 11);  // 10.5, in the child's own layout
}

TEST(Nudge, CtrlArrowsMoveThePointerOnePixel) {
  // The key codes stand for the arrows, as the expected moves show: 37 left, 38 up, 39 right, 40
  // down.
  test::TFakeSampler sampler(QImage(100, 100, QImage::Format_RGB32));
  const struct {
    int key;
    TShiftState shift;
    QPoint expected;
    bool moved;
  } cases[] = {
      {39, ssCtrl, {51, 50}, true},
      {39, ssCtrl | ssShift, {51, 50}, true},
      {39, ssCtrl | ssAlt | ssMeta, {51, 50}, true},
      {37, ssCtrl, {49, 50}, true},
      {38, ssCtrl, {50, 49}, true},
      {40, ssCtrl, {50, 51}, true},
      {39, 0, {50, 50}, false},
      {39, ssShift, {50, 50}, false},
      {0x41, ssCtrl, {50, 50}, false},
  };
  // Ctrl is required and any further modifiers are allowed. Without Ctrl, or for any other key,
  // NudgeCursor returns false and the pointer stays put.
  for (const auto &c : cases) {
    // Each case starts from (50, 50), because a move would otherwise carry over to the next case.
    sampler.SetCursorPos({50, 50});
    EXPECT_EQ(NudgeCursor(sampler, c.key, c.shift), c.moved) << c.key << "/" << c.shift;
    EXPECT_EQ(sampler.CursorPos(), c.expected) << c.key << "/" << c.shift;
  }
}

}  // namespace
}  // namespace huevane
