#include "platform/osx11.h"

#include "platform/x11keys.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#define XK_MISCELLANY
#include <X11/keysymdef.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace huevane {

namespace {

constexpr std::uint8_t kBadValue = 2;
constexpr std::uint8_t kBadAccess = 10;

struct FreeDeleter {
  void operator()(void *p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

const char *XErrorName(int code) {
  static constexpr const char *kNames[] = {
      "Success",    "BadRequest",  "BadValue", "BadWindow", "BadPixmap",   "BadAtom",
      "BadCursor",  "BadFont",     "BadMatch", "BadDrawable", "BadAccess", "BadAlloc",
      "BadColormap", "BadGC",      "BadIDChoice", "BadName", "BadLength",  "BadImplementation"};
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

  FKeySymbols = xcb_key_symbols_alloc(FConnection);
  XcbReply<xcb_query_extension_reply_t> xkb(
      xcb_query_extension_reply(FConnection, xcb_query_extension(FConnection, 9, "XKEYBOARD"), nullptr));
  if (xkb && xkb->present) FXkbFirstEvent = xkb->first_event;

  // Key presses reach us only through the application's own event stream.
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 != nullptr && x11->connection() == FConnection) {
    QCoreApplication::instance()->installNativeEventFilter(this);
    FFiltering = true;
  }
}

TColorSamplerX11::~TColorSamplerX11() {
  if (FFiltering && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
  Ungrab();
  xcb_flush(FConnection);
  if (FKeySymbols != nullptr) xcb_key_symbols_free(FKeySymbols);
  if (FOwnsConnection) xcb_disconnect(FConnection);
}

// ---- Screen -------------------------------------------------------------------

TRect TColorSamplerX11::Bounds() {
  // Asked every time: the root changes size when the outputs are reconfigured.
  XcbReply<xcb_get_geometry_reply_t> g(
      xcb_get_geometry_reply(FConnection, xcb_get_geometry(FConnection, FRoot), nullptr));
  if (!g) return {};
  return TRect{0, 0, g->width, g->height};
}

bool TColorSamplerX11::ReadInside(const TRect &rect, TColor *out) {
  const int width = RectWidth(rect), height = RectHeight(rect);
  xcb_generic_error_t *error = nullptr;
  XcbReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
      FConnection,
      xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FRoot, static_cast<std::int16_t>(rect.Left),
                    static_cast<std::int16_t>(rect.Top), static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(height), ~0u),
      &error));
  std::free(error);
  if (!image) return false;
  return DecodeZPixmap(FFormat, xcb_get_image_data(image.get()),
                       static_cast<std::size_t>(xcb_get_image_data_length(image.get())), width, height, out);
}

TColor TColorSamplerX11::SampleColor(std::int32_t x, std::int32_t y, std::int32_t areaSize) {
  return SampleFromScreen(*this, x, y, areaSize);
}

void TColorSamplerX11::DrawMagnified(const TRect &source, const TRect &dest, QPainter &canvas) {
  DrawMagnifiedFromScreen(*this, source, dest, canvas);
}

// ---- Pointer ----------------------------------------------------------------------

QPoint TColorSamplerX11::CursorPos() {
  XcbReply<xcb_query_pointer_reply_t> p(
      xcb_query_pointer_reply(FConnection, xcb_query_pointer(FConnection, FRoot), nullptr));
  return p ? QPoint(p->root_x, p->root_y) : QPoint();
}

void TColorSamplerX11::SetCursorPos(QPoint pos) {
  const TRect bounds = Bounds();
  if (RectIsEmpty(bounds)) return;
  const int x = std::clamp(pos.x(), bounds.Left, bounds.Right - 1);
  const int y = std::clamp(pos.y(), bounds.Top, bounds.Bottom - 1);
  xcb_warp_pointer(FConnection, XCB_NONE, FRoot, 0, 0, 0, 0, static_cast<std::int16_t>(x),
                   static_cast<std::int16_t>(y));
  xcb_flush(FConnection);
}

// ---- Hotkey -------------------------------------------------------------------------

TColorSamplerX11::TModifierBits TColorSamplerX11::ReadModifierBits() {
  TModifierBits bits;
  XcbReply<xcb_get_modifier_mapping_reply_t> map(xcb_get_modifier_mapping_reply(
      FConnection, xcb_get_modifier_mapping(FConnection), nullptr));
  auto rowOf = [&](xcb_keysym_t keysym) -> std::uint16_t {
    if (!map) return 0;
    std::unique_ptr<xcb_keycode_t, FreeDeleter> codes(xcb_key_symbols_get_keycode(FKeySymbols, keysym));
    if (!codes) return 0;
    const xcb_keycode_t *keys = xcb_get_modifier_mapping_keycodes(map.get());
    const int perRow = map->keycodes_per_modifier;
    for (int row = 0; row < 8; ++row) {
      for (int k = 0; k < perRow; ++k) {
        const xcb_keycode_t key = keys[row * perRow + k];
        if (key == 0) continue;
        for (const xcb_keycode_t *c = codes.get(); *c != XCB_NO_SYMBOL; ++c) {
          if (*c == key) return static_cast<std::uint16_t>(1u << row);
        }
      }
    }
    return 0;
  };
  bits.Alt = rowOf(XK_Alt_L);
  if (bits.Alt == 0) bits.Alt = rowOf(XK_Alt_R);
  if (bits.Alt == 0) bits.Alt = XCB_MOD_MASK_1;
  bits.Super = rowOf(XK_Super_L);
  if (bits.Super == 0) bits.Super = rowOf(XK_Super_R);
  if (bits.Super == 0) bits.Super = XCB_MOD_MASK_4;
  bits.NumLock = rowOf(XK_Num_Lock);
  return bits;
}

