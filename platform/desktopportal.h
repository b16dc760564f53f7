#pragma once
// The desktop portal (org.freedesktop.portal.Desktop on the session bus): the few
// requests the sampler makes of it, each answered later from the event loop.

#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace huevane {

struct TPortalAnswer {
  enum TKind {
    Success,
    Refused,      // the request ran and ended without a result (cancelled, denied, failed)
    Unavailable,  // no portal, or it lacks the interface or method
  };
  TKind Kind = Unavailable;
  QString Uri;                         // Screenshot: the picture's file URI
  std::array<double, 3> Rgb{0, 0, 0};  // PickColor: red, green, blue in 0..1
  QString Error;                       // Refused or Unavailable: what the portal said
};

using TPortalDone = std::function<void(const TPortalAnswer &)>;

class TDesktopPortal {
public:
  virtual ~TDesktopPortal() = default;
  // Screenshot without the desktop's dialog (interactive=false).
  virtual void Screenshot(TPortalDone done) = 0;
  // The desktop's own one-shot colour picker.
  virtual void PickColor(TPortalDone done) = 0;
  // Registers one global shortcut through the GlobalShortcuts portal (a session under the
  // stable `sessionToken`, so the desktop keeps the user's own binding). `activated` runs
  // on each press; `done` with Success when the desktop took the shortcut.
  virtual void BindShortcut(const QString &sessionToken, const QString &id, const QString &description,
                            const QString &preferredTrigger, std::function<void()> activated, TPortalDone done) = 0;
  // True when the portal offers GlobalShortcuts (asked once, synchronously).
  virtual bool HasGlobalShortcuts() = 0;
};

// The portal on the session bus.
std::unique_ptr<TDesktopPortal> CreateDesktopPortal();

}  // namespace huevane
