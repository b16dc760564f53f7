/*
 * Tests the colour-space conversions against worked tables and against exact rational arithmetic
 * from exact.h. RoundHalfEven is pinned first, since byte and whole-number results round exact
 * halves to even. Each RGB-to-HSV, HSL, HSL255, HSL240 and CMYK result is checked for a set of
 * colours. Exhaustive loops then compare RGBToHSV, the HSL byte scales, HSVToRGB and HSLToRGB with
 * fractions computed in integers. The remaining tests cover HueToChannel's pieces, the near-black
 * CMYK threshold, ContrastColor's comparisons and clNoColor treated as white.
 */
#include "model/colormodel.h"
#include "tests/model/exact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace huevane;
using huevane::exact::AgreesWithExact;
using huevane::exact::Fraction;
using huevane::exact::RoundExact;

namespace {

// Narrowing casts to bytes; every caller passes values in 0..255.
TColorBytes Rgb(int r, int g, int b) { return MakeColorBytes(std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)); }

// Scales by 100 and rounds with llround (halves away from zero), so fractional inks compare as
// whole percents.
long long R100(double x) { return std::llround(x * 100); }

// Cyan, magenta, yellow and black x 100, rounded.
using Inks = std::array<long long, 4>;
Inks R100(const TCMYK &cmyk) { return {R100(cmyk.cyan), R100(cmyk.magenta), R100(cmyk.yellow), R100(cmyk.black)}; }

}  // namespace

TEST(Round, HalvesGoToEven) {
  const struct {
    long double x;
    std::int64_t expected;
  } cases[] = {{0.5L, 0},   {1.5L, 2},       {2.5L, 2},      {127.5L, 128},     {254.5L, 254},
               {-0.5L, 0},  {-1.5L, -2},     {-2.5L, -2},    {0.49999L, 0},     {-1e-30L, 0},
               {76.5L, 76}, {76.50001L, 77}, {359.76L, 360}, {1e30L, INT64_MAX}};
  // Exact halves go to the even neighbour for both signs, values a hair off a half round normally,
  // and 1e30 saturates to INT64_MAX.
  for (const auto &c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expected) << double(c.x);
}

// The table of worked colours: every conversion at once.
TEST(Conversions, WorkedColours) {
  // hslHue, hslSaturation and hslLightness are the unrounded RGBToHSL results to three decimals.
  // For example, grey 128 gives 128/255 = 0.502, and 255,0,1 gives hue 360 - 60/255 = 359.765.
  // That hue rounds to 360 in HSV, 255 on the 0..255 scale and 240 on the 0..240 scale, rather
  // than wrapping to 0.
  const struct {
    TColorBytes rgb;
    THSV hsv;
    double hslHue, hslSaturation, hslLightness;
    THSLBytes hsl255, hsl240;
    Inks cmyk;
  } cases[] = {
      {Rgb(255, 0, 0), {0, 100, 100}, 0, 1, 0.5, {0, 255, 128}, {0, 240, 120}, {0, 100, 100, 0}},
      {Rgb(0, 255, 0), {120, 100, 100}, 120, 1, 0.5, {85, 255, 128}, {80, 240, 120}, {100, 0, 100, 0}},
      {Rgb(0, 0, 255), {240, 100, 100}, 240, 1, 0.5, {170, 255, 128}, {160, 240, 120}, {100, 100, 0, 0}},
      {Rgb(255, 255, 255), {0, 0, 100}, 0, 0, 1, {0, 0, 255}, {0, 0, 240}, {0, 0, 0, 0}},
      {Rgb(0, 0, 0), {0, 0, 0}, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0, 100}},
      {Rgb(128, 128, 128), {0, 0, 50}, 0, 0, 0.502, {0, 0, 128}, {0, 0, 120}, {0, 0, 0, 50}},
      {Rgb(200, 100, 50), {20, 75, 78}, 20, 0.6, 0.490, {14, 153, 125}, {13, 144, 118}, {0, 50, 75, 22}},
      {Rgb(255, 128, 0), {30, 100, 100}, 30.118, 1, 0.5, {21, 255, 128}, {20, 240, 120}, {0, 50, 100, 0}},
      {Rgb(255, 0, 1), {360, 100, 100}, 359.765, 1, 0.5, {255, 255, 128}, {240, 240, 120}, {0, 100, 100, 0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.rgb.red) << ", " << int(c.rgb.green) << ", " << int(c.rgb.blue));
    EXPECT_EQ(RGBToHSV(c.rgb), c.hsv);
    const THSL hsl = RGBToHSL(c.rgb);
    EXPECT_NEAR(hsl.hue, c.hslHue, 0.0005);
    EXPECT_NEAR(hsl.saturation, c.hslSaturation, 0.0005);
    EXPECT_NEAR(hsl.lightness, c.hslLightness, 0.0005);
    EXPECT_EQ(RGBToHSL255(c.rgb), c.hsl255);
    EXPECT_EQ(RGBToHSL240(c.rgb), c.hsl240);
    // For 200,100,50 the inks match cyan 1 - 200/200 = 0, magenta 1 - 100/200 = 0.5, yellow 1 -
    // 50/200 = 0.75 and black 1 - 200/255 = 0.216, giving 22 after R100.
    EXPECT_EQ(R100(RGBToCMYK(c.rgb)), c.cmyk);
  }
}

