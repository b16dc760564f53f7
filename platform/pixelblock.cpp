/*
 * Reads screen rectangles through an abstract TScreenSource into pixel blocks, then samples or
 * magnifies them. ReadPixelBlock asks the source only for the part inside its bounds and leaves
 * every other cell as kUnreadableColor. Sampling runs SampleRect, ReadPixelBlock and
 * SampleFromBlock, which takes one pixel or AverageColor's mean. Magnifying runs ReadPixelBlock,
 * PixelBlockImage, an optional crop and DrawMagnifiedImage. The FromBlock variants let a caller
 * read once and reuse the block, and BlockHolds tells whether that block covers a rectangle.
 */
#include "platform/pixelblock.h"

#include "platform/magnifiedimage.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace huevane {

namespace {

// Clamps a 64-bit coordinate into the 32-bit range a TRect stores.
std::int32_t Saturate(std::int64_t v) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A guard against absurd requests; the largest real one is the magnifier's source.
constexpr std::int64_t kMaxBlockCells = std::int64_t{1} << 24;

// Sizes below 1 become 1 and sizes above kMaxSampleArea become kMaxSampleArea, so 0 gives 1 and
// 300 gives 255.
std::int32_t ClampArea(std::int32_t area) { return std::clamp(area, 1, kMaxSampleArea); }

}  // namespace

TColor TPixelBlock::At(std::int64_t x, std::int64_t y) const {
  // An empty block contains no point, so every read from it is kUnreadableColor.
  if (x < Rect.Left || x >= Rect.Right || y < Rect.Top || y >= Rect.Bottom) return kUnreadableColor;
  // Row-major index from the block's corner: in a block at {10, 20, 13, 22}, (11, 21) is cell 1 ×
  // 3 + 1 = 4.
  return Pixels[static_cast<std::size_t>((y - Rect.Top) * RectWidth(Rect) + (x - Rect.Left))];
}

TPixelBlock ReadPixelBlock(TScreenSource &screen, const TRect &rect) {
  TPixelBlock block;
  // The product is taken in 64 bits so a huge rectangle cannot overflow before the size check;
  // 5000 × 5000 is above 2^24 and yields an empty block.
  const std::int64_t cells = (std::int64_t{rect.Right} - rect.Left) * (std::int64_t{rect.Bottom} - rect.Top);
  if (RectIsEmpty(rect) || cells > kMaxBlockCells) return block;
  block.Rect = rect;
  const std::size_t width = static_cast<std::size_t>(RectWidth(rect));
  // Filled first so any cell the read does not reach stays unreadable.
  block.Pixels.assign(width * static_cast<std::size_t>(RectHeight(rect)), kUnreadableColor);

  TRect bounds = screen.Bounds();
  TRect inside = IntersectRect(rect, bounds);
  // Cells a kept size leaves out may have become readable since.
  if (inside != rect) {
    bounds = screen.FreshBounds();
    inside = IntersectRect(rect, bounds);
  }
  if (RectIsEmpty(inside)) return block;
  std::vector<TColor> read(static_cast<std::size_t>(RectWidth(inside)) * static_cast<std::size_t>(RectHeight(inside)));
  if (!screen.ReadInside(inside, read.data())) {
    // The screen may have shrunk under the kept size: one more try at its new size.
    const TRect fresh = screen.FreshBounds();
    // Same bounds as the failed read: a retry would ask for the same thing, so the block stays all
    // unreadable.
    if (fresh == bounds) return block;
    inside = IntersectRect(rect, fresh);
    if (RectIsEmpty(inside)) return block;
    read.resize(static_cast<std::size_t>(RectWidth(inside)) * static_cast<std::size_t>(RectHeight(inside)));
    if (!screen.ReadInside(inside, read.data())) return block;
  }
  const std::size_t insideWidth = static_cast<std::size_t>(RectWidth(inside));
  // Each clipped row lands at its offset in the full block: for rect {0, 0, 4, 3} and inside {2,
  // 1, 4, 3}, row 1 goes to cells 6 and 7.
  for (std::int32_t y = inside.Top; y < inside.Bottom; ++y) {
    std::copy_n(read.begin() + static_cast<std::ptrdiff_t>((y - inside.Top) * insideWidth), insideWidth,
                block.Pixels.begin() + static_cast<std::ptrdiff_t>((y - rect.Top) * width + (inside.Left - rect.Left)));
  }
  return block;
}

