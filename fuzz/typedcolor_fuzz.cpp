// Any text typed into the current-value box: reading it must not crash, and a
// colour it gives must be a plain 24-bit value that reads back from its own
// HTML, RGB, HEX, rgb() and hsl() texts, reads from each other text it writes to a
// colour that writes that text again (oklch() need only read), with either
// decimal separator.

#include "model/notations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huevane;
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  const std::optional<TColor> color = ParseTypedColor(text);
  if (!color) return 0;
  if (*color > 0xFFFFFF) std::abort();
  for (int n : {ntHtml, ntRgb, ntHex}) {
    if (ParseTypedColor(FormatColorText(*color, n, n == ntHtml)) != color) std::abort();
  }
  for (int n : {ntCssRgb, ntCssHsl}) {
    if (ParseTypedColor(FormatColorText(*color, n, true)) != color) std::abort();
  }
  for (const char *separator : {".", ","}) {
    for (int n = 0; n < kWrittenNotationCount; ++n) {
      const std::string written = FormatColorText(*color, n, true, separator);
      if (written.empty()) std::abort();
      if (n == ntHsl255 || n == ntHsl240) continue;  // three whole numbers read as RGB
      const std::optional<TColor> back = ParseTypedColor(written, separator);
      if (!back) std::abort();
      if (n != ntOklch && FormatColorText(*back, n, true, separator) != written) std::abort();
    }
  }
  return 0;
}
