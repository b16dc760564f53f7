#pragma once
// The nine text notations of a colour, and reading a colour typed by the user.

#include "model/colormodel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace huevane {

// Indices of the notation drop-down, in its order.
enum Notation : int {
  ntHtml = 0,
  ntRgb = 1,
  ntRgb01 = 2,
  ntHex = 3,
  ntHsv = 4,
  ntHsl = 5,
  ntHsl255 = 6,
  ntHsl240 = 7,
  ntCmyk = 8,
};

// One row per notation, in the drop-down's order: its entry text (not translated) and
// the name scripts give for it (huevane-cli --to).
struct TNotationName {
  std::string_view caption;
  std::string_view formatName;
};
inline constexpr auto kNotations = std::to_array<TNotationName>({
    {"HTML", "html"},
    {"RGB", "rgb"},
    {"RGB [0,1]", "rgb01"},
    {"HEX", "hex"},
    {"HSB/HSV", "hsv"},
    {"HSL", "hsl"},
    {"HSL (255)", "hsl255"},
    {"HSL (240)", "hsl240"},
    {"CMYK", "cmyk"},
});
inline constexpr int kNotationCount = int(kNotations.size());

// The drop-down's entry texts.
inline constexpr auto kNotationNames = [] {
  std::array<std::string_view, kNotationCount> captions{};
  for (int i = 0; i < kNotationCount; ++i) captions[i] = kNotations[i].caption;
  return captions;
}();

// The colour in notation `notation` (0..8); any other index, -1 included, gives "".
// `showHash` puts "#" in front of the HTML form; `decimalSeparator` is the user's
// (RGB [0,1] only).
std::string FormatColorText(TColor color, int notation, bool showHash,
                            std::string_view decimalSeparator = ".");
// The same text appended to `out`, for callers that write many colours.
void AppendColorText(std::string &out, TColor color, int notation, bool showHash,
                     std::string_view decimalSeparator = ".");
// The nine notations in order, separated by TABs, appended to `out`.
void AppendAllColorTexts(std::string &out, TColor color, bool showHash, std::string_view decimalSeparator = ".");

// The formatting steps of the HSB/HSV, HSL, HSL (255)/(240) and CMYK notations.
// "20° 75% 78%": each value rounded (halves to even).
std::string FormatHSV(const THSV &hsv);
// "20°, 60%, 49%": Round(H), Round(100 S), Round(100 L).
std::string FormatHSL(const THSL &hsl);
// "14, 153, 125": for both byte scales.
std::string FormatHSLBytes(const THSLBytes &hsl);
// "0 50 75 22": each ink as Round(100 x).
std::string FormatCMYK(const TCMYK &cmyk);

// Reads text typed into the current-value box: six hex digits (optionally after
// "#" and/or "0x"), or three whole numbers 0..255 (optional sign, decimal
// digits) separated by commas and/or blanks. Anything else gives nothing.
std::optional<TColor> ParseTypedColor(std::string_view text);

}  // namespace huevane
