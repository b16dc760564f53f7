#pragma once
// The text notations of a colour, and reading a colour typed by the user.

#include "model/colormodel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace huevane {

// Indices of the notations: the drop-down's in its order, then the CSS forms.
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
  // CSS forms, written for copies and the command line but not in the drop-down.
  ntCssRgb = 9,
  ntCssHsl = 10,
  ntOklch = 11,
};

// One row per notation, in index order: its entry text (not translated), the name
// scripts give for it (huevane-cli --to), and whether it is one of the drop-down's
// (those come first; they are also what --to all writes). The CSS forms are written
// for copies and the command line only.
struct TNotationName {
  std::string_view caption;
  std::string_view formatName;
  bool inDropDown;
};
inline constexpr auto kNotations = std::to_array<TNotationName>({
    {"HTML", "html", true},
    {"RGB", "rgb", true},
    {"RGB [0,1]", "rgb01", true},
    {"HEX", "hex", true},
    {"HSB/HSV", "hsv", true},
    {"HSL", "hsl", true},
    {"HSL (255)", "hsl255", true},
    {"HSL (240)", "hsl240", true},
    {"CMYK", "cmyk", true},
    {"CSS rgb()", "css-rgb", false},
    {"CSS hsl()", "css-hsl", false},
    {"CSS oklch()", "oklch", false},
});
// Every notation that can be written.
inline constexpr int kWrittenNotationCount = int(kNotations.size());
// The drop-down's notations, indices 0 .. kNotationCount - 1.
inline constexpr int kNotationCount = [] {
  int count = 0;
  while (count < kWrittenNotationCount && kNotations[count].inDropDown) ++count;
  for (int i = count; i < kWrittenNotationCount; ++i) {
    if (kNotations[i].inDropDown) throw "the drop-down's notations come first";
  }
  return count;
}();
static_assert(kNotationCount == ntCmyk + 1 && kWrittenNotationCount == ntOklch + 1);

// The drop-down's entry texts.
inline constexpr auto kNotationNames = [] {
  std::array<std::string_view, kNotationCount> captions{};
  for (int i = 0; i < kNotationCount; ++i) captions[i] = kNotations[i].caption;
  return captions;
}();

// The colour in notation `notation` (0..11); any other index, -1 included, gives "".
// `showHash` puts "#" in front of the HTML form; `decimalSeparator` is the user's
// (RGB [0,1] only).
std::string FormatColorText(TColor color, int notation, bool showHash, std::string_view decimalSeparator = ".");
// The same text appended to `out`, for callers that write many colours.
void AppendColorText(std::string &out, TColor color, int notation, bool showHash,
                     std::string_view decimalSeparator = ".");
// The nine notations of the drop-down in order, separated by TABs, appended to `out`.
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
// digits) separated by commas and/or blanks; the HSB/HSV, HSL, CMYK and RGB [0,1]
// notations by their form (RGB [0,1] with the point or `decimalSeparator`); and
// the sRGB forms of CSS (see ReadCssColor). Anything else gives nothing.
std::optional<TColor> ParseTypedColor(std::string_view text, std::string_view decimalSeparator = ".");

}  // namespace huevane
