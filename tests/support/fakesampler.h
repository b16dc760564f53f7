#pragma once
// A TColorSampler for window tests: the screen is a QImage, the pointer a point, and
// the hotkey is "pressed" by the test.

#include "platform/os.h"
#include "platform/pixelblock.h"

#include <QImage>
#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

namespace huevane::test {

class TFakeSampler final : public TColorSampler, public TScreenSource {
public:
  explicit TFakeSampler(QImage screen);

  THotKeyStatus ApplyHotKey() override;
  TColor SampleColor(std::int32_t x, std::int32_t y, std::int32_t area) override;
  void DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) override;
  TPixelBlock ReadBlock(const TRect &rect) override { return ReadPixelBlock(*this, rect); }
  QPoint CursorPos() override {
    ++CursorReads;
    return FCursor;
  }
  void SetCursorPos(QPoint pos) override;
  // With Watches set, the pointer watch: SetCursorPos away from the watched point calls
  // the watcher from the event loop, and the tick's reads are no pointer reads but begin
  // the following that StopWatchingPointer ends.
  QPoint TickCursorPos() override;
  bool WatchPointer(QPoint from, std::function<void()> moved) override;
  void StopWatchingPointer() override {
    FWatcher = {};
    FFollowing = false;
  }
  bool CanWatchPointer() override { return Watches; }
  bool Watches = false;
  bool Watching() const { return static_cast<bool>(FWatcher); }
  bool Following() const { return FFollowing; }

  TRect Bounds() override;
  bool ReadInside(const TRect &rect, TColor *out) override;

  // The screen the sampler reads; tests may paint on it.
  QImage &Screen() { return FScreen; }
  void SetScreenPixel(int x, int y, TColor color);

  // Presses the registered hotkey: posts a pick when one is registered.
  void PressHotKey();
  bool Registered() const { return FRegistered; }
  TShortCut RegisteredShortCut() const { return FRegistered ? FShortCut : 0; }

  // What the program asked of the screen: pointer reads, and pixel reads (one per
  // rectangle read, however large).
  int CursorReads = 0;
  int PixelReads = 0;

  // The hotkey value of each ApplyHotKey, in order.
  std::vector<TShortCut> Applied;
  // Makes the following registrations report this instead of succeeding (a conflict,
  // say); reset() to succeed again.
  std::optional<THotKeyStatus> FailWith;

private:
  QImage FScreen;
  QPoint FCursor;
  bool FRegistered = false;
  QPoint FWatchFrom;
  std::function<void()> FWatcher;
  bool FFollowing = false;
};

}  // namespace huevane::test
