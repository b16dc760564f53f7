/*
 * Decodes Z-format image bytes into 0x00BBGGRR colours for any format IsDecodable accepts.
 * DecodeZPixmap checks the format and the length first. For 8-bit channels in 4-byte pixels it
 * takes a direct path. Otherwise it assembles each pixel from its bytes in the server's order, and
 * ChannelOf and Scale extract each masked channel and stretch it to 8 bits. RowBytes gives the
 * padded stride both paths step by.
 */
#include "platform/pixelformat.h"

#include <bit>
#include <initializer_list>

namespace huevane {

namespace {

struct TChannel {
  int Shift = 0;
  int Bits = 0;
};

// A mask of 0x00F800 gives shift 11 and 5 bits; a zero mask gives 0 and 0.
TChannel ChannelOf(std::uint32_t mask) {
  if (mask == 0) return {};
  return {std::countr_zero(mask), std::popcount(mask)};
}

std::uint8_t Scale(std::uint32_t pixel, TChannel ch) {
  const std::uint32_t max = (ch.Bits >= 32) ? 0xFFFFFFFFu : ((1u << ch.Bits) - 1);
  const std::uint32_t v = (pixel >> ch.Shift) & max;
  if (ch.Bits == 8) return static_cast<std::uint8_t>(v);
  // Scales the channel's maximum to 255 with rounding: a 5-bit value of 16 becomes (16 × 255 + 15)
  // / 31 = 132.
  return static_cast<std::uint8_t>((std::uint64_t{v} * 255 + max / 2) / max);
}

}  // namespace

bool IsDecodable(const TPixelFormat &f) {
  if (f.BitsPerPixel != 16 && f.BitsPerPixel != 24 && f.BitsPerPixel != 32) return false;
  if (f.ScanlinePad != 8 && f.ScanlinePad != 16 && f.ScanlinePad != 32) return false;
  for (std::uint32_t mask : {f.RedMask, f.GreenMask, f.BlueMask}) {
    // Each channel is one contiguous run of bits inside the pixel.
    if (mask == 0 || (f.BitsPerPixel < 32 && (mask >> f.BitsPerPixel) != 0)) return false;
    // A contiguous run, shifted down and plus one, is a power of two: 0xF800 gives 0x20, while
    // 0xF0F gives 0xF10 and fails.
    if (std::popcount((mask >> std::countr_zero(mask)) + 1) != 1) return false;
  }
  return true;
}

std::size_t RowBytes(const TPixelFormat &f, int width) {
  const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(f.BitsPerPixel);
  const std::size_t pad = static_cast<std::size_t>(f.ScanlinePad);
  // Bits are rounded up to the pad: 3 pixels at 24 bits with 32-bit padding are 72 bits, padded to
  // 96, which is 12 bytes.
  return (bits + pad - 1) / pad * pad / 8;
}

bool DecodeZPixmap(const TPixelFormat &f, const std::uint8_t *data, std::size_t length, int width, int height,
                   TColor *out) {
  if (!IsDecodable(f) || width < 0 || height < 0) return false;
  const std::size_t rowBytes = RowBytes(f, width);
  // Checked before any byte is read, so both loops stay within `length`.
  if (length < rowBytes * static_cast<std::size_t>(height)) return false;
  const TChannel red = ChannelOf(f.RedMask), green = ChannelOf(f.GreenMask), blue = ChannelOf(f.BlueMask);
  const int bytes = f.BitsPerPixel / 8;
  if (bytes == 4 && red.Bits == 8 && green.Bits == 8 && blue.Bits == 8) {
    // The usual 24-bit colour in 32-bit pixels, read on every tick: no scaling, one load.
    for (int y = 0; y < height; ++y) {
      const std::uint8_t *p = data + static_cast<std::size_t>(y) * rowBytes;
      for (int x = 0; x < width; ++x, p += 4) {
        const std::uint32_t pixel =
            f.MsbFirst ? (std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3])
                       : (std::uint32_t{p[3]} << 24 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0]);
        *out++ = (pixel >> red.Shift & 0xFF) | (pixel >> green.Shift & 0xFF) << 8 | (pixel >> blue.Shift & 0xFF) << 16;
      }
    }
    return true;
  }
  for (int y = 0; y < height; ++y) {
    const std::uint8_t *p = data + static_cast<std::size_t>(y) * rowBytes;
    for (int x = 0; x < width; ++x, p += bytes) {
      std::uint32_t pixel = 0;
      for (int b = 0; b < bytes; ++b) {
        // In little-endian order the 16-bit bytes 0x1F and 0xF8 make 0xF81F.
        const int shift = f.MsbFirst ? 8 * (bytes - 1 - b) : 8 * b;
        pixel |= std::uint32_t{p[b]} << shift;
      }
      *out++ = BytesToColor(MakeColorBytes(Scale(pixel, red), Scale(pixel, green), Scale(pixel, blue)));
    }
  }
  return true;
}

}  // namespace huevane
