#pragma once
// OKLCH, the perceptual form CSS Color 4 offers, to and from sRGB bytes.

#include "model/colormodel.h"

#include <optional>

namespace huevane {

// Lightness 0..1, chroma (0 for greys) and hue in degrees 0 <= hue < 360.
struct TOklch {
  double lightness = 0;
  double chroma = 0;
  double hue = 0;
};

TOklch RGBToOklch(TColorBytes bytes);

// The sRGB colour of an OKLCH value, each channel rounded to the nearest byte.
// Nothing when a channel lies outside sRGB by more than rounding (one byte step).
std::optional<TColorBytes> OklchToRGB(const TOklch &oklch);

}  // namespace huevane
