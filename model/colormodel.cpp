/*
 * Converts between the packed TColor, its byte triple, and the HSV, HSL, CMYK and 0..255 or 0..240
 * scaled HSL models. Integer results are rounded half to even by RoundHalfEven. ChannelByte turns
 * a 0..1 channel back into a byte. ScaledHsl computes the parts that the two scaled HSL forms
 * share. ContrastColor picks black or white for use against a given colour.
 */
#include "model/colormodel.h"

#include "model/extended.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace huevane {

using detail::Ext;
using detail::Step;

namespace {

// Round(255 * channel), low 8 bits.
std::uint8_t ChannelByte(double channel) { return static_cast<std::uint8_t>(RoundHalfEven(Ext(channel) * 255) & 0xFF); }

std::uint8_t LowByte(std::int64_t n) { return static_cast<std::uint8_t>(n & 0xFF); }

}  // namespace

TColorBytes ColorToBytes(TColor color) {
  // TColor keeps red in bits 0-7, green in 8-15 and blue in 16-23, and the casts drop anything
  // higher; e.g. 0x0080FF gives red 255, green 128, blue 0.
  return {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
          static_cast<std::uint8_t>(color >> 16)};
}

TColorBytes MakeColorBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { return {red, green, blue}; }

TColor BytesToColor(TColorBytes bytes) {
  return TColor(bytes.red) | TColor(bytes.green) << 8 | TColor(bytes.blue) << 16;
}

std::int64_t RoundHalfEven(long double x) {
  using Limits = std::numeric_limits<std::int64_t>;
  // rint rounds in the current mode: to nearest with ties to even, the
  // default, which nothing in the program changes. It compiles to one x87
  // instruction, where floor or a cast to an integer switch the FPU mode twice.
  const long double r = std::rint(x);
  // Values within 2^53 of zero convert exactly through double; NaN gives 0, values beyond the
  // int64 range saturate to its limits, and ties go to even, so 2.5 gives 2 and 3.5 gives 4.
  if (r > -0x1p53L && r < 0x1p53L) return static_cast<std::int64_t>(static_cast<double>(r));
  if (std::isnan(r)) return 0;
  if (r >= 0x1p63L) return Limits::max();
  if (r <= -0x1p63L) return Limits::min();
  return static_cast<std::int64_t>(r);
}

THSV RGBToHSV(TColorBytes bytes) {
  const double r = bytes.red, g = bytes.green, b = bytes.blue;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double d = max - min;
  // Saturation is the spread as a percentage of the maximum; black (max 0) gets saturation 0 and
  // hue 0.
  const double s = max == 0 ? 0 : Step(Ext(d) / max * 100);
  double h = 0;
  if (s != 0) {
    // Ties go to the first branch: red before green before blue.
    if (max == r) {
      // Example (255,128,0): max is red and d is 255, so h = 128*60/255 = 30.1, which rounds to
      // 30, with saturation and value 100.
      h = Step((Ext(g) - b) * 60 / d);
    } else if (max == g) {
      h = Step((Ext(b) - r) * 60 / d + 120);
    } else {
      h = Step((Ext(r) - g) * 60 / d + 240);
    }
  }
  // A hue from a red maximum with blue above green comes out negative and is wrapped; e.g.
  // (255,0,128) gives -30.1, then 329.9, rounded to 330.
  if (h < 0) h = Step(Ext(h) + 360);
  // A hue just under 360, as from (255,0,1), rounds to 360, which HSVToRGB reads as sector 0.
  return {double(RoundHalfEven(h)), double(RoundHalfEven(s)), double(RoundHalfEven(Ext(max) / 255 * 100))};
}

