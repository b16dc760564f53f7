#include "platform/osx11.h"

#include "platform/logcategories.h"
#include "platform/x11keys.h"
#include "platform/x11pointerwatch.h"
#include "platform/xcbreply.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace huevane {

namespace {

constexpr std::uint8_t kBadValue = 2;
constexpr std::uint8_t kBadAccess = 10;

const char *XErrorName(int code) {
  static constexpr const char *kNames[] = {"Success",   "BadRequest", "BadValue",         "BadWindow", "BadPixmap",
                                           "BadAtom",   "BadCursor",  "BadFont",          "BadMatch",  "BadDrawable",
                                           "BadAccess", "BadAlloc",   "BadColormap",      "BadGC",     "BadIDChoice",
                                           "BadName",   "BadLength",  "BadImplementation"};
  return code >= 0 && code < static_cast<int>(std::size(kNames)) ? kNames[code] : "unknown X error";
}

xcb_screen_t *ScreenOf(xcb_connection_t *connection, int number) {
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; it.rem > 0; xcb_screen_next(&it), ++i) {
    if (i == number) return it.data;
  }
  return nullptr;
}

}  // namespace

TColorSamplerX11::TColorSamplerX11(xcb_connection_t *connection, int screenNumber, bool ownsConnection)
    : FConnection(connection), FOwnsConnection(ownsConnection) {
  const xcb_setup_t *setup = xcb_get_setup(FConnection);
  xcb_screen_t *screen = ScreenOf(FConnection, screenNumber);
  if (screen == nullptr) screen = ScreenOf(FConnection, 0);
  FRoot = screen->root;
  FRootDepth = screen->root_depth;

  FFormat.MsbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
  for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem > 0; xcb_format_next(&it)) {
    if (it.data->depth == FRootDepth) {
      FFormat.BitsPerPixel = it.data->bits_per_pixel;
      FFormat.ScanlinePad = it.data->scanline_pad;
    }
  }
  for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem > 0; xcb_depth_next(&d)) {
    for (auto v = xcb_depth_visuals_iterator(d.data); v.rem > 0; xcb_visualtype_next(&v)) {
      if (v.data->visual_id == screen->root_visual) {
        FFormat.RedMask = v.data->red_mask;
        FFormat.GreenMask = v.data->green_mask;
        FFormat.BlueMask = v.data->blue_mask;
      }
    }
  }

  XcbReply<xcb_query_extension_reply_t> xkb(
      xcb_query_extension_reply(FConnection, xcb_query_extension(FConnection, 9, "XKEYBOARD"), nullptr));
  if (xkb && xkb->present) FXkbFirstEvent = xkb->first_event;

  // Key presses reach us only through the application's own event stream.
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 != nullptr && x11->connection() == FConnection) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    FFiltering = true;
  }
  OpenScreenConnection();
}

TColorSamplerX11::~TColorSamplerX11() {
  if (FFiltering && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
  Ungrab();
  xcb_flush(FConnection);
  if (FOwnsScreenConnection) xcb_disconnect(FScreenConnection);
  if (FOwnsConnection) xcb_disconnect(FConnection);
}

// ---- Screen -------------------------------------------------------------------

void TColorSamplerX11::OpenScreenConnection() {
  FScreenConnection = FConnection;
  if (!FOwnsConnection) {
    // The same server as the application's, and the same root there.
    int number = 0;
    xcb_connection_t *own = xcb_connect(nullptr, &number);
    xcb_screen_t *screen = xcb_connection_has_error(own) == 0 ? ScreenOf(own, number) : nullptr;
    if (screen != nullptr && screen->root == FRoot) {
      FScreenConnection = own;
      FOwnsScreenConnection = true;
    } else {
      xcb_disconnect(own);
    }
  }
  // Only a connection no one else reads may have the root's events queued on it; on the
  // application's a new event mask would replace the one Qt chose.
  FWatchingRoot = FScreenConnection != FConnection || FOwnsConnection;
  if (FWatchingRoot) {
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(FScreenConnection, FRoot, XCB_CW_EVENT_MASK, &mask);
  }
  // Asked after the events are asked for, so no change of size goes unseen.
  FreshBounds();
}

void TColorSamplerX11::TakeRootChanges() {
  // Events that came in with earlier replies: nothing is read from the socket here.
  while (xcb_generic_event_t *event = xcb_poll_for_queued_event(FScreenConnection)) {
    if ((event->response_type & 0x7F) == XCB_CONFIGURE_NOTIFY) {
      auto *configure = reinterpret_cast<xcb_configure_notify_event_t *>(event);
      if (configure->window == FRoot) FBounds = TRect{0, 0, configure->width, configure->height};
    }
    std::free(event);
  }
}

TRect TColorSamplerX11::Bounds() {
  if (!FWatchingRoot) return FreshBounds();
  TakeRootChanges();
  return FBounds;
}

TRect TColorSamplerX11::FreshBounds() {
  XcbReply<xcb_get_geometry_reply_t> g(
      xcb_get_geometry_reply(FScreenConnection, xcb_get_geometry(FScreenConnection, FRoot), nullptr));
  FBounds = g ? TRect{0, 0, g->width, g->height} : TRect{};
  return FBounds;
}

bool TColorSamplerX11::ReadInside(const TRect &rect, TColor *out) {
  const int width = RectWidth(rect), height = RectHeight(rect);
  xcb_generic_error_t *error = nullptr;
  XcbReply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(FScreenConnection,
                          xcb_get_image(FScreenConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FRoot,
                                        static_cast<std::int16_t>(rect.Left), static_cast<std::int16_t>(rect.Top),
                                        static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), ~0u),
                          &error));
  std::free(error);
  if (!image) return false;
  return DecodeZPixmap(FFormat, xcb_get_image_data(image.get()),
                       static_cast<std::size_t>(xcb_get_image_data_length(image.get())), width, height, out);
}

