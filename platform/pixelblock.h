#pragma once
// Reading screen pixels as blocks, and the arithmetic the sampler does on them.
// Everything here works on an abstract screen, so it runs without a display server.

#include "model/colormodel.h"
#include "platform/rect.h"

#include <cstdint>
#include <vector>

class QImage;
class QPainter;

namespace huevane {

// What an unreadable point (off the display) reads as; an average leaves such points out.
inline constexpr TColor kUnreadableColor = 0xFFFFFFFF;

// Largest sample area honoured; larger sizes are read as this one.
inline constexpr std::int32_t kMaxSampleArea = 255;

// The pixels of a screen rectangle, row by row; cells the screen could not supply hold
// kUnreadableColor.
struct TPixelBlock {
  TRect Rect;
  std::vector<TColor> Pixels;

  // The colour at a screen point; kUnreadableColor outside the block.
  TColor At(std::int64_t x, std::int64_t y) const;
};

// A screen as the sampler sees it.
class TScreenSource {
public:
  virtual ~TScreenSource() = default;
  // The readable area in screen pixels; may be a figure kept from earlier.
  virtual TRect Bounds() = 0;
  // The readable area asked afresh, for when a kept figure could mislead.
  virtual TRect FreshBounds() { return Bounds(); }
  // Reads `rect`, which lies wholly inside Bounds() and is not empty, into `out`
  // (RectWidth × RectHeight colours, row by row). False when the read failed.
  virtual bool ReadInside(const TRect &rect, TColor *out) = 0;
};

// Reads `rect` in one request clipped to the screen; everything outside the screen, or
// everything when the read fails, is kUnreadableColor. No request for a rectangle that
// misses the screen entirely. A kept size is trusted only where it cannot mislead: a
// rectangle it would clip is clipped to FreshBounds(), and a failed read is tried once
// more when FreshBounds() shows the screen has changed size.
TPixelBlock ReadPixelBlock(TScreenSource &screen, const TRect &rect);

// The mean of the points of the n × n block centred on (x, y) that are on the screen:
// columns outer, rows inner, 64-bit sums, floating-point division rounded half to even,
// low 8 bits of each channel. kUnreadableColor when no point of the block is readable.
TColor AverageColor(const TPixelBlock &block, std::int32_t x, std::int32_t y, std::int32_t n);

// The block of screen pixels AverageColor(…, x, y, n) needs.
TRect SampleRect(std::int32_t x, std::int32_t y, std::int32_t n);

// Area 1: the pixel itself (kUnreadableColor off the display). Other areas: AverageColor
// (kUnreadableColor when the whole block is off the display).
// Sizes below 1 count as 1 and above kMaxSampleArea as kMaxSampleArea.
TColor SampleFromScreen(TScreenSource &screen, std::int32_t x, std::int32_t y, std::int32_t area);
// The same from a block already read, which holds SampleRect(x, y, area).
TColor SampleFromBlock(const TPixelBlock &block, std::int32_t x, std::int32_t y, std::int32_t area);

// The block as an opaque RGB32 image; unreadable cells are black.
QImage PixelBlockImage(const TPixelBlock &block);

// One read of `source`, enlarged or shrunk into `dest` on `canvas` by repeating pixels
// (no smoothing). Cells off the display are black.
void DrawMagnifiedFromScreen(TScreenSource &screen, const TRect &source, const TRect &dest, QPainter &canvas);
// The same from a block already read, which holds `source`.
void DrawMagnifiedFromBlock(const TPixelBlock &block, const TRect &source, const TRect &dest, QPainter &canvas);

// True when the block was read over all of `rect`.
bool BlockHolds(const TPixelBlock &block, const TRect &rect);

}  // namespace huevane
