#pragma once
// The sampler on a Wayland session, through the desktop portal: a pick takes a still of
// the desktop (or lets the desktop pick), and the screen reads come from that still.

#include "platform/desktopportal.h"
#include "platform/os.h"
#include "platform/stillscreen.h"

#include <memory>

namespace huevane {

class TColorSamplerPortal final : public TColorSampler, public TStillScreen {
public:
  // Asks `portal` whether the desktop offers global shortcuts.
  explicit TColorSamplerPortal(std::unique_ptr<TDesktopPortal> portal);
  ~TColorSamplerPortal() override;

  // With global shortcuts: binds FShortCut as the desktop's "pick" shortcut, once per
  // run (later changes are the desktop's). Without: nothing to register.
  THotKeyStatus ApplyHotKey() override;
  // Read from the last still; 0xFFFFFFFF per pixel before the first.
  TColor SampleColor(std::int32_t x, std::int32_t y, std::int32_t area) override;
  void DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) override;
  TPixelBlock ReadBlock(const TRect &rect) override { return ReadPixelBlock(FScreen, rect); }
  // The point of the last pick, which Ctrl+arrow moves within the still.
  QPoint CursorPos() override { return FPoint; }
  void SetCursorPos(QPoint pos) override;
  TStillScreen *StillScreen() override { return this; }

  void Capture(std::function<void(const TStillCapture &)> done) override;
  bool Capturing() const override { return FCapturing; }
  void Freeze(QImage still, QPoint point) override;
  const QImage &Still() const override { return FScreen.Image(); }
  THotKeyPlace HotKeyPlace() const override { return FPlace; }
  void OnHotKeyPlaceChanged(std::function<void()> changed) override { FPlaceChanged = std::move(changed); }

  // A hotkey in the shortcuts portal's form ("CTRL+ALT+P"); "" for a key without a name.
  static QString PortalTrigger(TShortCut value);
  // The colour of the portal's 0..1 channels.
  static TColor ColorOfChannels(const std::array<double, 3> &rgb);

private:
  std::unique_ptr<TDesktopPortal> FPortal;
  THotKeyPlace FPlace = THotKeyPlace::DesktopCommand;
  TImageScreen FScreen;
  QPoint FPoint;
  bool FCapturing = false;
  bool FBound = false;
  std::function<void()> FPlaceChanged;
};

// The portal sampler on the session bus.
std::unique_ptr<TColorSampler> CreatePortalSampler();

}  // namespace huevane