// Each case lands exactly on a half, so only half-to-even rounding gives these results: 0.5 to 0,
// 1.5 to 2, 57.5 to 58 and 54.5 to 54.
TEST(Conversions, HalvesRoundToEven) {
  EXPECT_EQ(RGBToHSL255(Rgb(1, 0, 0)).lightness, 0);                     // L = 0.5
  EXPECT_EQ(RGBToHSL255(Rgb(3, 0, 0)).lightness, 2);                     // L = 1.5
  EXPECT_EQ(RGBToHSL255(Rgb(255, 254, 254)), (THSLBytes{0, 128, 254}));  // S 127.5, L 254.5
  EXPECT_EQ(RGBToHSV(Rgb(40, 17, 17)), (THSV{0, 58, 16}));               // S = 57.5
  EXPECT_EQ(RGBToHSV(Rgb(200, 91, 91)), (THSV{0, 54, 78}));              // S = 54.5
}

// The hue, saturation and value of RGBToHSV are the exact rational values
// rounded half to even, for every colour.
TEST(Conversions, RGBToHSVIsExactForEveryColour) {
  // Covers all 16.7 million colours. The reference is built from integer fractions, so no
  // floating-point error enters the expected values.
  for (int r = 0; r < 256; ++r) {
    for (int g = 0; g < 256; ++g) {
      for (int b = 0; b < 256; ++b) {
        const int max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
        std::int64_t hue = 0, saturation = 0;
        if (d != 0) {
          std::int64_t num;
          if (max == r) {
            // Ties for the greatest channel go to red first, then green. For 255,0,1: num = -60 +
            // 360 * 255 = 91740, and 91740 / 255 = 359.76, which rounds to 360.
            num = 60 * (g - b) + (g < b ? 360 * d : 0);
          } else if (max == g) {
            num = 60 * (b - r) + 120 * d;
          } else {
            num = 60 * (r - g) + 240 * d;
          }
          // Hue is num/d, saturation 100 d / max and value 100 max / 255, each rounded half to
          // even by RoundExact.
          hue = RoundExact({num, d});
          saturation = RoundExact({100 * d, max});
        }
        const THSV expected{double(hue), double(saturation), double(RoundExact({100 * max, 255}))};
        const THSV got = RGBToHSV(Rgb(r, g, b));
        // FAIL ends the test at the first mismatching colour instead of reporting millions of
        // failures.
        if (got != expected) {
          FAIL() << r << ", " << g << ", " << b << " gives " << got.hue << ", " << got.saturation << ", " << got.value
                 << " instead of " << expected.hue << ", " << expected.saturation << ", " << expected.value;
        }
      }
    }
  }
}

// The byte scales of HSL against exact arithmetic (halves may go either way,
// the worked cases above pin those).
TEST(Conversions, HSLBytesAgreeWithExactArithmetic) {
  for (int r = 0; r < 256; ++r) {
    for (int g = 0; g < 256; ++g) {
      // Blue advances by 3, so a third of the blue values are sampled while red and green cover
      // every value.
      for (int b = 0; b < 256; b += 3) {
        const int max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
        Fraction sextant{0, 1}, saturation{0, 1};
        if (d != 0) {
          // Lightness below 128 means max + min < 256.
          saturation = {255 * d, max + min < 256 ? max + min : 511 - max - min};
          if (max == r) {
            sextant = {g - b, d};
          } else if (max == g) {
            sextant = {b - r + 2 * d, d};
          } else {
            sextant = {r - g + 4 * d, d};
          }
        }
        // On 0..255 one sextant unit is 255/6 = 85/2 of hue, with 255 added when the sextant is
        // negative. On 0..240 a unit is 40, with 240 added.
        const Fraction hue255{85 * sextant.num + (sextant.num < 0 ? 510 * sextant.den : 0), 2 * sextant.den};
        const Fraction hue240{40 * sextant.num + (sextant.num < 0 ? 240 * sextant.den : 0), sextant.den};
        const THSLBytes got255 = RGBToHSL255(Rgb(r, g, b));
        const THSLBytes got240 = RGBToHSL240(Rgb(r, g, b));
        // Lightness is (max + min)/2 on the 0..255 scale. The 0..240 saturation and lightness are
        // the 0..255 fractions scaled by 240/255.
        const bool ok = AgreesWithExact(got255.hue, hue255) && AgreesWithExact(got255.saturation, saturation) &&
                        AgreesWithExact(got255.lightness, {max + min, 2}) && AgreesWithExact(got240.hue, hue240) &&
                        AgreesWithExact(got240.saturation, {saturation.num * 240, saturation.den * 255}) &&
                        AgreesWithExact(got240.lightness, {(max + min) * 240, 2 * 255});
        if (!ok) FAIL() << r << ", " << g << ", " << b;
      }
    }
  }
}