TColorBytes HSVToRGB(THSV hsv) {
  const double s = Step(Ext(hsv.saturation) / 100);
  const double v = Step(Ext(hsv.value) / 100);
  double red = v, green = v, blue = v;
  if (s != 0) {
    const double h = Step(Ext(hsv.hue) / 60);
    const double i = std::floor(h);
    // f is the position within the 60-degree sector; hue 30 at saturation and value 100 gives i 0,
    // f 0.5, p 0 and t 0.5, so the bytes are 255, 128 (127.5 rounded half to even) and 0, a round
    // trip of the example above.
    const double f = Step(Ext(h) - i);
    const double p = Step((1 - Ext(s)) * v);
    const double q = Step((1 - Ext(f) * s) * v);
    const double t = Step((1 - (1 - Ext(f)) * s) * v);
    // Any sector outside 0..5 (6 for a hue of 360, negatives) reads as sector 0.
    const int sector = (i >= 0 && i <= 5) ? static_cast<int>(i) : 0;
    switch (sector) {
      case 0: red = v, green = t, blue = p; break;
      case 1: red = q, green = v, blue = p; break;
      case 2: red = p, green = v, blue = t; break;
      case 3: red = p, green = q, blue = v; break;
      case 4: red = t, green = p, blue = v; break;
      default: red = v, green = p, blue = q; break;
    }
  }
  return {ChannelByte(red), ChannelByte(green), ChannelByte(blue)};
}

THSL RGBToHSL(TColorBytes bytes) {
  const double r = Step(Ext(bytes.red) / 255);
  const double g = Step(Ext(bytes.green) / 255);
  const double b = Step(Ext(bytes.blue) / 255);
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  const double d = Step(Ext(max) - min);
  const double l = Step((Ext(max) + min) / 2);
  // Grey, with all channels equal, has no hue or saturation. Hue is in degrees and saturation and
  // lightness run 0..1, unlike HSLToRGB, which takes percentages.
  if (d == 0) return {0, 0, l};
  double h;
  if (r == max) {
    // Adding 6 sextants keeps the hue of a red maximum within 0..360 when blue exceeds green.
    h = Step(((Ext(g) - b) / d + (g < b ? 6 : 0)) * 60);
  } else if (g == max) {
    h = Step(((Ext(b) - r) / d + 2) * 60);
  } else {
    h = Step(((Ext(r) - g) / d + 4) * 60);
  }
  const double s = Step(d / (1 - std::fabs(2 * Ext(l) - 1)));
  return {h, s, l};
}

// t is wrapped into 0..1 once. The channel then rises from p to q over the first sixth, holds q up
// to one half, falls back to p by two thirds, and stays at p after that.
double HueToChannel(double t, double q, double p) {
  if (t < 0) t = Step(Ext(t) + 1);
  if (t > 1) t = Step(Ext(t) - 1);
  if (t < detail::kOneSixth) return Step(p + ((Ext(q) - p) * 6) * t);
  if (t < 0.5) return q;
  if (t < detail::kTwoThirds) return Step(p + ((detail::kTwoThirds - t) * (Ext(q) - p)) * 6);
  return p;
}

TColorBytes HSLToRGB(double hue, double saturation, double lightness) {
  const double h = Step(Ext(hue) / 360);
  const double s = Step(Ext(saturation) / 100);
  const double l = Step(Ext(lightness) / 100);
  // At or near zero saturation all three channels take the lightness, giving grey.
  if (std::fabs(Ext(s)) <= 1e-12L) return {ChannelByte(l), ChannelByte(l), ChannelByte(l)};
  // q and p are the channel's upper and lower levels; saturation 100 at lightness 50 gives q 1 and
  // p 0.
  const double q = l < 0.5 ? Step((1 + Ext(s)) * l) : Step((Ext(s) + l) - Ext(s) * l);
  const double p = Step(2 * Ext(l) - q);
  // The three channels read the hue a third of a turn apart; at hue 0, saturation 100 and
  // lightness 50, red gets t 1/3 and returns q (byte 255), and green gets t 0 and returns p (byte
  // 0).
  const double red = HueToChannel(Step(Ext(h) + detail::kOneThird), q, p);
  const double green = HueToChannel(h, q, p);
  const double blue = HueToChannel(Step(Ext(h) - detail::kOneThird), q, p);
  return {ChannelByte(red), ChannelByte(green), ChannelByte(blue)};
}