TPixelBlock TColorSamplerX11::ReadBlock(const TRect &rect) { return ReadPixelBlock(*this, rect); }

TColor TColorSamplerX11::SampleColor(std::int32_t x, std::int32_t y, std::int32_t area) {
  return SampleFromScreen(*this, x, y, area);
}

void TColorSamplerX11::DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) {
  DrawMagnifiedFromScreen(*this, source, dest, canvas);
}

// ---- Pointer ----------------------------------------------------------------------

QPoint TColorSamplerX11::CursorPos() {
  XcbReply<xcb_query_pointer_reply_t> p(
      xcb_query_pointer_reply(FScreenConnection, xcb_query_pointer(FScreenConnection, FRoot), nullptr));
  return p ? QPoint(p->root_x, p->root_y) : QPoint();
}

QPoint TColorSamplerX11::TickCursorPos() {
  if (CanWatchPointer()) {
    if (const std::optional<QPoint> place = FPointerWatch->Place()) return *place;
  }
  return CursorPos();
}

void TColorSamplerX11::SetCursorPos(QPoint pos) {
  const TRect bounds = Bounds();
  if (RectIsEmpty(bounds)) return;
  const int x = std::clamp(pos.x(), bounds.Left, bounds.Right - 1);
  const int y = std::clamp(pos.y(), bounds.Top, bounds.Bottom - 1);
  xcb_warp_pointer(FScreenConnection, XCB_NONE, FRoot, 0, 0, 0, 0, static_cast<std::int16_t>(x),
                   static_cast<std::int16_t>(y));
  xcb_flush(FScreenConnection);
}

bool TColorSamplerX11::CanWatchPointer() {
  if (!FPointerWatchTried) {
    FPointerWatchTried = true;
    FPointerWatch = TX11PointerWatch::Open(FRoot);
  }
  return FPointerWatch != nullptr;
}

bool TColorSamplerX11::WatchPointer(QPoint from, std::function<void()> moved) {
  return CanWatchPointer() && FPointerWatch->Watch(from, std::move(moved));
}

void TColorSamplerX11::StopWatchingPointer() {
  if (FPointerWatch) FPointerWatch->Stop();
}

// ---- Hotkey -------------------------------------------------------------------------

std::vector<std::uint16_t> TColorSamplerX11::LockVariants(TNumLockRule rule) const {
  // The hotkey must work whatever the lock keys are, except that a keypad key gives one
  // virtual key with NumLock on and another with it off.
  const std::uint16_t numLock = FModifiers.NumLock;
  const std::vector<std::uint16_t> off{0, XCB_MOD_MASK_LOCK};
  if (numLock == 0) return rule == TNumLockRule::On ? std::vector<std::uint16_t>{} : off;
  const std::vector<std::uint16_t> on{numLock, static_cast<std::uint16_t>(numLock | XCB_MOD_MASK_LOCK)};
  switch (rule) {
    case TNumLockRule::Off: return off;
    case TNumLockRule::On: return on;
    case TNumLockRule::Any: break;
  }
  return {off[0], off[1], on[0], on[1]};
}

void TColorSamplerX11::Ungrab() {
  for (const TGrab &grab : FGrabs) xcb_ungrab_key(FConnection, grab.Keycode, FRoot, grab.Modifiers);
  FGrabs.clear();
  FGrabbedKeycodes.clear();
  FGrabbedModifiers = 0;
  FRelevantMask = 0;
}

void TColorSamplerX11::Sync() {
  XcbReply<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(FConnection, xcb_get_input_focus(FConnection), nullptr));
}

