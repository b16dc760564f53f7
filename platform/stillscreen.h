#pragma once
// Screens that cannot be read live (a Wayland session): the sampler reads a still
// picture of the desktop that each pick takes first, or lets the desktop pick.

#include "model/colormodel.h"
#include "platform/pixelblock.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

namespace huevane {

// A QImage as the screen: one image pixel per screen pixel, (0, 0) the desktop's
// top-left corner.
class TImageScreen final : public TScreenSource {
public:
  explicit TImageScreen(QImage image = {});
  const QImage &Image() const { return FImage; }
  TRect Bounds() override;
  bool ReadInside(const TRect &rect, TColor *out) override;

private:
  QImage FImage;
};

// What one capture brought.
struct TStillCapture {
  enum TKind {
    Picture,    // a still of the whole desktop
    Color,      // the desktop's own one-shot picker chose a colour (no picture)
    Cancelled,  // the user cancelled the desktop's picker
    Failed,     // neither a picture nor the desktop's picker is available
  };
  TKind Kind = Failed;
  QImage Still;
  TColor PickedColor = 0;
  QString Problem;  // Failed: what the desktop answered, in English
};

// Where the user sets the key that starts a pick on such a screen.
enum class THotKeyPlace {
  DesktopShortcuts,  // the desktop's shortcut settings list our "pick" shortcut
  DesktopCommand,    // the user binds the command `huevane --pick` in the desktop's settings
};

class TStillScreen {
public:
  virtual ~TStillScreen() = default;
  // Takes a still of the desktop or, when it cannot, lets the desktop pick one colour.
  // `done` runs once, later, from the event loop (never after the sampler is gone).
  virtual void Capture(std::function<void(const TStillCapture &)> done) = 0;
  // True from Capture until its `done` has run.
  virtual bool Capturing() const = 0;
  // From now on SampleColor and DrawMagnified read `still`, and the pointer is `point`.
  virtual void Freeze(QImage still, QPoint point) = 0;
  virtual const QImage &Still() const = 0;
  virtual THotKeyPlace HotKeyPlace() const = 0;
  // Runs (from the event loop) when HotKeyPlace changes: the desktop refused the shortcut.
  virtual void OnHotKeyPlaceChanged(std::function<void()> changed) = 0;
};

}  // namespace huevane
