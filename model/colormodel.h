#pragma once
// Colour values and their conversions: pure functions on small value records.
//
// Arithmetic convention shared by every conversion: reals are doubles; each
// step of a computation is carried out in 80-bit extended precision (long double
// on x86-64) and then rounded to a double. Rounding to whole numbers is to the
// nearest, halves to even. The results are only reproducible with that
// arithmetic, so none of this may be built with -ffast-math or FP contraction.

#include <cstdint>

namespace huevane {

// 0x00BBGGRR; red in the low byte.
using TColor = std::uint32_t;

// The current colour before any colour has been set; splits like white.
inline constexpr TColor clNoColor = 0x1FFFFFFF;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

struct TColorBytes {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const TColorBytes &, const TColorBytes &) = default;
};

// Hue in degrees, saturation and value in percent.
struct THSV {
  double hue = 0;
  double saturation = 0;
  double value = 0;
  friend bool operator==(const THSV &, const THSV &) = default;
};

// Hue in degrees (0 <= hue < 360), saturation and lightness as fractions 0..1.
struct THSL {
  double hue = 0;
  double saturation = 0;
  double lightness = 0;
  friend bool operator==(const THSL &, const THSL &) = default;
};

// Hue, saturation and lightness on a byte scale (0..255 or 0..240).
struct THSLBytes {
  std::uint8_t hue = 0;
  std::uint8_t saturation = 0;
  std::uint8_t lightness = 0;
  friend bool operator==(const THSLBytes &, const THSLBytes &) = default;
};

// Ink fractions 0..1.
struct TCMYK {
  double cyan = 0;
  double magenta = 0;
  double yellow = 0;
  double black = 0;
  friend bool operator==(const TCMYK &, const TCMYK &) = default;
};

TColorBytes ColorToBytes(TColor color);
TColorBytes MakeColorBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
TColor BytesToColor(TColorBytes bytes);

// Nearest integer, halves to even (0.5 -> 0, 1.5 -> 2). Works on the extended
// value, so callers round an expression before it is narrowed to a double.
// NaN gives 0; values beyond the 64-bit range saturate.
std::int64_t RoundHalfEven(long double x);

// Whole numbers: hue 0..360 (a hue just below 360 rounds to 360), saturation
// and value 0..100.
THSV RGBToHSV(TColorBytes bytes);
TColorBytes HSVToRGB(THSV hsv);

THSL RGBToHSL(TColorBytes bytes);
// Takes hue in degrees and saturation and lightness in percent (not fractions).
TColorBytes HSLToRGB(double hue, double saturation, double lightness);
// One channel (0..1) of HSLToRGB for the hue position t (one turn = 1).
double HueToChannel(double t, double q, double p);

THSLBytes RGBToHSL255(TColorBytes bytes);
THSLBytes RGBToHSL240(TColorBytes bytes);

// Colours whose greatest byte is 0, 1 or 2 are pure black ink.
TCMYK RGBToCMYK(TColorBytes bytes);

// Black or white, whichever reads better on a background of this colour.
TColor ContrastColor(TColorBytes bytes);

}  // namespace huevane