THotKeyStatus TColorSamplerX11::ApplyHotKey() {
  Ungrab();
  // Released for good before we return: the hotkey dialog lets the user press it next.
  Sync();
  if (FKey == 0) return {THotKeyStatus::NoHotKey, 0, {}};

  auto unavailable = [this](const char *why) {
    qCInfo(lcHotkey, "hotkey %s not registered: %s", qUtf8Printable(HotKeyText(FShortCut)), why);
    return THotKeyStatus{THotKeyStatus::SystemError, kBadValue,
                         QStringLiteral("%1: %2 (virtual key 0x%3)")
                             .arg(QLatin1String(XErrorName(kBadValue)), QLatin1String(why))
                             .arg(FKey, 2, 16, QLatin1Char('0'))};
  };
  if (!IsDefinedVirtualKey(FKey)) return unavailable("this key cannot be used as a hotkey");
  // Read afresh each time: the layout may have changed since the last registration.
  const std::unique_ptr<TX11Keyboard> keyboard = TX11Keyboard::Read(FConnection);
  if (!keyboard) return unavailable("the keyboard's layout cannot be read");
  FModifiers = keyboard->Modifiers();

  std::uint16_t modifiers = 0;
  if (FShift & ssShift) modifiers |= XCB_MOD_MASK_SHIFT;
  if (FShift & ssCtrl) modifiers |= XCB_MOD_MASK_CONTROL;
  if (FShift & ssAlt) modifiers |= FModifiers.Alt;
  // Meta is the Super key here; dropping it would grab the bare key system-wide.
  if (FShift & ssMeta) modifiers |= FModifiers.Super;
  std::vector<std::uint16_t> modifierSets{modifiers};
  // Windows reads AltGr as Ctrl+Alt, so a Ctrl+Alt hotkey fires from AltGr as well.
  if ((FShift & ssCtrl) && (FShift & ssAlt) && FModifiers.Level3 != 0) {
    modifierSets.push_back(
        static_cast<std::uint16_t>((modifiers & ~(XCB_MOD_MASK_CONTROL | FModifiers.Alt)) | FModifiers.Level3));
  }

  // Key code 0 (AnyKey) never comes back from the table: grabbing it would take every
  // key from every program. A defined key this keyboard lacks registers and never
  // fires, as on Windows; a later change of layout grabs it when it appears.
  std::vector<TGrab> grabs;
  for (const TKeyGrab &key : keyboard->Keys().GrabsOf(FKey)) {
    for (std::uint16_t set : modifierSets) {
      for (std::uint16_t variant : LockVariants(key.When)) {
        grabs.push_back({key.Keycode, static_cast<std::uint16_t>(set | variant)});
      }
    }
  }
  std::vector<xcb_void_cookie_t> cookies;
  for (const TGrab &grab : grabs) {
    cookies.push_back(xcb_grab_key_checked(FConnection, 1, FRoot, grab.Modifiers, grab.Keycode, XCB_GRAB_MODE_ASYNC,
                                           XCB_GRAB_MODE_ASYNC));
  }
  int firstError = 0;
  bool conflict = false;
  for (const xcb_void_cookie_t &cookie : cookies) {
    if (xcb_generic_error_t *error = xcb_request_check(FConnection, cookie)) {
      if (error->error_code == kBadAccess) conflict = true;
      if (firstError == 0) firstError = error->error_code;
      std::free(error);
    }
  }
  FGrabs = grabs;
  for (const TGrab &grab : grabs) {
    if (std::find(FGrabbedKeycodes.begin(), FGrabbedKeycodes.end(), grab.Keycode) == FGrabbedKeycodes.end()) {
      FGrabbedKeycodes.push_back(grab.Keycode);
    }
  }
  FGrabbedModifiers = modifiers;
  if (firstError != 0) {
    // All or nothing: a partial grab would work with some lock keys only.
    Ungrab();
    Sync();
    qCInfo(lcHotkey, "hotkey %s not registered: %s", qUtf8Printable(HotKeyText(FShortCut)),
           conflict ? "another program holds it" : XErrorName(firstError));
    if (conflict) return {THotKeyStatus::Conflict, kBadAccess, {}};
    return {THotKeyStatus::SystemError, firstError,
            QStringLiteral("%1 in GrabKey").arg(QLatin1String(XErrorName(firstError)))};
  }
  FRelevantMask =
      static_cast<std::uint16_t>(XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_LOCK | FModifiers.Alt |
                                 FModifiers.Super | FModifiers.NumLock | FModifiers.Level3);
  // One grab per key code, modifier set and lock-key variant.
  qCInfo(lcHotkey, "hotkey %s registered (%zu key grabs)", qUtf8Printable(HotKeyText(FShortCut)), grabs.size());
  return {THotKeyStatus::Registered, 0, {}};
}