// Spans x − n/2 to x + n/2 inclusive, so x = 10 and n = 3 give Left 9 and Right 12.
TRect SampleRect(std::int32_t x, std::int32_t y, std::int32_t n) {
  const std::int64_t half = ClampArea(n) / 2;
  // Saturated: whatever lies beyond the 32-bit range is off every display anyway.
  return TRect{Saturate(x - half), Saturate(y - half), Saturate(std::int64_t{x} + half + 1),
               Saturate(std::int64_t{y} + half + 1)};
}

TColor AverageColor(const TPixelBlock &block, std::int32_t x, std::int32_t y, std::int32_t n) {
  n = ClampArea(n);
  const std::int64_t half = n / 2;
  std::uint64_t red = 0, green = 0, blue = 0;
  std::int64_t cells = 0, readable = 0;
  // Visits (2·(n/2) + 1)² points; points outside the block count only toward `cells`.
  for (std::int64_t i = x - half; i <= x + half; ++i) {
    for (std::int64_t j = y - half; j <= y + half; ++j) {
      ++cells;
      const TColor c = block.At(i, j);
      // Points off the screen would pull the mean towards white: leave them out.
      if (c == kUnreadableColor) continue;
      ++readable;
      const TColorBytes b = ColorToBytes(c);
      red += b.red;
      green += b.green;
      blue += b.blue;
    }
  }
  if (readable == 0) return kUnreadableColor;
  // n × n scaled by the share of points read: the points read themselves for 3 and 5,
  // and an even size keeps its n × n divisor when the whole block is on the screen.
  const double count = static_cast<double>(n) * n * static_cast<double>(readable) / static_cast<double>(cells);
  auto channel = [count](std::uint64_t sum) { return static_cast<std::uint8_t>(RoundHalfEven(sum / count) & 0xFF); };
  return BytesToColor(MakeColorBytes(channel(red), channel(green), channel(blue)));
}

TColor SampleFromScreen(TScreenSource &screen, std::int32_t x, std::int32_t y, std::int32_t area) {
  return SampleFromBlock(ReadPixelBlock(screen, SampleRect(x, y, area)), x, y, area);
}

TColor SampleFromBlock(const TPixelBlock &block, std::int32_t x, std::int32_t y, std::int32_t area) {
  area = ClampArea(area);
  if (area == 1) return block.At(x, y);
  return AverageColor(block, x, y, area);
}

bool BlockHolds(const TPixelBlock &block, const TRect &rect) {
  // An empty block holds nothing; otherwise `rect` must lie wholly inside the block's rectangle.
  return !RectIsEmpty(block.Rect) && IntersectRect(block.Rect, rect) == rect;
}

QImage PixelBlockImage(const TPixelBlock &block) {
  const int width = RectWidth(block.Rect), height = RectHeight(block.Rect);
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    const TColor *row = block.Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      // 0x00BBGGRR to 0xFFRRGGBB.
      const TColor c = row[x];
      // Unreadable is tested first because swapping 0xFFFFFFFF would give white; otherwise
      // 0x00336699 becomes 0xFF996633.
      line[x] =
          c == kUnreadableColor ? qRgb(0, 0, 0) : 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
    }
  }
  return image;
}

void DrawMagnifiedFromScreen(TScreenSource &screen, const TRect &source, const TRect &dest, QPainter &canvas) {
  if (RectIsEmpty(source) || RectIsEmpty(dest)) return;
  DrawMagnifiedFromBlock(ReadPixelBlock(screen, source), source, dest, canvas);
}

void DrawMagnifiedFromBlock(const TPixelBlock &block, const TRect &source, const TRect &dest, QPainter &canvas) {
  if (RectIsEmpty(source) || RectIsEmpty(dest)) return;
  QImage image = PixelBlockImage(block);
  // A larger block is cropped to `source` at offsets from the block's corner.
  if (block.Rect != source) {
    image =
        image.copy(source.Left - block.Rect.Left, source.Top - block.Rect.Top, RectWidth(source), RectHeight(source));
  }
  DrawMagnifiedImage(canvas, image, QRect(dest.Left, dest.Top, RectWidth(dest), RectHeight(dest)));
}

}  // namespace huevane
