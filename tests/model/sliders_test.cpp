/*
 * Checks the conversion between a colour and its three slider positions in RGB, HSV and HSL, and
 * back again, with the rounding each mode gives. Positions are whole numbers, so an HSV round trip
 * can lose a level per channel, while HSL gives this colour back exactly.
 */
#include "model/sliders.h"

#include <gtest/gtest.h>

using namespace huevane;

namespace {

constexpr TColor Rgb(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

}  // namespace

TEST(Sliders, PositionsAndMixBack) {
  const TColor c = Rgb(200, 100, 50);
  EXPECT_EQ(SliderPositions(mmRGB, c), (TSliderTriple{200, 100, 50}));
  // Hue is (100 - 50) / 150 × 60 = 20, saturation 150 / 200 = 75 % and value 200 / 255 = 78 %.
  EXPECT_EQ(SliderPositions(mmHSV, c), (TSliderTriple{20, 75, 78}));
  EXPECT_EQ(SliderPositions(mmHSL, c), (TSliderTriple{20, 60, 49}));
  EXPECT_EQ(MixSliderColor(mmRGB, 200, 100, 50), c);
  EXPECT_EQ(MixSliderColor(mmHSV, 20, 75, 78), Rgb(199, 99, 50));
  EXPECT_EQ(MixSliderColor(mmHSL, 20, 60, 49), c);
  EXPECT_EQ(SliderPositions(mmHSV, Rgb(200, 150, 50)), (TSliderTriple{40, 75, 78}));
  EXPECT_EQ(MixSliderColor(mmHSV, 40, 75, 78), Rgb(199, 149, 50));
  // Positions meant for RGB are read as HSV: hue 200, saturation 100 and value 50 give blue 128
  // and green 128 × (1 - 20/60) = 85.
  EXPECT_EQ(MixSliderColor(mmHSV, 200, 100, 50), Rgb(0, 85, 128));  // mid mode switch
  EXPECT_EQ(SliderPositions(mmHSV, clNoColor), (TSliderTriple{0, 0, 100}));
  EXPECT_EQ(SliderMaxima(mmRGB), (TSliderTriple{255, 255, 255}));
  EXPECT_EQ(SliderMaxima(mmHSL), (TSliderTriple{360, 100, 100}));
}

// A hue of 360 mixes the same colour as 0 in HSV; in HSL the arithmetic gives
// one level more in one channel at exactly six (S, L) positions.
TEST(Sliders, HueOf360) {
  int hslDifferences = 0;
  for (int s = 0; s <= 100; ++s) {
    for (int v = 0; v <= 100; ++v) {
      EXPECT_EQ(MixSliderColor(mmHSV, 360, s, v), MixSliderColor(mmHSV, 0, s, v)) << s << ", " << v;
      const TColor at0 = MixSliderColor(mmHSL, 0, s, v), at360 = MixSliderColor(mmHSL, 360, s, v);
      if (at0 != at360) {
        ++hslDifferences;
        const TColorBytes a = ColorToBytes(at0), b = ColorToBytes(at360);
        EXPECT_EQ(std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue), 1);
      }
    }
  }
  // Each of the six differing pairs is one level apart in one channel; for example, lightness 20
  // at saturation 50 gives blue 25 against 26.
  EXPECT_EQ(hslDifferences, 6);
  EXPECT_EQ(MixSliderColor(mmHSL, 0, 50, 20), Rgb(77, 25, 25));
  EXPECT_EQ(MixSliderColor(mmHSL, 360, 50, 20), Rgb(77, 25, 26));
}

TEST(Sliders, RgbTakesLowBytes) { EXPECT_EQ(MixSliderColor(mmRGB, 256 + 1, 2, 3), Rgb(1, 2, 3)); }
