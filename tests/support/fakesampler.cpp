/*
 * Backs the test sampler with a QImage screen. Sampling and magnifying go to shared helpers with
 * this object as their screen, while the pointer, pointer watch and hotkey are plain state the
 * test drives. ApplyHotKey logs each request and settles FRegistered, which PressHotKey then
 * checks before posting a pick.
 */
#include "tests/support/fakesampler.h"

#include <algorithm>
#include <utility>

namespace huevane::test {

// Converted once to RGB32, so ReadInside and SetScreenPixel work on one known format whatever
// image the test passes.
TFakeSampler::TFakeSampler(QImage screen) : FScreen(std::move(screen).convertToFormat(QImage::Format_RGB32)) {}

// FRegistered is cleared first, so an empty or failed registration leaves nothing for PressHotKey
// to fire.
THotKeyStatus TFakeSampler::ApplyHotKey() {
  Applied.push_back(FShortCut);
  FRegistered = false;
  if (FKey == 0) return {THotKeyStatus::NoHotKey, 0, {}};
  if (FailWith) return *FailWith;
  FRegistered = true;
  return {THotKeyStatus::Registered, 0, {}};
}

TColor TFakeSampler::SampleColor(std::int32_t x, std::int32_t y, std::int32_t area) {
  return SampleFromScreen(*this, x, y, area);
}

void TFakeSampler::DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) {
  DrawMagnifiedFromScreen(*this, source, dest, canvas);
}

// A null image has no valid range to clamp into (width 0 gives 0..-1), so the call does nothing.
void TFakeSampler::SetCursorPos(QPoint pos) {
  if (FScreen.isNull()) return;
  // On a 640x480 screen, (700, -5) becomes (639, 0); a pending watcher is then taken out before it
  // runs, so it fires once and may set a new watch.
  FCursor = QPoint(std::clamp(pos.x(), 0, FScreen.width() - 1), std::clamp(pos.y(), 0, FScreen.height() - 1));
  // Called at once, which the tests can follow more easily than a queued call.
  if (FWatcher && FCursor != FWatchFrom) std::exchange(FWatcher, {})();
}

// With Watches, the read is not counted in CursorReads and marks following as begun.
QPoint TFakeSampler::TickCursorPos() {
  if (!Watches) return CursorPos();
  FFollowing = true;
  return FCursor;
}

bool TFakeSampler::WatchPointer(QPoint from, std::function<void()> moved) {
  if (!Watches) return false;
  FWatchFrom = from;
  FWatcher = std::move(moved);
  return true;
}

TRect TFakeSampler::Bounds() { return TRect{0, 0, FScreen.width(), FScreen.height()}; }

// Counts one read per call, whatever the size; out must hold width times height colours, filled
// row by row with red in the low byte: QRgb 0x112233 becomes 0x332211.
bool TFakeSampler::ReadInside(const TRect &rect, TColor *out) {
  ++PixelReads;
  for (int y = rect.Top; y < rect.Bottom; ++y) {
    for (int x = rect.Left; x < rect.Right; ++x) {
      const QRgb p = FScreen.pixel(x, y);
      *out++ =
          static_cast<TColor>(qRed(p)) | (static_cast<TColor>(qGreen(p)) << 8) | (static_cast<TColor>(qBlue(p)) << 16);
    }
  }
  return true;
}

// The inverse of ReadInside's packing: TColor 0x332211 paints QRgb 0x112233.
void TFakeSampler::SetScreenPixel(int x, int y, TColor color) {
  FScreen.setPixel(x, y, qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
}

void TFakeSampler::PressHotKey() {
  if (FRegistered) PostPickColor();
}

}  // namespace huevane::test
