#pragma once
// The platform-neutral face of the screen and the global hotkey. The rest of the
// program touches the screen, the pointer and the hotkey only through TColorSampler;
// the build picks the class behind CreateColorSampler.

#include "model/colormodel.h"
#include "platform/pixelblock.h"
#include "platform/rect.h"

#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QKeyEvent;
class QObject;
class QPainter;
class QWidget;
class QWindow;

namespace huevane {

class TStillScreen;

// ---- Hotkey value -------------------------------------------------------------

// Virtual key code in the low byte; 0x1000 Meta, 0x2000 Shift, 0x4000 Ctrl, 0x8000 Alt.
using TShortCut = std::uint16_t;

inline constexpr TShortCut kDefaultHotKey = 0x8058;  // Alt+X

// The modifiers of a key event, as a set of these bits.
enum TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssMeta = 8 };
using TShiftState = unsigned;

struct TSplitShortCut {
  std::uint16_t Key = 0;
  TShiftState Shift = 0;
  friend bool operator==(const TSplitShortCut &, const TSplitShortCut &) = default;
};

// 0 when the key code is outside 0..255.
TShortCut MakeShortCut(int key, TShiftState shift);
TSplitShortCut SplitShortCut(TShortCut value);

// "Shift+Ctrl+Meta+Alt+" (those present) and the key's name; empty when the key has no name.
QString HotKeyText(TShortCut value);

// ---- Hotkey registration result -------------------------------------------------

struct THotKeyStatus {
  enum TKind { Registered, NoHotKey, Conflict, SystemError };
  TKind Kind = NoHotKey;
  int ErrorCode = 0;  // the platform's error code (SystemError)
  QString Reason;     // the platform's message for it (SystemError)
};

// A visible text's English wording in, the current language's text out.
using TTranslate = std::function<QString(const QString &)>;

// The hotkey conflict warning, translated through `translate`, with the hotkey's text in it.
QString HotKeyConflictText(TShortCut value, const TTranslate &translate = {});

// The text of the operating-system error a failed registration raises.
QString HotKeyErrorText(const THotKeyStatus &status);

// ---- The sampler ----------------------------------------------------------------

// Posted to the owner window for each press of the hotkey (WM_USER + 101 of old).
inline constexpr QEvent::Type WM_PICKCOLOR = static_cast<QEvent::Type>(QEvent::User + 101);

class TColorSampler {
public:
  TColorSampler() = default;
  TColorSampler(const TColorSampler &) = delete;
  TColorSampler &operator=(const TColorSampler &) = delete;
  virtual ~TColorSampler();

  // Registers `value` (0 removes the hotkey); presses are posted to `ownerWindow` as
  // WM_PICKCOLOR events. The result says whether the registration held.
  THotKeyStatus SetHotKey(QObject *ownerWindow, TShortCut value);

  // Registers FShortCut, always dropping the previous registration first.
  virtual THotKeyStatus ApplyHotKey() = 0;

  // The colour at screen point (x, y): the pixel for area 1, else the mean of the
  // area × area block's points on the display; 0xFFFFFFFF (kUnreadableColor) when none
  // of them is on it.
  virtual TColor SampleColor(std::int32_t x, std::int32_t y, std::int32_t area) = 0;

  // Copies the screen rectangle `source` into `dest` of `canvas`, each screen pixel
  // repeated as a block; cells off the display are black.
  virtual void DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) = 0;

  // One read of the screen rectangle `rect` (cells off the display kUnreadableColor),
  // from which SampleFromBlock and DrawMagnifiedFromBlock give exactly what SampleColor
  // and DrawMagnified would. An empty block when this sampler cannot read blocks.
  virtual TPixelBlock ReadBlock(const TRect &rect);

  // The pointer position in screen pixels.
  virtual QPoint CursorPos() = 0;
  // The pointer position for the live display's tick, which asks it every 100 ms. A
  // sampler that can watch the pointer (see WatchPointer) keeps watching from the first
  // call until StopWatchingPointer, and answers from what it saw, asking the display
  // nothing. Otherwise CursorPos.
  virtual QPoint TickCursorPos() { return CursorPos(); }
  // Moves the pointer, kept on the display.
  virtual void SetCursorPos(QPoint pos) = 0;

  // Pointer motion without polling. Calls `moved` once, from the event loop, when the
  // pointer first leaves `from` (moved by any device, XTEST or another program's warp);
  // when it has left already, at the next turn of the loop. Until then nothing is asked
  // of the display and nothing wakes. A new call replaces the last. False when this
  // sampler cannot tell (no live pointer, or a display without the means): poll
  // CursorPos instead.
  virtual bool WatchPointer(QPoint from, std::function<void()> moved);
  // Ends the watch without a call, and the watching TickCursorPos began.
  virtual void StopWatchingPointer() {}
  // Whether WatchPointer can work here; asked once, it may connect to the display.
  virtual bool CanWatchPointer() { return false; }

  // Posts WM_PICKCOLOR to the owner window; handled after what is already queued.
  void PostPickColor();

  // Null when the screen is read live. Otherwise (a Wayland session) a pick first takes
  // a still of the desktop, and the reads above come from the last still.
  virtual TStillScreen *StillScreen() { return nullptr; }

  TShortCut ShortCut() const { return FShortCut; }

