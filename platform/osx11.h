#pragma once
// The sampler on an X11 display, talking to the server through xcb.

#include "platform/os.h"
#include "platform/pixelblock.h"
#include "platform/pixelformat.h"
#include "platform/x11keyboard.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <memory>
#include <vector>

struct xcb_connection_t;

namespace huevane {

class TX11PointerWatch;

class TColorSamplerX11 final : public TColorSampler, public TScreenSource, private QAbstractNativeEventFilter {
public:
  // Uses `connection` and the root window of `screenNumber`. With `ownsConnection` the
  // sampler disconnects at the end. Hotkey presses are seen only when `connection` is
  // the running QGuiApplication's (through its native event filter); such a sampler
  // must be freed before the application.
  TColorSamplerX11(xcb_connection_t *connection, int screenNumber, bool ownsConnection);
  ~TColorSamplerX11() override;

  THotKeyStatus ApplyHotKey() override;
  TColor SampleColor(std::int32_t x, std::int32_t y, std::int32_t area) override;
  void DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) override;
  QPoint CursorPos() override;
  QPoint TickCursorPos() override;
  void SetCursorPos(QPoint pos) override;
  bool WatchPointer(QPoint from, std::function<void()> moved) override;
  void StopWatchingPointer() override;
  bool CanWatchPointer() override;

  TRect Bounds() override;
  TRect FreshBounds() override;
  bool ReadInside(const TRect &rect, TColor *out) override;
  TPixelBlock ReadBlock(const TRect &rect) override;

  // The connection screen reads and pointer queries go through (for counting requests).
  xcb_connection_t *ScreenConnection() const { return FScreenConnection; }
  // The pointer watch, once CanWatchPointer or WatchPointer has opened it.
  TX11PointerWatch *PointerWatch() const { return FPointerWatch.get(); }

  // The key codes and modifier mask of the hotkey grabbed now (nothing when none).
  const std::vector<std::uint8_t> &GrabbedKeycodes() const { return FGrabbedKeycodes; }
  std::uint16_t GrabbedModifiers() const { return FGrabbedModifiers; }

  // One passive grab: a key with the full modifier state (lock keys included).
  struct TGrab {
    std::uint8_t Keycode = 0;
    std::uint16_t Modifiers = 0;
    friend bool operator==(const TGrab &, const TGrab &) = default;
  };
  const std::vector<TGrab> &Grabs() const { return FGrabs; }

private:
  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
  void Ungrab();
  void Sync();  // waits until the server has handled everything sent
  std::vector<std::uint16_t> LockVariants(TNumLockRule rule) const;
  void KeyboardChanged();

  void OpenScreenConnection();
  void TakeRootChanges();

  xcb_connection_t *FConnection = nullptr;
  bool FOwnsConnection = false;
  // Screen reads and the pointer go through a connection no other thread waits on (the
  // application's wakes its event thread for every reply).
  xcb_connection_t *FScreenConnection = nullptr;
  bool FOwnsScreenConnection = false;
  // The root's size, kept from its ConfigureNotify events when the screen connection
  // is ours alone; otherwise asked for each read.
  bool FWatchingRoot = false;
  TRect FBounds;
  // Opened at the first question, tried once.
  std::unique_ptr<TX11PointerWatch> FPointerWatch;
  bool FPointerWatchTried = false;
  bool FFiltering = false;
  std::uint32_t FRoot = 0;
  TPixelFormat FFormat;
  std::uint8_t FRootDepth = 0;
  std::uint8_t FXkbFirstEvent = 0;

  TModifierBits FModifiers;
  std::vector<TGrab> FGrabs;
  std::vector<std::uint8_t> FGrabbedKeycodes;
  std::uint16_t FGrabbedModifiers = 0;
  std::uint16_t FRelevantMask = 0;
};

// The X11 halves of os.h's CreateColorSampler, DisplayProblem, ChooseDisplayPlatform and
// BringToFront, which choose between the session's classes.
std::unique_ptr<TColorSampler> CreateX11Sampler(QString *error);
QString X11DisplayProblem();
QString X11ChooseDisplayPlatform();
void X11BringToFront(QWindow *window);
void X11KeepInFrontOf(QWindow *window, QWindow *owner);

}  // namespace huevane