void TColorSamplerX11::KeyboardChanged() {
  // The old grab may sit on the wrong key now; grab the hotkey's key afresh.
  Ungrab();
  if (FKey != 0) ApplyHotKey();
}

bool TColorSamplerX11::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
  if (eventType != "xcb_generic_event_t") return false;
  auto *event = static_cast<xcb_generic_event_t *>(message);
  const std::uint8_t type = event->response_type & 0x7F;
  if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    const TGrab seen{key->detail, static_cast<std::uint16_t>(key->state & FRelevantMask)};
    if (FGrabs.empty() || key->root != FRoot || std::find(FGrabs.begin(), FGrabs.end(), seen) == FGrabs.end()) {
      return false;
    }
    // Auto-repeat gives repeated presses, one pick each.
    if (type == XCB_KEY_PRESS) PostPickColor();
    return true;
  }
  if (type == XCB_MAPPING_NOTIFY) {
    auto *mapping = reinterpret_cast<xcb_mapping_notify_event_t *>(event);
    if (mapping->request != XCB_MAPPING_POINTER) KeyboardChanged();
    return false;  // Qt needs it as well
  }
  if (FXkbFirstEvent != 0 && type == FXkbFirstEvent) {
    // XKB's NewKeyboardNotify (0) and MapNotify (1) replace the core notice for XKB clients.
    const std::uint8_t xkbType = reinterpret_cast<const std::uint8_t *>(event)[1];
    if (xkbType == 0 || xkbType == 1) KeyboardChanged();
  }
  return false;
}

// ---- Factory ------------------------------------------------------------------------

namespace {

int DefaultScreenNumber() {
  int screen = 0;
  char *host = nullptr;
  int display = 0;
  if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
  std::free(host);
  return screen;
}

QString NoDisplayText() {
  const char *name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    return QStringLiteral("no X display (DISPLAY is not set); Huevane needs an X11 session.");
  }
  return QStringLiteral("cannot open the X display \"%1\"; Huevane needs an X11 session.")
      .arg(QString::fromLocal8Bit(name));
}

}  // namespace

QString X11DisplayProblem() {
  const char *name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return NoDisplayText();
  xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  return failed ? NoDisplayText() : QString();
}

void X11BringToFront(QWindow *window) {
  if (window == nullptr || qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr) return;
  xcb_connection_t *c = x11->connection();
  const char name[] = "_NET_ACTIVE_WINDOW";
  XcbReply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr));
  xcb_screen_t *screen = ScreenOf(c, DefaultScreenNumber());
  if (!atom || screen == nullptr) return;
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = static_cast<xcb_window_t>(window->winId());
  event.type = atom->atom;
  event.data.data32[0] = 2;  // source: a user's action (a pager), not an application's request
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char *>(&event));
  xcb_flush(c);
}

void X11KeepInFrontOf(QWindow *window, QWindow *owner) {
  if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto write = [window, ownerGuard = QPointer<QWindow>(owner)] {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || ownerGuard.isNull() || !window->isVisible()) return;
    xcb_connection_t *c = x11->connection();
    const xcb_window_t parent = static_cast<xcb_window_t>(ownerGuard->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(c);
  };
  // Qt removes the property from a plain window each time it maps it: written again once
  // the show is over.
  QObject::connect(
      window, &QWindow::visibleChanged, window,
      [write](bool visible) {
        if (visible) write();
      },
      Qt::QueuedConnection);
  write();
}

QString X11ChooseDisplayPlatform() {
  // Only X11 lets a program read other programs' pixels and grab a key for itself.
  qputenv("QT_QPA_PLATFORM", "xcb");
  // Our windows are small and their repaints smaller: sent through the socket they need no
  // shared-memory segment at start, and no round trip before each repaint to learn that the
  // server has finished reading the last one (the tick's repaints woke two threads for it).
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
  if (!wayland || qEnvironmentVariableIsEmpty("DISPLAY")) return {};
  return QStringLiteral(
      "Wayland session: running through XWayland; the colour under the pointer, its position and "
      "the hotkey work only over X11 windows.");
}

std::unique_ptr<TColorSampler> CreateX11Sampler(QString *error) {
  if (qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
      return std::make_unique<TColorSamplerX11>(x11->connection(), DefaultScreenNumber(), false);
    }
  }
  const char *name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') {
    if (error != nullptr) *error = NoDisplayText();
    return nullptr;
  }
  int screen = 0;
  xcb_connection_t *connection = xcb_connect(nullptr, &screen);
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    if (error != nullptr) *error = NoDisplayText();
    return nullptr;
  }
  return std::make_unique<TColorSamplerX11>(connection, screen, true);
}

}  // namespace huevane
