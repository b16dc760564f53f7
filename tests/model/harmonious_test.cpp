#include "model/gradient.h"
#include "model/harmonious.h"

#include <gtest/gtest.h>

using namespace huevane;

namespace {

constexpr TColor Rgb(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }
constexpr TColor kBlack = Rgb(0, 0, 0), kWhite = Rgb(255, 255, 255);

}  // namespace

TEST(HarmoniousColors, CellTables) {
  const struct {
    TColor color;
    std::array<TColor, kHarmoniousCount> cells;
  } cases[] = {
      {Rgb(200, 100, 50),
       {Rgb(66, 33, 16), Rgb(133, 66, 33), Rgb(200, 100, 50), Rgb(218, 151, 118), Rgb(236, 203, 186),
        Rgb(117, 117, 117), Rgb(27, 77, 102), Rgb(55, 155, 205), Rgb(155, 205, 230), Rgb(50, 100, 25),
        Rgb(100, 200, 50), Rgb(177, 227, 152)}},
      {Rgb(255, 0, 0),
       {Rgb(85, 0, 0), Rgb(170, 0, 0), Rgb(255, 0, 0), Rgb(255, 85, 85), Rgb(255, 170, 170), Rgb(54, 54, 54),
        Rgb(0, 127, 127), Rgb(0, 255, 255), Rgb(127, 255, 255), Rgb(0, 127, 0), Rgb(0, 255, 0), Rgb(127, 255, 127)}},
      {kBlack,
       {kBlack, kBlack, kBlack, Rgb(85, 85, 85), Rgb(170, 170, 170), kBlack, Rgb(127, 127, 127), kWhite, kWhite, kBlack,
        kBlack, Rgb(127, 127, 127)}},
      {kWhite,
       {Rgb(85, 85, 85), Rgb(170, 170, 170), kWhite, kWhite, kWhite, kWhite, kBlack, kBlack, Rgb(127, 127, 127),
        Rgb(127, 127, 127), kWhite, kWhite}},
  };
  for (const auto &c : cases) {
    const auto cells = HarmoniousColors(c.color);
    for (int i = 0; i < kHarmoniousCount; ++i) {
      EXPECT_EQ(cells[i], c.cells[i]) << std::hex << c.color << " cell " << std::dec << i;
    }
  }
}

// Cell 10 swaps two channels chosen by the dominant one.
TEST(HarmoniousColors, DominantChannel) {
  const struct {
    TColor color, exchanged;
  } cases[] = {
      {Rgb(30, 30, 200), Rgb(200, 30, 30)},  // blue: red and blue swap
      {Rgb(10, 200, 30), Rgb(10, 30, 200)},  // green: green and blue swap
      {Rgb(255, 255, 0), Rgb(255, 0, 255)},  // red = green: third rule
      {Rgb(255, 0, 255), Rgb(0, 255, 255)},  // red = blue: second rule
      {Rgb(0, 255, 255), Rgb(255, 255, 0)},  // blue = green: first rule
      {Rgb(100, 100, 100), Rgb(100, 100, 100)},
  };
  for (const auto &c : cases) EXPECT_EQ(HarmoniousColors(c.color)[10], c.exchanged) << std::hex << c.color;
}

TEST(HarmoniousColors, CellTwoKeepsTheWholeValue) {
  const auto cells = HarmoniousColors(clNoColor);
  EXPECT_EQ(cells[2], clNoColor);
  for (int i = 0; i < kHarmoniousCount; ++i) {
    if (i != 2) {
      EXPECT_EQ(cells[i] >> 24, 0u) << i;
    }
  }
  EXPECT_EQ(cells[5], kWhite);  // splits like white
}

// The grey needs extended precision: plain doubles give 254 for white.
TEST(HarmoniousColors, GreyOfPureGreys) {
  for (int v = 0; v < 256; ++v) {
    const bool oneLess = v == 55 || v == 110 || v == 115 || v == 171 || v == 179 || v == 219 || v == 220 || v == 230;
    EXPECT_EQ(GreyLevel({std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)}), oneLess ? v - 1 : v) << v;
  }
}

TEST(Gradient, ColumnsRunFromNewToOld) {
  // 373 columns from red to white: the first is red, the last one step short of white.
  EXPECT_EQ(GradientColor(Rgb(255, 0, 0), kWhite, 0, 373), Rgb(255, 0, 0));
  EXPECT_EQ(GradientColor(Rgb(255, 0, 0), kWhite, 372, 373), Rgb(255, 254, 254));
  // Falling channels truncate towards zero: 255 + (-255 * 1) / 2 = 128.
  EXPECT_EQ(GradientColor(kWhite, kBlack, 1, 2), Rgb(128, 128, 128));
  EXPECT_EQ(GradientColor(kBlack, kWhite, 1, 2), Rgb(127, 127, 127));
  EXPECT_EQ(GradientColor(Rgb(10, 20, 30), kBlack, 5, 0), Rgb(10, 20, 30));
}
