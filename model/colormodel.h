#pragma once
// Colour values and their conversions: pure functions on small value records.

#include <cstdint>

namespace huevane {

// 0x00BBGGRR; red in the low byte.
using TColor = std::uint32_t;

// The current colour before any colour has been set; splits like white.
inline constexpr TColor clNoColor = 0x1FFFFFFF;

struct TColorBytes {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const TColorBytes &, const TColorBytes &) = default;
};

TColorBytes ColorToBytes(TColor color);
TColorBytes MakeColorBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
TColor BytesToColor(TColorBytes bytes);

}  // namespace huevane
