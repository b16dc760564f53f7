/*
 * Turns sRGB colours into WCAG contrast figures. RelativeLuminance linearises each byte and weighs
 * the channels; ContrastRatio puts two luminances into the ratio. JudgeContrast and
 * FormatContrastRatio both take that ratio, and the formatting is bent so its text never shows a
 * pass the verdict denies.
 */
#include "model/contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace huevane {

namespace {

// sRGB byte to linear light. 0.04045 and the older 0.03928 split the bytes alike.
double LinearChannel(std::uint8_t byte) {
  const double c = byte / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(TColor color) {
  const TColorBytes bytes = ColorToBytes(color);
  return 0.2126 * LinearChannel(bytes.red) + 0.7152 * LinearChannel(bytes.green) + 0.0722 * LinearChannel(bytes.blue);
}

double ContrastRatio(TColor a, TColor b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // Adding 0.05 to both sides keeps the ratio finite: white on black gives (1 + 0.05) / (0 + 0.05)
  // = 21, and equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TContrastVerdict JudgeContrast(double ratio) {
  return {ratio >= kContrastNormalAA, ratio >= kContrastNormalAAA, ratio >= kContrastLargeAA,
          ratio >= kContrastLargeAAA};
}

std::string FormatContrastRatio(double ratio, std::string_view decimalSeparator) {
  if (!std::isfinite(ratio) || ratio < 0) ratio = 0;
  // The cap keeps ratio * 100 well within the range llround can return.
  ratio = std::min(ratio, 1e6);
  auto hundredths = static_cast<std::int64_t>(std::llround(ratio * 100));
  for (const double threshold : {kContrastLargeAA, kContrastNormalAA, kContrastNormalAAA}) {
    const auto limit = static_cast<std::int64_t>(std::llround(threshold * 100));
    // Rounding could lift a failing ratio onto the threshold: 4.497 gives 450 hundredths, which is
    // not below 4.5, so it drops to 449 and is written "4.49".
    if (ratio < threshold && hundredths >= limit) hundredths = limit - 1;
  }
  std::string text = std::to_string(hundredths / 100);
  const int fraction = static_cast<int>(hundredths % 100);
  if (fraction != 0) {
    text += decimalSeparator;
    text += char('0' + fraction / 10);
    // The second decimal is written only when it is not zero: 450 hundredths give "4.5".
    if (fraction % 10 != 0) text += char('0' + fraction % 10);
  }
  return text;
}

}  // namespace huevane
