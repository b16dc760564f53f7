#pragma once
// The sampler on an X11 display, talking to the server through xcb.

#include "platform/os.h"
#include "platform/pixelblock.h"
#include "platform/pixelformat.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <vector>

struct xcb_connection_t;
struct _XCBKeySymbols;

namespace huevane {

class TColorSamplerX11 final : public TColorSampler,
                               public TScreenSource,
                               private QAbstractNativeEventFilter {
public:
  // Uses `connection` and the root window of `screenNumber`. With `ownsConnection` the
  // sampler disconnects at the end. Hotkey presses are seen only when `connection` is
  // the running QGuiApplication's (through its native event filter); such a sampler
  // must be freed before the application.
  TColorSamplerX11(xcb_connection_t *connection, int screenNumber, bool ownsConnection);
  ~TColorSamplerX11() override;

  THotKeyStatus ApplyHotKey() override;
  TColor SampleColor(std::int32_t x, std::int32_t y, std::int32_t areaSize) override;
  void DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) override;
  QPoint CursorPos() override;
  void SetCursorPos(QPoint pos) override;

  TRect Bounds() override;
  bool ReadInside(const TRect &rect, TColor *out) override;

  // The key codes and modifier mask of the hotkey grabbed now (nothing when none).
  const std::vector<std::uint8_t> &GrabbedKeycodes() const { return FGrabbedKeycodes; }
  std::uint16_t GrabbedModifiers() const { return FGrabbedModifiers; }

private:
  struct TModifierBits {
    std::uint16_t Alt = 0;
    std::uint16_t Super = 0;
    std::uint16_t NumLock = 0;
  };

  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
  void Ungrab();
  void Sync();  // waits until the server has handled everything sent
  std::vector<std::uint16_t> LockVariants() const;
  TModifierBits ReadModifierBits();
  void KeyboardChanged();

  xcb_connection_t *FConnection = nullptr;
  bool FOwnsConnection = false;
  bool FFiltering = false;
  std::uint32_t FRoot = 0;
  TPixelFormat FFormat;
  std::uint8_t FRootDepth = 0;
  _XCBKeySymbols *FKeySymbols = nullptr;
  std::uint8_t FXkbFirstEvent = 0;

  TModifierBits FModifiers;
  std::vector<std::uint8_t> FGrabbedKeycodes;
  std::vector<std::uint16_t> FGrabbedVariants;
  std::uint16_t FGrabbedModifiers = 0;
  std::uint16_t FRelevantMask = 0;
};

}  // namespace huevane
