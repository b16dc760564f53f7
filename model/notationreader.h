#pragma once
// Reading back the texts of the HSB/HSV, HSL, CMYK and RGB [0,1] notations.

#include "model/colormodel.h"

#include <optional>
#include <string_view>

namespace huevane {

// "20° 75% 78%", "20°, 60%, 49%", "0 50 75 22" or "0.78, 0.39, 0.20" (the point or
// `decimalSeparator`). Where several colours write the text, gives the one nearest
// the text's exact value, so a text the notation wrote reads back to a colour that
// writes it again; a text no colour writes gives its exact value rounded.
std::optional<TColor> ReadNotationText(std::string_view text, std::string_view decimalSeparator);

}  // namespace huevane
