#include "model/gradient.h"

namespace huevane {

TColor GradientColor(TColor from, TColor to, int index, int columns) {
  const TColorBytes a = ColorToBytes(from);
  const TColorBytes b = ColorToBytes(to);
  if (columns <= 0) return BytesToColor(a);
  // 64-bit so that (to - from) * index cannot overflow for any int index.
  const auto channel = [&](int x, int y) {
    return static_cast<std::uint8_t>(x + (std::int64_t(y) - x) * index / columns);
  };
  return BytesToColor({channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)});
}

}  // namespace huevane
