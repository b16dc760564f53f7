#include "platform/ossession.h"

#include "platform/logcategories.h"
#include "platform/os.h"
#include "platform/osportal.h"
#include "platform/osx11.h"

#include <QDir>
#include <QFileInfo>
#include <QWindow>

namespace huevane {

namespace {

TSessionMode gMode = TSessionMode::X11;

TSessionChoice Choose(const TSessionFacts &facts) {
  const QString forced = facts.Forced.trimmed().toLower();
  if (forced == QLatin1String("x11")) {
    return {TSessionMode::X11, QStringLiteral("X11 chosen by %1").arg(facts.ForcedBy), true};
  }
  if (forced == QLatin1String("wayland")) {
    return {TSessionMode::Wayland, QStringLiteral("Wayland chosen by %1").arg(facts.ForcedBy), true};
  }
  if (facts.WaylandReachable) {
    if (!facts.WaylandDisplay.isEmpty()) {
      return {TSessionMode::Wayland, QStringLiteral("Wayland session (WAYLAND_DISPLAY=%1)").arg(facts.WaylandDisplay)};
    }
    if (facts.SessionType.compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0) {
      return {TSessionMode::Wayland, QStringLiteral("Wayland session (XDG_SESSION_TYPE=wayland)")};
    }
  }
  return {TSessionMode::X11, QStringLiteral("X11 session")};
}

}  // namespace

TSessionChoice ChooseSessionMode(const TSessionFacts &facts) {
  TSessionChoice choice = Choose(facts);
  qCInfo(lcSession, "%s mode: %s", choice.Mode == TSessionMode::Wayland ? "Wayland" : "X11",
         qUtf8Printable(choice.Reason));
  return choice;
}

namespace {

// The socket libwayland connects to: WAYLAND_DISPLAY (a path, or a name in
// XDG_RUNTIME_DIR), wayland-0 when unset.
QString WaylandSocket() {
  QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
  if (name.isEmpty()) name = QStringLiteral("wayland-0");
  if (QDir::isAbsolutePath(name)) return name;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

}  // namespace

TSessionFacts CurrentSessionFacts(const QString &forced, const QString &forcedBy) {
  TSessionFacts facts;
  facts.Forced = forced;
  facts.ForcedBy = forcedBy;
  facts.WaylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
  const QString socket = WaylandSocket();
  facts.WaylandReachable = !socket.isEmpty() && QFileInfo::exists(socket);
  facts.SessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
  facts.Display = qEnvironmentVariable("DISPLAY");
  return facts;
}

void UseSessionMode(TSessionMode mode) { gMode = mode; }
TSessionMode CurrentSessionMode() { return gMode; }

QString SessionDisplayName() {
  if (gMode == TSessionMode::Wayland) {
    const QString name = QFileInfo(qEnvironmentVariable("WAYLAND_DISPLAY")).fileName();
    return name.isEmpty() ? QStringLiteral("wayland-0") : name;
  }
  return qEnvironmentVariable("DISPLAY");
}

// ---- os.h's functions, for the chosen mode -----------------------------------------

std::unique_ptr<TColorSampler> CreateColorSampler(QString *error) {
  if (gMode == TSessionMode::Wayland) return CreatePortalSampler();
  return CreateX11Sampler(error);
}

QString DisplayProblem() {
  if (gMode == TSessionMode::X11) return X11DisplayProblem();
  const QString socket = WaylandSocket();
  if (socket.isEmpty() || !QFileInfo::exists(socket)) {
    // Qt falls back to X11 (XWayland) for the windows.
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) return {};
    return QStringLiteral("cannot reach the Wayland display \"%1\" and there is no X display.")
        .arg(QFileInfo(socket).fileName());
  }
  return {};
}

QString ChooseDisplayPlatform() {
  if (gMode == TSessionMode::X11) return X11ChooseDisplayPlatform();
  // Native Wayland windows: the pick window covers the output and sees the pointer over
  // it. X11 through XWayland when Qt's Wayland plugin is missing.
  qputenv("QT_QPA_PLATFORM", "wayland;xcb");
  return {};
}

void KeepInFrontOf(QWindow *window, QWindow *owner) {
  if (window == nullptr || owner == nullptr) return;
  window->setTransientParent(owner);
  // Also in a Wayland session whose windows go through XWayland.
  X11KeepInFrontOf(window, owner);
}

void BringToFront(QWindow *window) {
  if (gMode == TSessionMode::X11) X11BringToFront(window);
  // On Wayland the window's own activation request is all there is.
}

}  // namespace huevane
