#pragma once
// Colours in the sRGB forms of CSS Color 4: reading them, and writing rgb(),
// hsl() and oklch().

#include "model/colormodel.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace huevane {

// Reads "#rgb", "#rrggbb", an opaque "#rgba" or "#rrggbbaa", rgb()/rgba(),
// hsl()/hsla(), oklch() or a named colour, in any letter case. Values outside
// their range, an oklch() colour outside sRGB and any alpha below 1 give nothing.
std::optional<TColor> ReadCssColor(std::string_view text);

// "rgb(200 100 50)".
void AppendCssRgb(std::string &out, TColorBytes bytes);
// "hsl(20 60% 49.02%)": each figure rounded to two decimals, trailing zeros and a
// bare point dropped. Reads back to the same colour.
void AppendCssHsl(std::string &out, TColorBytes bytes);
// "oklch(62.80% 0.2577 29.23)": lightness in percent with two decimals, chroma
// with four, hue in degrees with two (0 when the chroma rounds to 0).
void AppendOklch(std::string &out, TColorBytes bytes);

struct TCssNamedColor {
  std::string_view name;  // lower case
  TColor color;
};
// The 148 named colours of CSS, in alphabetical order.
std::span<const TCssNamedColor> CssNamedColors();
// The colour of a lower-case name, if it is one of them.
std::optional<TColor> CssNamedColor(std::string_view lowerName);

}  // namespace huevane