namespace {

// The parts RGBToHSL255 and RGBToHSL240 share: hue in sextants (-1..5),
// saturation on 0..255 and lightness (max + min) / 2.
struct HslScaled {
  double sextant = 0;
  double saturation = 0;
  double lightness = 0;
};

HslScaled ScaledHsl(TColorBytes bytes) {
  const int r = bytes.red, g = bytes.green, b = bytes.blue;
  const int max = std::max({r, g, b});
  const int min = std::min({r, g, b});
  HslScaled out;
  out.lightness = Step((Ext(max) + min) / 2);
  if (max == min) return out;
  const int d = max - min;
  // The second divisor is 511, not 510: kept for identical results.
  out.saturation = out.lightness < 128 ? Step(255 * Ext(d) / (max + min)) : Step(255 * Ext(d) / (511 - max - min));
  if (r == max) {
    out.sextant = Step(Ext(g - b) / d);
  } else if (g == max) {
    out.sextant = Step(Ext(b - r) / d + 2);
  } else {
    out.sextant = Step(Ext(r - g) / d + 4);
  }
  return out;
}

}  // namespace

THSLBytes RGBToHSL255(TColorBytes bytes) {
  const HslScaled hsl = ScaledHsl(bytes);
  // One sextant is 255/6 = 42.5 units; a sextant below zero from a red maximum is wrapped by
  // adding 255. E.g. (255,128,0) gives lightness 127.5, saturation 255*255/255 = 255 and sextant
  // 0.502, so hue 21.3, and the bytes are 21, 255 and 128.
  double h = Step(42.5L * hsl.sextant);
  if (h < 0) h = Step(Ext(h) + 255);
  return {LowByte(RoundHalfEven(h)), LowByte(RoundHalfEven(hsl.saturation)), LowByte(RoundHalfEven(hsl.lightness))};
}

THSLBytes RGBToHSL240(TColorBytes bytes) {
  const HslScaled hsl = ScaledHsl(bytes);
  // One sextant is 240/6 = 40 units; the same (255,128,0) gives hue 20.1, saturation 240 and
  // lightness 120, so the bytes are 20, 240 and 120.
  double h = Step(40 * Ext(hsl.sextant));
  if (h < 0) h = Step(Ext(h) + 240);
  return {LowByte(RoundHalfEven(h)), LowByte(RoundHalfEven(Ext(hsl.saturation) / 255 * 240)),
          LowByte(RoundHalfEven(Ext(hsl.lightness) / 255 * 240))};
}

TCMYK RGBToCMYK(TColorBytes bytes) {
  double c = Step(1 - Ext(bytes.red) / 255);
  double m = Step(1 - Ext(bytes.green) / 255);
  double y = Step(1 - Ext(bytes.blue) / 255);
  double k = 1;
  // K is the smallest of C, M and Y, which is one minus the brightest channel.
  if (c < k) k = c;
  if (m < k) k = m;
  if (y < k) k = y;
  // The threshold is tested on K narrowed to single precision.
  const float kSingle = static_cast<float>(k);
  // When K is within kOneHundredth of 1, the colour counts as black: C, M and Y are 0, and the
  // division by 1 - K is skipped.
  if (std::fabs(Ext(kSingle) - 1) <= detail::kOneHundredth) return {0, 0, 0, k};
  // Example (255,128,0): K is 0, so C is 0, M is 0.498 and Y is 1.
  c = Step((Ext(c) - k) / (1 - Ext(k)));
  m = Step((Ext(m) - k) / (1 - Ext(k)));
  y = Step((Ext(y) - k) / (1 - Ext(k)));
  return {c, m, y, k};
}

TColor ContrastColor(TColorBytes bytes) {
  // Black goes with colours whose green is above 100, or whose blue or red is above 200, and white
  // with the rest; e.g. (0,0,255) gets black and (0,0,150) gets white.
  return (bytes.green > 100 || bytes.blue > 200 || bytes.red > 200) ? clBlack : clWhite;
}

}  // namespace huevane
