#pragma once
// Which sampler class a run uses: X11 (the screen read live through the X server), or
// Wayland (through the desktop portal). Decided once at start, before the application
// object exists; CreateColorSampler, DisplayProblem, ChooseDisplayPlatform and
// BringToFront of os.h follow the decision. Until then the mode is X11.

#include <QString>

namespace huevane {

enum class TSessionMode { X11, Wayland };

struct TSessionChoice {
  TSessionMode Mode = TSessionMode::X11;
  QString Reason;       // one line for the start-up message: what decided
  bool Forced = false;  // by the command line or the setting
};

// What the choice looks at.
struct TSessionFacts {
  QString Forced;                 // "x11" or "wayland" from the command line or the setting, else ""
  QString ForcedBy;               // where Forced came from ("--wayland", "the setting DisplayMode")
  QString WaylandDisplay;         // $WAYLAND_DISPLAY
  bool WaylandReachable = false;  // the Wayland display's socket exists
  QString SessionType;            // $XDG_SESSION_TYPE
  QString Display;                // $DISPLAY
};

// The rule: a forced mode wins; otherwise Wayland when the session's Wayland display can
// be reached (WAYLAND_DISPLAY, or wayland-0 when only XDG_SESSION_TYPE says wayland); X11
// otherwise, through XWayland in a Wayland session.
TSessionChoice ChooseSessionMode(const TSessionFacts &facts);

// The facts of this process, with `forced`/`forcedBy` from the command line or setting.
TSessionFacts CurrentSessionFacts(const QString &forced, const QString &forcedBy);

void UseSessionMode(TSessionMode mode);
TSessionMode CurrentSessionMode();

// The display part of the single-instance name: $DISPLAY on X11, $WAYLAND_DISPLAY on
// Wayland.
QString SessionDisplayName();

}  // namespace huevane
