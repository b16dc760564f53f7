#pragma once
// Turning the bytes of a Z-format screen image into colour values, whatever the
// server's depth and byte order.

#include "model/colormodel.h"

#include <cstddef>
#include <cstdint>

namespace huevane {

struct TPixelFormat {
  int BitsPerPixel = 32;  // 16, 24 or 32
  int ScanlinePad = 32;   // bits each row is padded to
  bool MsbFirst = false;  // the server's image byte order
  std::uint32_t RedMask = 0xFF0000;
  std::uint32_t GreenMask = 0x00FF00;
  std::uint32_t BlueMask = 0x0000FF;
};

// Whether DecodeZPixmap can handle the format (true colour at 16, 24 or 32 bits).
bool IsDecodable(const TPixelFormat &format);

// Bytes in one row of a `width`-pixel image.
std::size_t RowBytes(const TPixelFormat &format, int width);

// Decodes width × height pixels from `data` into `out` as TColor (0x00BBGGRR), each
// channel scaled to 8 bits. False when the format is not decodable or `length` is short.
bool DecodeZPixmap(const TPixelFormat &format, const std::uint8_t *data, std::size_t length, int width, int height,
                   TColor *out);

}  // namespace huevane
