/*
 * Converts a colour to the whole, half-to-even rounded positions of the RGB, HSV or HSL sliders
 * and mixes positions back into a colour.
 */
#include "model/sliders.h"

#include "model/extended.h"

namespace huevane {

TSliderTriple SliderMaxima(TMixingMode mode) {
  if (mode == mmRGB) return {255, 255, 255};
  return {360, 100, 100};
}

TSliderTriple SliderPositions(TMixingMode mode, TColor color) {
  const TColorBytes bytes = ColorToBytes(color);
  switch (mode) {
    case mmHSV: {
      const THSV hsv = RGBToHSV(bytes);
      return {int(RoundHalfEven(hsv.hue)), int(RoundHalfEven(hsv.saturation)), int(RoundHalfEven(hsv.value))};
    }
    case mmHSL: {
      const THSL hsl = RGBToHSL(bytes);
      // HSL's saturation and lightness are scaled by 100 to percent, while HSV's components are
      // rounded as they come.
      return {int(RoundHalfEven(hsl.hue)), int(RoundHalfEven(detail::Ext(hsl.saturation) * 100)),
              int(RoundHalfEven(detail::Ext(hsl.lightness) * 100))};
    }
    default: return {bytes.red, bytes.green, bytes.blue};
  }
}

TColor MixSliderColor(TMixingMode mode, int p1, int p2, int p3) {
  switch (mode) {
    case mmHSV: return BytesToColor(HSVToRGB({double(p1), double(p2), double(p3)}));
    case mmHSL: return BytesToColor(HSLToRGB(p1, p2, p3));
    default:
      // Any mode other than HSV and HSL is read as RGB; the cast keeps the low byte, so 256
      // becomes 0.
      return BytesToColor(
          MakeColorBytes(static_cast<std::uint8_t>(p1), static_cast<std::uint8_t>(p2), static_cast<std::uint8_t>(p3)));
  }
}

}  // namespace huevane