protected:
  TShortCut FShortCut = 0;
  QPointer<QObject> FOwnerWindow;
  std::uint16_t FKey = 0;
  TShiftState FShift = 0;
};

// The sampler of this platform, using the running QGuiApplication's display connection
// when there is one and a connection of its own otherwise (hotkey presses need the
// former). Null when the display cannot be reached; `error` then says why.
std::unique_ptr<TColorSampler> CreateColorSampler(QString *error = nullptr);

// Empty when the program's display can be reached, else a one-line reason.
QString DisplayProblem();

// Makes Qt use the display this build samples (X11, through XWayland on a Wayland
// session); call before the application object exists. Returns a one-line note for the
// user when the session limits what works, else empty.
QString ChooseDisplayPlatform();

// Asks the desktop to activate `window` as a user's own action would, which window
// managers honour past their focus-stealing rules; un-minimises and raises it.
void BringToFront(QWindow *window);

// Keeps `window` in front of `owner` from now on, as its transient: the window manager
// stacks it above the owner and minimises it with it. On X11 the link is written for a
// plain window too (Qt writes it for dialogs only), and again after each later show.
void KeepInFrontOf(QWindow *window, QWindow *owner);

// ---- Keys and pointer ---------------------------------------------------------

// The modifier set of a Qt key event (Qt's Meta is the Super/Windows key).
TShiftState ShiftStateFromQt(Qt::KeyboardModifiers modifiers);

// The virtual key code of a Qt key (keypad digits with `keypad`); 0 when there is none.
int VirtualKeyFromQtKey(int qtKey, bool keypad = false);

// The virtual key code of a key event: VirtualKeyFromQtKey with the keypad taken from
// `modifiers`, and the modifier keys themselves as 16 Shift, 17 Ctrl, 18 Alt (AltGr
// too), 91 and 92 the left and right Windows (Super, Meta) key. 0 when there is none.
int VirtualKeyOfKeyEvent(int qtKey, Qt::KeyboardModifiers modifiers);

// The hotkey a key event makes, for the hotkey dialog: the virtual key of the physical
// key as Windows names it on this layout (so that the hotkey grabs that very key), and
// its modifiers, AltGr counting as Ctrl+Alt. The modifier keys themselves give 16, 17,
// 18, 91 or 92; a key no code names gives 0.
TSplitShortCut KeyOfKeyEvent(const QKeyEvent &event);

// The Ctrl+arrow nudge: with Ctrl held (other modifiers may be too), the arrow keys
// (37..40) move the pointer one screen pixel. True when it moved.
bool NudgeCursor(TColorSampler &sampler, int key, TShiftState shift);

// ---- Screen DPI -----------------------------------------------------------------

struct TScreenDpi {
  int X = 96;
  int Y = 96;
};

// Rescales `control` and its children from `designDpi` to the screen's logical DPI.
void ScaleToScreenDpi(QWidget *control, int designDpi);
// The same with a given screen DPI; nothing happens when it equals `designDpi`.
void ScaleToScreenDpi(QWidget *control, int designDpi, TScreenDpi screen);
// The recursive worker: geometry, then layout spacings, then every child in order.
void ScaleControlDpi(QWidget *control, int designDpi, TScreenDpi screen);

// v × dpi ÷ designDpi, rounded half away from zero.
int ScaleDpiValue(int value, int dpi, int designDpi);

}  // namespace huevane
