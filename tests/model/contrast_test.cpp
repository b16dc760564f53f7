// The WCAG 2 contrast ratio against the figures published for it (WCAG's own black
// on white, and the greys and pure colours the WebAIM checker gives).

#include "model/contrast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace huevane;

namespace {

constexpr TColor Rgb(int r, int g, int b) { return TColor(r | g << 8 | b << 16); }

}  // namespace

TEST(Contrast, PublishedRatios) {
  const struct {
    TColor fore, back;
    double ratio;  // to two decimals
    const char *text;
  } cases[] = {
      {clBlack, clWhite, 21.00, "21"},
      {Rgb(0x77, 0x77, 0x77), clWhite, 4.48, "4.48"},
      {Rgb(0x76, 0x76, 0x76), clWhite, 4.54, "4.54"},
      {Rgb(0x59, 0x59, 0x59), clWhite, 7.00, "7"},
      {Rgb(0x94, 0x94, 0x94), clWhite, 3.03, "3.03"},
      {Rgb(0x95, 0x95, 0x95), clWhite, 3.00, "2.99"},  // 2.995 misses 3: not written "3"
      {Rgb(255, 0, 0), clWhite, 4.00, "4"},
      {Rgb(0, 0, 255), clWhite, 8.59, "8.59"},
      {Rgb(0, 128, 0), clWhite, 5.14, "5.14"},
      {clWhite, clWhite, 1.00, "1"},
  };
  for (const auto &c : cases) {
    const double ratio = ContrastRatio(c.fore, c.back);
    EXPECT_NEAR(ratio, c.ratio, 0.005) << std::hex << c.fore << " on " << c.back;
    EXPECT_EQ(ContrastRatio(c.back, c.fore), ratio) << "the order of the colours does not matter";
    EXPECT_EQ(FormatContrastRatio(ratio), c.text) << std::hex << c.fore;
  }
  EXPECT_EQ(RelativeLuminance(clBlack), 0.0);
  EXPECT_NEAR(RelativeLuminance(clWhite), 1.0, 1e-12);
  // "no colour" splits like white
  EXPECT_EQ(RelativeLuminance(clNoColor), RelativeLuminance(clWhite));
}

TEST(Contrast, VerdictUsesTheUnroundedRatio) {
  const struct {
    TColor fore;
    TContrastVerdict verdict;  // normal AA, normal AAA, large AA, large AAA
  } cases[] = {
      {clBlack, {true, true, true, true}},
      {Rgb(0x59, 0x59, 0x59), {true, true, true, true}},      // 7.005
      {Rgb(0x5A, 0x5A, 0x5A), {true, false, true, true}},     // 6.90
      {Rgb(0x76, 0x76, 0x76), {true, false, true, true}},     // 4.54
      {Rgb(0x77, 0x77, 0x77), {false, false, true, false}},   // 4.478
      {Rgb(0x94, 0x94, 0x94), {false, false, true, false}},   // 3.03
      {Rgb(0x95, 0x95, 0x95), {false, false, false, false}},  // 2.995
  };
  for (const auto &c : cases) {
    EXPECT_EQ(JudgeContrast(ContrastRatio(c.fore, clWhite)), c.verdict) << std::hex << c.fore;
  }
}

// The text beside a verdict never rounds up to the threshold the ratio misses.
TEST(Contrast, TextNeverRoundsUpToAMissedThreshold) {
  const struct {
    double ratio;
    const char *text;
  } cases[] = {
      {2.9953, "2.99"}, {2.999999, "2.99"}, {3.0, "3"},           {3.004, "3"}, {4.4951, "4.49"},
      {4.4999, "4.49"}, {4.5, "4.5"},       {6.996, "6.99"},      {7.0, "7"},   {7.004, "7"},
      {1.014, "1.01"},  {12.346, "12.35"},  {20.999999999, "21"},
  };
  for (const auto &c : cases) EXPECT_EQ(FormatContrastRatio(c.ratio), c.text) << c.ratio;
  EXPECT_EQ(FormatContrastRatio(4.48, ","), "4,48");
  EXPECT_EQ(FormatContrastRatio(std::numeric_limits<double>::quiet_NaN()), "0");
}
