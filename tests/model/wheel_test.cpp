/*
 * Checks the colour-wheel segments built from one colour on the RGB and RYB wheels, the neutral
 * test, and the mapping between RGB and RYB hue. Segment 0 is the colour itself, and the rest step
 * evenly around the chosen circle. So index count / 2 is the opposite hue and count / 3 is a triad
 * point.
 */
#include "model/wheel.h"

#include <gtest/gtest.h>

using namespace huevane;

namespace {

constexpr TColor Rgb(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }
TColorBytes Bytes(TColor c) { return ColorToBytes(c); }

}  // namespace

TEST(Wheel, SixSegmentsOfRed) {
  const TColor red = Rgb(255, 0, 0);
  EXPECT_EQ(
      WheelSegmentColors(Bytes(red), 6, wkRGB),
      (std::vector<TColor>{red, Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 255, 255), Rgb(0, 0, 255), Rgb(255, 0, 255)}));
  // On the RYB wheel orange sits between red and yellow, so yellow moves from the second segment
  // to the third.
  EXPECT_EQ(
      WheelSegmentColors(Bytes(red), 6, wkRYB),
      (std::vector<TColor>{red, Rgb(255, 128, 0), Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 0, 255)}));
}

// The RGB triad segments are channel rotations, not HSV round trips.
TEST(Wheel, RgbTriadIsTheChannelRotation) {
  for (int count : {6, 18, 36, 54}) {
    const auto segments = WheelSegmentColors(Bytes(Rgb(200, 100, 50)), count, wkRGB);
    ASSERT_EQ(segments.size(), std::size_t(count));
    EXPECT_EQ(segments[0], Rgb(200, 100, 50));
    EXPECT_EQ(segments[count / 3], Rgb(50, 200, 100)) << count;
    EXPECT_EQ(segments[2 * count / 3], Rgb(100, 50, 200)) << count;
    // Hue 20 + 180 = 200 with the colour's saturation 75 and value 78, mixed back through HSV.
    EXPECT_EQ(segments[count / 2], Rgb(50, 149, 199)) << count;  // HSV (200, 75, 78)
  }
  // On the RYB wheel the triad is computed like the other segments.
  const auto ryb = WheelSegmentColors(Bytes(Rgb(200, 100, 50)), 6, wkRYB);
  EXPECT_NE(ryb[2], Rgb(50, 200, 100));
}

TEST(Wheel, SaturationRoundingToZeroGivesNeutralSegments) {
  // Saturation 1 / 255 rounds to 0 %, so segments mixed through HSV come out white at value 100.
  // The triad rotations at indexes 2 and 4 keep the exact channels.
  const auto segments = WheelSegmentColors(Bytes(Rgb(254, 254, 255)), 6, wkRGB);
  const TColor white = Rgb(255, 255, 255);
  EXPECT_EQ(segments,
            (std::vector<TColor>{Rgb(254, 254, 255), white, Rgb(255, 254, 254), white, Rgb(254, 255, 254), white}));
  for (TColor c : WheelSegmentColors(Bytes(Rgb(254, 254, 255)), 18, wkRYB)) {
    if (c != Rgb(254, 254, 255)) {
      EXPECT_EQ(c, white);
    }
  }
}

TEST(Wheel, NeutralColoursAndCounts) {
  EXPECT_TRUE(IsNeutralColor(Bytes(Rgb(0, 0, 0))));
  EXPECT_TRUE(IsNeutralColor(Bytes(Rgb(128, 128, 128))));
  EXPECT_TRUE(IsNeutralColor(Bytes(clNoColor)));
  // Neutral needs equal bytes, so one level apart is enough to count as coloured.
  EXPECT_FALSE(IsNeutralColor(Bytes(Rgb(254, 254, 255))));
  EXPECT_TRUE(WheelSegmentColors(Bytes(Rgb(255, 0, 0)), 0, wkRGB).empty());
  EXPECT_EQ(WheelSegmentColors(Bytes(Rgb(255, 0, 0)), 54, wkRYB).size(), 54u);
}

TEST(Wheel, HueMappings) {
  const struct {
    double rgb, ryb;
  } cases[] = {{0, 0}, {30, 60}, {60, 120}, {90, 150}, {120, 180}, {180, 210}, {240, 240}, {300, 300}, {360, 360}};
  for (const auto &c : cases) {
    EXPECT_DOUBLE_EQ(RgbHueToRyb(c.rgb), c.ryb) << c.rgb;
    EXPECT_DOUBLE_EQ(RybHueToRgb(c.ryb), c.rgb) << c.ryb;
  }
  for (int h = 0; h <= 360; ++h) EXPECT_NEAR(RybHueToRgb(RgbHueToRyb(h)), h, 1e-12) << h;
}

// The segments step around the RYB circle: red's bottom segment is green.
TEST(Wheel, RybComplementOfRedIsGreen) {
  for (int count : {6, 18, 36, 54}) {
    EXPECT_EQ(WheelSegmentColors(Bytes(Rgb(255, 0, 0)), count, wkRYB)[count / 2], Rgb(0, 255, 0)) << count;
  }
}
