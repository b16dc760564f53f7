#pragma once
// The colour wheels: the segment colours and the painters' hue circle.

#include "model/colormodel.h"

#include <string_view>
#include <vector>

namespace huevane {

enum TWheelKind : std::uint8_t { wkRGB = 0, wkRYB = 1 };

// Shown (translated) instead of a wheel for a colour whose three channels are
// equal; this English wording is also the key of the language table.
inline constexpr std::string_view kWheelRefusalText =
    "Colour wheel cannot be created for black, white and neutral greys (they do not contain "
    "colour), or if there is no colour picked by the user.";

// Black, white, any neutral grey and the no-colour value: no wheel for them.
bool IsNeutralColor(TColorBytes bytes);

// The colours of segments 1..count, from the top counterclockwise: segment 1 is
// the colour itself, segment count/2 + 1 its complement. On the RGB wheel the
// triad segments (count/3 + 1, 2 count/3 + 1) are the channel rotations.
// count <= 0 gives no segments. Neutral colours are the caller's to refuse.
std::vector<TColor> WheelSegmentColors(TColorBytes color, int count, TWheelKind kind);

// Hue on the RGB circle (degrees, 0..360) to the painters' RYB circle, and back.
// RGB red, yellow, green, blue (0, 60, 120, 240) sit at 0, 120, 180, 240.
double RgbHueToRyb(double hue);
double RybHueToRgb(double hue);

}  // namespace huevane