std::vector<std::uint16_t> TColorSamplerX11::LockVariants() const {
  // The hotkey must work whatever the lock keys are.
  std::vector<std::uint16_t> variants{0, XCB_MOD_MASK_LOCK};
  if (FModifiers.NumLock != 0) {
    variants.push_back(FModifiers.NumLock);
    variants.push_back(static_cast<std::uint16_t>(FModifiers.NumLock | XCB_MOD_MASK_LOCK));
  }
  return variants;
}

void TColorSamplerX11::Ungrab() {
  for (std::uint8_t keycode : FGrabbedKeycodes) {
    for (std::uint16_t variant : FGrabbedVariants) {
      xcb_ungrab_key(FConnection, keycode, FRoot, static_cast<std::uint16_t>(FGrabbedModifiers | variant));
    }
  }
  FGrabbedKeycodes.clear();
  FGrabbedVariants.clear();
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
    return THotKeyStatus{THotKeyStatus::SystemError, kBadValue,
                         QStringLiteral("%1: %2 (virtual key 0x%3)")
                             .arg(QLatin1String(XErrorName(kBadValue)), QLatin1String(why))
                             .arg(FKey, 2, 16, QLatin1Char('0'))};
  };
  const xcb_keysym_t keysym = KeysymOfVirtualKey(FKey);
  if (keysym == 0) return unavailable("this key cannot be used as a hotkey");
  std::vector<std::uint8_t> keycodes;
  {
    std::unique_ptr<xcb_keycode_t, FreeDeleter> codes(xcb_key_symbols_get_keycode(FKeySymbols, keysym));
    // Key code 0 is AnyKey: grabbing it would take every key away from every program.
    for (const xcb_keycode_t *c = codes.get(); c != nullptr && *c != XCB_NO_SYMBOL; ++c) {
      if (std::find(keycodes.begin(), keycodes.end(), *c) == keycodes.end()) keycodes.push_back(*c);
    }
  }
  if (keycodes.empty()) return unavailable("no key on this keyboard produces this key");

  FModifiers = ReadModifierBits();
  std::uint16_t modifiers = 0;
  if (FShift & ssShift) modifiers |= XCB_MOD_MASK_SHIFT;
  if (FShift & ssCtrl) modifiers |= XCB_MOD_MASK_CONTROL;
  if (FShift & ssAlt) modifiers |= FModifiers.Alt;
  // Meta is the Super key here; dropping it would grab the bare key system-wide.
  if (FShift & ssMeta) modifiers |= FModifiers.Super;

  const std::vector<std::uint16_t> variants = LockVariants();
  std::vector<xcb_void_cookie_t> cookies;
  for (std::uint8_t keycode : keycodes) {
    for (std::uint16_t variant : variants) {
      cookies.push_back(xcb_grab_key_checked(FConnection, 1, FRoot,
                                             static_cast<std::uint16_t>(modifiers | variant), keycode,
                                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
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
  FGrabbedKeycodes = keycodes;
  FGrabbedVariants = variants;
  FGrabbedModifiers = modifiers;
  if (firstError != 0) {
    // All or nothing: a partial grab would work with some lock keys only.
    Ungrab();
    Sync();
    if (conflict) return {THotKeyStatus::Conflict, kBadAccess, {}};
    return {THotKeyStatus::SystemError, firstError,
            QStringLiteral("%1 in GrabKey").arg(QLatin1String(XErrorName(firstError)))};
  }
  FRelevantMask = static_cast<std::uint16_t>(XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | FModifiers.Alt |
                                             FModifiers.Super);
  return {THotKeyStatus::Registered, 0, {}};
}

void TColorSamplerX11::KeyboardChanged() {
  // The old grab may sit on the wrong key now; grab the hotkey's key afresh.
  Ungrab();
  xcb_key_symbols_free(FKeySymbols);
  FKeySymbols = xcb_key_symbols_alloc(FConnection);
  if (FKey != 0) ApplyHotKey();
}

bool TColorSamplerX11::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) {
  if (eventType != "xcb_generic_event_t") return false;
  auto *event = static_cast<xcb_generic_event_t *>(message);
  const std::uint8_t type = event->response_type & 0x7F;
  if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    if (FGrabbedKeycodes.empty() || key->root != FRoot ||
        std::find(FGrabbedKeycodes.begin(), FGrabbedKeycodes.end(), key->detail) == FGrabbedKeycodes.end() ||
        (key->state & FRelevantMask) != FGrabbedModifiers) {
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

QString DisplayProblem() {
  const char *name = std::getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return NoDisplayText();
  xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  return failed ? NoDisplayText() : QString();
}

void BringToFront(QWindow *window) {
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

QString ChooseDisplayPlatform() {
  // Only X11 lets a program read other programs' pixels and grab a key for itself.
  qputenv("QT_QPA_PLATFORM", "xcb");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                       qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
  if (!wayland || qEnvironmentVariableIsEmpty("DISPLAY")) return {};
  return QStringLiteral(
      "Wayland session: running through XWayland; the colour under the pointer, its position and "
      "the hotkey work only over X11 windows.");
}

std::unique_ptr<TColorSampler> CreateColorSampler(QString *error) {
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
