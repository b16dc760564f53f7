#include "model/harmonious.h"

#include "model/extended.h"

namespace huevane {

namespace {

using Channel = unsigned;

template <typename Rule>
TColor PerChannel(TColorBytes bytes, Rule rule) {
  return BytesToColor({static_cast<std::uint8_t>(rule(bytes.red)), static_cast<std::uint8_t>(rule(bytes.green)),
                       static_cast<std::uint8_t>(rule(bytes.blue))});
}

// The colour with two channels exchanged, chosen by the dominant channel;
// ties (greys, yellow) fall through to green and blue swapping.
TColorBytes ExchangedChannels(TColorBytes c) {
  if (c.blue > c.red && c.blue >= c.green) return {c.blue, c.green, c.red};
  if (c.red > c.green && c.red >= c.blue) return {c.green, c.red, c.blue};
  return {c.red, c.blue, c.green};
}

}  // namespace

std::uint8_t GreyLevel(TColorBytes bytes) {
  // One expression in extended precision, added in this order; plain double
  // arithmetic would give 254 for white.
  const detail::Ext y =
      (detail::Ext(bytes.red) * 0.2126L + detail::Ext(bytes.green) * 0.7152L) + detail::Ext(bytes.blue) * 0.0722L;
  return static_cast<std::uint8_t>(static_cast<int>(y));  // Trunc; y is within 0..255
}

std::array<TColor, kHarmoniousCount> HarmoniousColors(TColor color) {
  const TColorBytes bytes = ColorToBytes(color);
  const TColorBytes exchanged = ExchangedChannels(bytes);
  const std::uint8_t grey = GreyLevel(bytes);
  return {
      PerChannel(bytes, [](Channel c) { return c / 3; }),
      PerChannel(bytes, [](Channel c) { return 2 * c / 3; }),
      color,
      PerChannel(bytes, [](Channel c) { return c + (255 - c) / 3; }),
      PerChannel(bytes, [](Channel c) { return c + 2 * (255 - c) / 3; }),
      BytesToColor({grey, grey, grey}),
      PerChannel(bytes, [](Channel c) { return (255 - c) / 2; }),
      PerChannel(bytes, [](Channel c) { return 255 - c; }),
      PerChannel(bytes, [](Channel c) { return 255 - (c + 1) / 2; }),
      PerChannel(exchanged, [](Channel c) { return c / 2; }),
      BytesToColor(exchanged),
      PerChannel(exchanged, [](Channel c) { return c + (255 - c) / 2; }),
  };
}

}  // namespace huevane
