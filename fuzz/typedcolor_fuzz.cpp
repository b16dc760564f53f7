// Any text typed into the current-value box: reading it must not crash, and a
// colour it gives must be a plain 24-bit value that reads back from its own
// HTML, RGB and HEX texts and formats in every notation.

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
  for (int n = 0; n < kNotationCount; ++n) {
    if (FormatColorText(*color, n, true, ",").empty()) std::abort();
  }
  return 0;
}
