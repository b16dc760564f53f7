#pragma once
// The WCAG 2 contrast ratio of two colours and what it passes: how well text in
// one colour reads on the other.

#include "model/colormodel.h"

#include <string>
#include <string_view>

namespace huevane {

// The relative luminance of the sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(TColor color);

// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter of the two: 1 to 21, whichever
// colour is the text.
double ContrastRatio(TColor a, TColor b);

// The WCAG minimum ratios: AA and AAA for normal text, AA and AAA for large text
// (18 pt, or 14 pt bold).
inline constexpr double kContrastNormalAA = 4.5;
inline constexpr double kContrastNormalAAA = 7.0;
inline constexpr double kContrastLargeAA = 3.0;
inline constexpr double kContrastLargeAAA = 4.5;

struct TContrastVerdict {
  bool normalAA = false;
  bool normalAAA = false;
  bool largeAA = false;
  bool largeAAA = false;
  friend bool operator==(const TContrastVerdict &, const TContrastVerdict &) = default;
};

// The ratio as it stands, unrounded: 4.499 does not pass 4.5.
TContrastVerdict JudgeContrast(double ratio);

// The ratio to two decimals without trailing zeros ("4.48", "4.5", "21"). A ratio
// just under a threshold is never written as the threshold itself, so the text
// and the verdict beside it cannot disagree (4.497 is "4.49", not "4.5").
std::string FormatContrastRatio(double ratio, std::string_view decimalSeparator = ".");

}  // namespace huevane