TEST(Conversions, HSVToRGBWorkedValues) {
  const struct {
    THSV hsv;
    TColorBytes expected;
  } cases[] = {
      {{20, 75, 78}, Rgb(199, 99, 50)},   // (200, 100, 50) does not survive whole HSV numbers
      {{0, 25, 40}, Rgb(102, 77, 77)},    // 255 * 0.3 sits at 76.5; the steps put it above
      {{360, 50, 50}, Rgb(128, 64, 64)},  // 360 is the same as 0
      {{0, 50, 50}, Rgb(128, 64, 64)},   {{0, 0, 50}, Rgb(128, 128, 128)},  // no saturation: grey of Round(255 v)
      {{120, 100, 100}, Rgb(0, 255, 0)}, {{300, 100, 100}, Rgb(255, 0, 255)},
      {{-60, 100, 100}, Rgb(255, 0, 0)},  // a sector outside 0..5 reads as sector 0
  };
  for (const auto &c : cases) {
    EXPECT_EQ(HSVToRGB(c.hsv), c.expected) << c.hsv.hue << ", " << c.hsv.saturation << ", " << c.hsv.value;
  }
}

TEST(Conversions, HSLToRGBWorkedValues) {
  const struct {
    double h, s, l;
    TColorBytes expected;
  } cases[] = {
      {20, 60, 49, Rgb(200, 100, 50)},
      {120, 100, 25, Rgb(0, 128, 0)},
      {360, 100, 50, Rgb(255, 0, 0)},
      {0, 100, 50, Rgb(255, 0, 0)},
      {0, 0, 50, Rgb(128, 128, 128)},
      {0, 0, 30, Rgb(76, 76, 76)},  // grey: Round(255 l)
      {0, 50, 20, Rgb(77, 25, 25)},
      // The steps give one level more in blue for 360 than for 0 here: the
      // exact value is a half, and h - 1/3 lands just below 2/3.
      {360, 50, 20, Rgb(77, 25, 26)},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(HSLToRGB(c.h, c.s, c.l), c.expected) << c.h << ", " << c.s << ", " << c.l;
  }
}

// Every whole slider position of the HSV and HSL editors against exact rational
// arithmetic.
TEST(Conversions, WholePositionsAgreeWithExactArithmetic) {
  for (int h = 0; h <= 360; ++h) {
    // h runs through 360 inclusive. h / 60 % 6 maps 360 back to sector 0, with f = 0.
    const int sector = h / 60 % 6;
    const std::int64_t f = h - 60 * (h / 60);  // f = this / 60
    for (int s = 0; s <= 100; ++s) {
      for (int v = 0; v <= 100; ++v) {
        // HSV: channels x 255 over a denominator of 60 * 100 * 100.
        const std::int64_t den = 600000;
        const std::int64_t vv = 255 * v * 6000;
        const std::int64_t p = 255 * (100 - s) * v * 60;
        const std::int64_t q = 255 * (6000 - f * s) * v;
        const std::int64_t t = 255 * (6000 - (60 - f) * s) * v;
        // Rows are the six sectors and columns are red, green and blue: sector 0 is (V, T, P),
        // sector 1 is (Q, V, P), and so on round the wheel.
        const std::int64_t channels[6][3] = {{vv, t, p}, {q, vv, p}, {p, vv, t}, {p, q, vv}, {t, p, vv}, {vv, p, q}};
        // With no saturation all three channels are the grey 255 v/100.
        const std::int64_t *e = s == 0 ? nullptr : channels[sector];
        const TColorBytes got = HSVToRGB({double(h), double(s), double(v)});
        const std::int64_t grey = 255 * v * 6000;
        const bool hsvOk = AgreesWithExact(got.red, {e ? e[0] : grey, den}) &&
                           AgreesWithExact(got.green, {e ? e[1] : grey, den}) &&
                           AgreesWithExact(got.blue, {e ? e[2] : grey, den});
        // FAIL stops at the first mismatch; the HSL check for that position is then not reached.
        if (!hsvOk) FAIL() << "HSVToRGB " << h << ", " << s << ", " << v;

        // HSL with l = v: q and p over 10000, channels over 10000 * 60.
        const int l = v;
        // In units of 1/10000: q = l(1 + s) when l < 50, otherwise l + s - l s, and p = 2l - q.
        const std::int64_t qn = 2 * l < 100 ? l * (100 + s) : 100 * l + 100 * s - l * s;
        const std::int64_t pn = 200 * l - qn;
        // The channel rises from p to q over 0..60 degrees, holds q to 180, falls back by 240 and
        // then holds p. For example, w = 30 gives the midpoint 255(p + q)/2.
        const auto channel = [&](int turn) {  // turn: the hue position in degrees, 0..360
          const std::int64_t w = turn < 60 ? turn : turn < 180 ? 60 : turn < 240 ? 240 - turn : 0;
          return Fraction{255 * (pn * 60 + (qn - pn) * w), 600000};
        };
        // Red reads the hue 120 degrees ahead and blue 240 ahead, both wrapped below 360. Green
        // reads h itself.
        const int turns[3] = {(h + 120) % 360, h == 360 ? 360 : h, (h + 240) % 360};
        const TColorBytes hsl = HSLToRGB(h, s, l);
        const bool hslOk = AgreesWithExact(hsl.red, channel(turns[0])) &&
                           AgreesWithExact(hsl.green, channel(turns[1])) &&
                           AgreesWithExact(hsl.blue, channel(turns[2]));
        if (!hslOk) FAIL() << "HSLToRGB " << h << ", " << s << ", " << l;
      }
    }
  }
}

