/*
 * Builds the segment colours of an RGB or RYB colour wheel from one colour by stepping its HSV hue
 * around the circle at fixed saturation and value. The RYB wheel moves hues between the RGB circle
 * and the painters' circle with the two piecewise-linear maps defined here. IsNeutralColor is the
 * test callers use to refuse greys first.
 */
#include "model/wheel.h"

#include "model/extended.h"

namespace huevane {

using detail::Ext;
using detail::Step;

bool IsNeutralColor(TColorBytes bytes) { return bytes.red == bytes.green && bytes.green == bytes.blue; }

double RgbHueToRyb(double hue) {
  // Each piece is linear: RGB 0..60 doubles onto 0..120, 60..120 shifts to 120..180, 120..240
  // halves onto 180..240 and 240..360 is unchanged. Example: RGB 90 gives 150.
  if (hue <= 60) return Step(2 * Ext(hue));
  if (hue <= 120) return Step(Ext(hue) + 60);
  if (hue <= 240) return Step((Ext(hue) - 120) / 2 + 180);
  return hue;
}

double RybHueToRgb(double hue) {
  // Inverts the same pieces: RYB 150 gives 90, and RYB 210 gives (210 - 180) * 2 + 120 = 180.
  if (hue <= 120) return Step(Ext(hue) / 2);
  if (hue <= 180) return Step(Ext(hue) - 60);
  if (hue <= 240) return Step((Ext(hue) - 180) * 2 + 120);
  return hue;
}

namespace {

// Subtracts 360 only once and keeps 360 itself, so hues are expected below 720.
double WrapHue(double hue) { return hue > 360 ? Step(Ext(hue) - 360) : hue; }

}  // namespace

std::vector<TColor> WheelSegmentColors(TColorBytes color, int count, TWheelKind kind) {
  std::vector<TColor> segments;
  if (count <= 0) return segments;
  segments.reserve(static_cast<std::size_t>(count));
  const THSV hsv = RGBToHSV(color);
  // Example: for count 18, step is 20 degrees and the triad segments are 7 and 13.
  const double step = Step(Ext(360) / count);
  const double firstTriad = Step(Ext(count) / 3 + 1);
  const double secondTriad = Step(2 * Ext(count) / 3 + 1);
  segments.push_back(BytesToColor(color));
  double hue = hsv.hue;  // the RYB wheel's running hue
  for (int i = 2; i <= count; ++i) {
    TColorBytes segment;
    if (kind == wkRGB) {
      // On the RGB wheel the triad segments are exact byte rotations of the colour instead of
      // computed hues.
      if (i == firstTriad) {
        segment = {color.blue, color.red, color.green};
      } else if (i == secondTriad) {
        segment = {color.green, color.blue, color.red};
      } else {
        const double h = WrapHue(Step(Ext(hsv.hue) + Ext(i - 1) * step));
        segment = HSVToRGB({h, hsv.saturation, hsv.value});
      }
    } else {
      // The RYB wheel advances cumulatively. Each hue is the previous one mapped to RYB, stepped
      // and mapped back, so the spacing is even on the RYB circle, not the RGB one.
      const double y = WrapHue(Step(Ext(RgbHueToRyb(hue)) + step));
      hue = RybHueToRgb(y);
      segment = HSVToRGB({hue, hsv.saturation, hsv.value});
    }
    segments.push_back(BytesToColor(segment));
  }
  return segments;
}

}  // namespace huevane
