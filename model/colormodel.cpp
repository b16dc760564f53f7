#include "model/colormodel.h"

namespace huevane {

TColorBytes ColorToBytes(TColor color) {
  return {static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 8),
          static_cast<std::uint8_t>(color >> 16)};
}

TColorBytes MakeColorBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return {red, green, blue};
}

TColor BytesToColor(TColorBytes bytes) {
  return TColor(bytes.red) | TColor(bytes.green) << 8 | TColor(bytes.blue) << 16;
}

}  // namespace huevane
