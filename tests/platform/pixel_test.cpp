// The sampler's arithmetic and the screen read, against a screen made in memory.
#include "platform/pixelblock.h"
#include "platform/pixelformat.h"
#include "tests/support/fakesampler.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

namespace huevane {
namespace {

constexpr TColor kWhite = 0xFFFFFF;

// A 40 × 30 screen that records each read it is asked for.
class TRecordingScreen : public TScreenSource {
public:
  TRecordingScreen() : Pixels(40 * 30, 0) {}
  TRect Bounds() override { return {0, 0, 40, 30}; }
  bool ReadInside(const TRect &rect, TColor *out) override {
    Reads.push_back(rect);
    if (Fail) return false;
    for (int y = rect.Top; y < rect.Bottom; ++y)
      for (int x = rect.Left; x < rect.Right; ++x) *out++ = Pixels[y * 40 + x];
    return true;
  }
  void Set(int x, int y, TColor c) { Pixels[y * 40 + x] = c; }

  std::vector<TColor> Pixels;
  std::vector<TRect> Reads;
  bool Fail = false;
};

TEST(PixelBlock, ReadsOnlyTheOnScreenPartInOneRequest) {
  TRecordingScreen screen;
  screen.Set(39, 29, 0x123456);
  screen.Set(38, 28, 0x654321);
  // Crosses the right and bottom edges.
  const TPixelBlock block = ReadPixelBlock(screen, {37, 27, 42, 32});
  ASSERT_EQ(screen.Reads.size(), 1u);
  EXPECT_EQ(screen.Reads[0], (TRect{37, 27, 40, 30}));
  EXPECT_EQ(block.At(39, 29), 0x123456u);
  EXPECT_EQ(block.At(38, 28), 0x654321u);
  EXPECT_EQ(block.At(40, 29), kUnreadableColor);
  EXPECT_EQ(block.At(39, 30), kUnreadableColor);
  EXPECT_EQ(block.At(41, 31), kUnreadableColor);

  // Crosses the left and top edges.
  screen.Reads.clear();
  ReadPixelBlock(screen, {-2, -3, 2, 1});
  ASSERT_EQ(screen.Reads.size(), 1u);
  EXPECT_EQ(screen.Reads[0], (TRect{0, 0, 2, 1}));

  // Wholly off the screen: nothing is asked.
  screen.Reads.clear();
  const TPixelBlock off = ReadPixelBlock(screen, {40, 0, 45, 5});
  EXPECT_TRUE(screen.Reads.empty());
  EXPECT_EQ(off.At(42, 2), kUnreadableColor);
}

// A screen whose kept size (Bounds) can lag behind its real one, as one kept from the
// server's notices can.
class TKeptSizeScreen : public TRecordingScreen {
public:
  TRect Kept{0, 0, 40, 30};
  TRect Real{0, 0, 40, 30};
  int FreshAsks = 0;
  TRect Bounds() override { return Kept; }
  TRect FreshBounds() override {
    ++FreshAsks;
    return Kept = Real;
  }
  bool ReadInside(const TRect &rect, TColor *out) override {
    if (IntersectRect(rect, Real) != rect) {  // the server refuses a read past its edge
      Reads.push_back(rect);
      return false;
    }
    return TRecordingScreen::ReadInside(rect, out);
  }
};

TEST(PixelBlock, KeptScreenSizeNeverMisleads) {
  struct Case {
    const char *name;
    TRect kept, real, read;
    std::vector<TRect> reads;
    int freshAsks;
    TColor at19, at21;  // two cells of row 7; 21 lies beyond column 20
  };
  // clang-format off
  const Case cases[] = {
      {"inside both sizes: the kept one is trusted", {0, 0, 20, 30}, {0, 0, 40, 30}, {2, 5, 7, 10},
       {{2, 5, 7, 10}}, 0, kUnreadableColor, kUnreadableColor},
      {"grown since: the kept size would cut cells off", {0, 0, 20, 30}, {0, 0, 40, 30}, {18, 5, 23, 10},
       {{18, 5, 23, 10}}, 1, 0x0000CD, 0x0000AB},
      {"shrunk since: the refused read is made again", {0, 0, 40, 30}, {0, 0, 20, 30}, {18, 5, 23, 10},
       {{18, 5, 23, 10}, {18, 5, 20, 10}}, 1, 0x0000CD, kUnreadableColor},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TKeptSizeScreen screen;
    screen.Kept = c.kept;
    screen.Real = c.real;
    screen.Set(19, 7, 0x0000CD);
    screen.Set(21, 7, 0x0000AB);
    const TPixelBlock block = ReadPixelBlock(screen, c.read);
    EXPECT_EQ(screen.Reads, c.reads);
    EXPECT_EQ(screen.FreshAsks, c.freshAsks);
    EXPECT_EQ(block.At(19, 7), c.at19);
    EXPECT_EQ(block.At(21, 7), c.at21);
  }
}

TEST(PixelBlock, OneBlockGivesTheSampleAndViewOfSeparateReads) {
  QImage screenImage(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) screenImage.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
  test::TFakeSampler sampler(screenImage);
  // The 3x view's 33 × 33 source around points at a corner, an edge and inside.
  for (const auto &[x, y] : {std::pair{0, 0}, std::pair{39, 12}, std::pair{20, 15}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    const TRect source{x - 16, y - 16, x + 17, y + 17};
    const TPixelBlock block = sampler.ReadBlock(source);
    for (int area : {1, 3, 5}) {
      EXPECT_EQ(SampleFromBlock(block, x, y, area), SampleFromScreen(sampler, x, y, area)) << area;
    }
    // The 15x view's smaller source, cut from the same block.
    const TRect inner{x - 3, y - 3, x + 4, y + 4};
    QImage fromBlock(99, 99, QImage::Format_RGB32), fromScreen(99, 99, QImage::Format_RGB32);
    fromBlock.fill(Qt::magenta);
    fromScreen.fill(Qt::magenta);
    {
      QPainter a(&fromBlock), b(&fromScreen);
      DrawMagnifiedFromBlock(block, inner, {0, 0, 99, 99}, a);
      sampler.DrawMagnified(inner, {0, 0, 99, 99}, b);
    }
    EXPECT_EQ(fromBlock, fromScreen);
  }
}

TEST(PixelBlock, FailedReadIsUnreadable) {
  TRecordingScreen screen;
  screen.Fail = true;
  EXPECT_EQ(SampleFromScreen(screen, 5, 5, 1), kUnreadableColor);
  EXPECT_EQ(SampleFromScreen(screen, 5, 5, 3), kUnreadableColor);
}

TEST(PixelBlock, AveragesFollowTheRoundingRules) {
  struct Case {
    const char *name;
    std::vector<std::pair<int, TColor>> cells;  // index in the block (row-major) -> colour
    int n;
    TColor expected;
  };
  std::vector<std::pair<int, TColor>> checker;
  for (int i = 0; i < 25; ++i) checker.push_back({i, (i % 2 == 0) ? kWhite : 0});  // 13 white
  const Case cases[] = {
      {"eight black, one white", {{4, kWhite}}, 3, 0x1C1C1C},  // 255/9 = 28.33
      {"red sum 13", {{0, 13}}, 3, 0x000001},                  // 1.44
      {"red sum 14", {{8, 14}}, 3, 0x000002},                  // 1.56
      {"channels apart", {{0, 0x0D0E0D}}, 3, 0x010201},
      {"5x5 alternating", checker, 5, 0x858585},  // 3315/25 = 132.6
      {"single black pixel", {}, 1, 0},
  };
  for (const Case &c : cases) {
    TRecordingScreen screen;
    const int half = c.n / 2;
    for (const auto &[index, colour] : c.cells) screen.Set(10 - half + index % c.n, 10 - half + index / c.n, colour);
    EXPECT_EQ(SampleFromScreen(screen, 10, 10, c.n), c.expected) << c.name;
    EXPECT_EQ(screen.Reads.size(), 1u) << c.name << ": one request per sample";
  }
}

TEST(PixelBlock, AveragesLeaveOutPointsOffTheDisplay) {
  TRecordingScreen screen;  // black, with a dark red corner and a grey bottom-right corner
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) screen.Set(x, y, 0x00004C);
  screen.Set(39, 29, 0x646464);
  screen.Set(38, 28, 0x0A0A0A);
  // At (0, 0) four of the nine points are on the display, all #4C0000.
  EXPECT_EQ(SampleFromScreen(screen, 0, 0, 3), 0x00004Cu);
  EXPECT_EQ(SampleFromScreen(screen, 1, 1, 3), 0x000022u);  // 4 × 76 / 9 = 33.8: all nine on it
  // At the bottom-right corner 9 of 25 points are on: (100 + 10) / 9 = 12.2.
  EXPECT_EQ(SampleFromScreen(screen, 39, 29, 5), 0x0C0C0Cu);
  // One column in, 12 points are on: (100 + 10) / 12 = 9.2.
  EXPECT_EQ(SampleFromScreen(screen, 38, 29, 5), 0x090909u);
  // Wholly off the display, a single point or a block, is unreadable.
  EXPECT_EQ(SampleFromScreen(screen, -1, 0, 1), kUnreadableColor);
  EXPECT_EQ(SampleFromScreen(screen, 40, 29, 1), kUnreadableColor);
  EXPECT_EQ(SampleFromScreen(screen, -2, 5, 3), kUnreadableColor);
  EXPECT_EQ(SampleFromScreen(screen, 1000, 1000, 5), kUnreadableColor);
  // One point in reach is the whole mean.
  EXPECT_EQ(SampleFromScreen(screen, 41, 31, 5), 0x646464u);
  // Far out at the ends of the coordinate range, without overflow.
  EXPECT_EQ(SampleFromScreen(screen, INT32_MIN, INT32_MAX, 5), kUnreadableColor);
  EXPECT_EQ(SampleFromScreen(screen, INT32_MAX, INT32_MIN, 1), kUnreadableColor);
}

TEST(PixelBlock, UnusualAreaSizes) {
  TRecordingScreen screen;
  screen.Set(10, 10, 0x0A0B0C);
  // Below 1 reads the pixel, as 1 does.
  EXPECT_EQ(SampleFromScreen(screen, 10, 10, 0), 0x0A0B0Cu);
  EXPECT_EQ(SampleFromScreen(screen, 10, 10, -7), 0x0A0B0Cu);
  // An even size sums the 3 × 3 block and divides by 4, keeping the low 8 bits:
  // 9 white points give 573.75 -> 574 -> 0x3E.
  TRecordingScreen white;
  for (TColor &p : white.Pixels) p = kWhite;
  EXPECT_EQ(SampleFromScreen(white, 10, 10, 2), 0x3E3E3Eu);
}

TEST(PixelFormat, DecodesEveryCommonLayout) {
  struct Case {
    const char *name;
    TPixelFormat format;
    std::vector<std::uint8_t> bytes;  // one pixel, padded row
    TColor expected;
  };
  const Case cases[] = {
      {"32 bpp LSB", {32, 32, false, 0xFF0000, 0xFF00, 0xFF}, {0x33, 0x22, 0x11, 0x00}, 0x332211},
      {"32 bpp MSB", {32, 32, true, 0xFF0000, 0xFF00, 0xFF}, {0x00, 0x11, 0x22, 0x33}, 0x332211},
      {"32 bpp BGR masks", {32, 32, false, 0xFF, 0xFF00, 0xFF0000}, {0x11, 0x22, 0x33, 0x00}, 0x332211},
      {"24 bpp LSB", {24, 32, false, 0xFF0000, 0xFF00, 0xFF}, {0x33, 0x22, 0x11, 0x00}, 0x332211},
      {"24 bpp MSB", {24, 32, true, 0xFF0000, 0xFF00, 0xFF}, {0x11, 0x22, 0x33, 0x00}, 0x332211},
      {"16 bpp 565 white", {16, 32, false, 0xF800, 0x07E0, 0x001F}, {0xFF, 0xFF, 0, 0}, 0xFFFFFF},
      {"16 bpp 565 red", {16, 32, false, 0xF800, 0x07E0, 0x001F}, {0x00, 0xF8, 0, 0}, 0x0000FF},
      {"30-bit deep colour", {32, 32, false, 0x3FF00000, 0xFFC00, 0x3FF}, {0xFF, 0x03, 0xF0, 0x3F}, 0xFF00FF},
  };
  for (const Case &c : cases) {
    TColor out = 0;
    ASSERT_TRUE(DecodeZPixmap(c.format, c.bytes.data(), c.bytes.size(), 1, 1, &out)) << c.name;
    EXPECT_EQ(out, c.expected) << c.name;
  }
  // Rows are padded: 3 pixels at 24 bpp take 12 bytes with a 32-bit pad.
  const TPixelFormat packed{24, 32, false, 0xFF0000, 0xFF00, 0xFF};
  EXPECT_EQ(RowBytes(packed, 3), 12u);
  std::vector<std::uint8_t> twoRows(24, 0);
  twoRows[12] = 0x40;  // second row, first pixel, blue
  TColor out[6];
  ASSERT_TRUE(DecodeZPixmap(packed, twoRows.data(), twoRows.size(), 3, 2, out));
  EXPECT_EQ(out[3], 0x400000u);
  EXPECT_FALSE(DecodeZPixmap(packed, twoRows.data(), 23, 3, 2, out)) << "short data";
  // 32-bit pixels take their own path: every pixel of every row, each in its place.
  const std::vector<std::uint8_t> square{0x01, 0x02, 0x03, 0, 0x04, 0x05, 0x06, 0,
                                         0x07, 0x08, 0x09, 0, 0x0A, 0x0B, 0x0C, 0};
  ASSERT_TRUE(DecodeZPixmap({32, 32, false, 0xFF0000, 0xFF00, 0xFF}, square.data(), square.size(), 2, 2, out));
  EXPECT_EQ(std::vector<TColor>(out, out + 4), (std::vector<TColor>{0x010203, 0x040506, 0x070809, 0x0A0B0C}));
  EXPECT_FALSE(DecodeZPixmap({32, 32, false, 0xFF0000, 0xFF00, 0xFF}, square.data(), 15, 2, 2, out)) << "short";
  EXPECT_FALSE(DecodeZPixmap({8, 32, false, 0xE0, 0x1C, 0x03}, twoRows.data(), 24, 1, 1, out)) << "8 bpp";
  EXPECT_FALSE(IsDecodable({32, 32, false, 0xF0F000, 0xFF00, 0xFF})) << "gap in a mask";
}

TEST(PixelBlock, MagnifiesEachPixelIntoABlock) {
  QImage screenImage(40, 40, QImage::Format_RGB32);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) screenImage.setPixel(x, y, qRgb(x * 6, y * 6, (x + y) % 256));
  test::TFakeSampler sampler(screenImage);
  QImage canvas(120, 120, QImage::Format_RGB32);
  canvas.fill(Qt::magenta);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);  // the sampler must turn it off
    // 33 × 33 from (20, 5): the right 13 columns are off the 40-pixel screen.
    sampler.DrawMagnified({20, 5, 53, 38}, {10, 10, 109, 109}, painter);
  }
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 120; ++x) {
      QRgb expected = qRgb(255, 0, 255);
      if (x >= 10 && x < 109 && y >= 10 && y < 109) {
        const int sx = 20 + (x - 10) / 3, sy = 5 + (y - 10) / 3;
        expected = sx < 40 && sy < 40 ? screenImage.pixel(sx, sy) : qRgb(0, 0, 0);
      }
      ASSERT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace huevane