TEST(Conversions, HueToChannelPieces) {
  // q = 0.8, p = 0.2: rising, flat at q, falling, flat at p; t wraps into 0..1.
  EXPECT_DOUBLE_EQ(HueToChannel(0, 0.8, 0.2), 0.2);
  // 1/12 is halfway up the rise over 0..1/6, and 7/12 halfway down over 1/2..2/3, so both give
  // 0.5. -11/12 wraps to 1/12 and 1.25 to 0.25.
  EXPECT_NEAR(HueToChannel(1.0 / 12, 0.8, 0.2), 0.5, 1e-15);
  EXPECT_DOUBLE_EQ(HueToChannel(0.25, 0.8, 0.2), 0.8);
  EXPECT_NEAR(HueToChannel(7.0 / 12, 0.8, 0.2), 0.5, 1e-15);
  EXPECT_DOUBLE_EQ(HueToChannel(0.9, 0.8, 0.2), 0.2);
  EXPECT_NEAR(HueToChannel(-11.0 / 12, 0.8, 0.2), 0.5, 1e-15);
  EXPECT_DOUBLE_EQ(HueToChannel(1.25, 0.8, 0.2), 0.8);
}

// Black is 1 - max/255 here: 2/255 and 3/255 both round to 99 (99.2 and 98.8). For 1,2,3 the inks
// are 1 - 1/3 = 67, 1 - 2/3 = 33 and 0.
TEST(Conversions, CMYKBlackThreshold) {
  const struct {
    TColorBytes rgb;
    Inks expected;
  } cases[] = {
      {Rgb(2, 1, 0), {0, 0, 0, 99}},      // greatest byte 2: black ink only
      {Rgb(3, 0, 0), {0, 100, 100, 99}},  // from 3 on the inks are computed
      {Rgb(1, 2, 3), {67, 33, 0, 99}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(R100(RGBToCMYK(c.rgb)), c.expected)
        << int(c.rgb.red) << ", " << int(c.rgb.green) << ", " << int(c.rgb.blue);
  }
}

// The cases show that green above 100, or red or blue above 200, gives black. Channels exactly at
// 100 and 200 give white.
TEST(Conversions, ContrastColorComparisonsAreStrict) {
  EXPECT_EQ(ContrastColor(Rgb(0, 101, 0)), clBlack);
  EXPECT_EQ(ContrastColor(Rgb(201, 0, 0)), clBlack);
  EXPECT_EQ(ContrastColor(Rgb(0, 0, 201)), clBlack);
  EXPECT_EQ(ContrastColor(Rgb(200, 100, 200)), clWhite);
  EXPECT_EQ(ContrastColor(Rgb(100, 100, 100)), clWhite);
}

TEST(Conversions, NoColourConvertsLikeWhite) {
  // clNoColor splits into white bytes, so its HSV and HSL255 values are white's too.
  const TColorBytes bytes = ColorToBytes(clNoColor);
  EXPECT_EQ(bytes, Rgb(255, 255, 255));
  EXPECT_EQ(RGBToHSV(bytes), (THSV{0, 0, 100}));
  EXPECT_EQ(RGBToHSL255(bytes), (THSLBytes{0, 0, 255}));
}
