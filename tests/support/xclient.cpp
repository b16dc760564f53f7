/*
 * Drives a second X connection through xcb: it paints known pictures into override-redirect
 * windows, looks up keycodes and modifier bits, grabs keys, fakes key, button and motion input
 * through XTEST, and reads back windows, the pointer and pixels. Most requests are sent without
 * waiting, so methods that change server state end with Sync, a round trip that returns once the
 * server has handled every earlier request. The cached keysym table must be rebuilt whenever the
 * keyboard mapping changes, which MapKey does.
 */
#include "tests/support/xclient.h"

#include "platform/xcbreply.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#define XK_MISCELLANY
#include <X11/keysymdef.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace huevane::test {

namespace {

template <typename T>
using Reply = XcbReply<T>;

}  // namespace

// screenNumber comes from DISPLAY (":1.0" gives 0) and the loop walks the setup's screens to it;
// on a connection error the fields stay zero and Ok reports false.
TXClient::TXClient() {
  int screenNumber = 0;
  FConnection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(FConnection)) return;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FConnection));
  for (int i = 0; i < screenNumber && it.rem > 0; ++i) xcb_screen_next(&it);
  FRoot = it.data->root;
  FDepth = it.data->root_depth;
  FWidth = it.data->width_in_pixels;
  FHeight = it.data->height_in_pixels;
  FKeySymbols = xcb_key_symbols_alloc(FConnection);
}

// xcb_disconnect also frees a connection that failed, so it is called either way.
TXClient::~TXClient() {
  if (FKeySymbols != nullptr) xcb_key_symbols_free(FKeySymbols);
  xcb_disconnect(FConnection);
}

bool TXClient::Ok() const { return FConnection != nullptr && xcb_connection_has_error(FConnection) == 0; }

// GetInputFocus has a reply; once it arrives, the server has processed every request sent before
// it and any errors among them have come back.
void TXClient::Sync() {
  Reply<xcb_get_input_focus_reply_t> r(
      xcb_get_input_focus_reply(FConnection, xcb_get_input_focus(FConnection), nullptr));
}

// Each row is its own PutImage of width*4 bytes, so a 640-wide row is 2560 bytes and no request
// grows with the picture's height.
std::uint32_t TXClient::ShowPicture(int x, int y, int width, int height, const std::function<TColor(int, int)> &pixel) {
  // The picture is the window's background, so the server repaints it by itself.
  const xcb_pixmap_t pixmap = xcb_generate_id(FConnection);
  xcb_create_pixmap(FConnection, FDepth, pixmap, FRoot, static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(height));
  const xcb_gcontext_t gc = xcb_generate_id(FConnection);
  xcb_create_gc(FConnection, gc, pixmap, 0, nullptr);
  std::vector<std::uint32_t> data(static_cast<std::size_t>(width));
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      // TColor 0x332211 (red 0x11 in the low byte) becomes the word 0x00112233.
      const TColor c = pixel(col, row);
      // Depth 24 in 32-bit little-endian words, 0x00RRGGBB, as Xvfb keeps it.
      data[static_cast<std::size_t>(col)] = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    xcb_put_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(width), 1, 0,
                  static_cast<std::int16_t>(row), 0, FDepth, static_cast<std::uint32_t>(width * 4),
                  reinterpret_cast<const std::uint8_t *>(data.data()));
  }
  const xcb_window_t window = xcb_generate_id(FConnection);
  // Values follow the order of their mask bits: the background pixmap, then override-redirect set
  // to 1, so no window manager reparents or decorates the window.
  const std::uint32_t values[] = {pixmap, 1};
  xcb_create_window(FConnection, FDepth, window, FRoot, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                    static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT,
                    values);
  xcb_map_window(FConnection, window);
  // The gc and pixmap can go at once; the window keeps its background until it is destroyed.
  xcb_free_gc(FConnection, gc);
  xcb_free_pixmap(FConnection, pixmap);
  Sync();
  return window;
}

void TXClient::Destroy(std::uint32_t window) {
  xcb_destroy_window(FConnection, window);
  Sync();
}

// Takes the first keycode of the list xcb returns; a keysym no key produces gives 0.
std::uint8_t TXClient::Keycode(std::uint32_t keysym) {
  XcbReply<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(FKeySymbols, keysym));
  return codes ? codes.get()[0] : 0;
}

// Row r of the eight modifier rows gives the mask bit 1 << r, so a Num_Lock in row 4 (Mod2) yields
// 0x10.
std::uint16_t TXClient::ModifierOf(std::uint32_t keysym) {
  const std::uint8_t code = Keycode(keysym);
  Reply<xcb_get_modifier_mapping_reply_t> map(
      xcb_get_modifier_mapping_reply(FConnection, xcb_get_modifier_mapping(FConnection), nullptr));
  // Unused slots of the map hold keycode 0, so code 0 would match them and is turned away first.
  if (!map || code == 0) return 0;
  const xcb_keycode_t *keys = xcb_get_modifier_mapping_keycodes(map.get());
  for (int row = 0; row < 8; ++row) {
    for (int k = 0; k < map->keycodes_per_modifier; ++k) {
      if (keys[row * map->keycodes_per_modifier + k] == code) return static_cast<std::uint16_t>(1u << row);
    }
  }
  return 0;
}

// The checked request waits for the server's answer, so a grab another client already holds comes
// back here as an error code instead of arriving later.
int TXClient::GrabKey(std::uint8_t keycode, std::uint16_t modifiers) {
  xcb_generic_error_t *error = xcb_request_check(
      FConnection,
      xcb_grab_key_checked(FConnection, 1, FRoot, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
  // xcb allocates the error with malloc, so it is freed here; free does nothing with null.
  const int code = error != nullptr ? error->error_code : 0;
  std::free(error);
  return code;
}

void TXClient::UngrabKey(std::uint8_t keycode, std::uint16_t modifiers) {
  xcb_ungrab_key(FConnection, keycode, FRoot, modifiers);
  Sync();
}

// Not synced, so presses can be batched before a Sync.
void TXClient::Press(std::uint8_t keycode) {
  xcb_test_fake_input(FConnection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void TXClient::Release(std::uint8_t keycode) {
  xcb_test_fake_input(FConnection, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

// {Control, a} presses Control then a and releases a then Control, so modifiers stay held until
// the main key is up.
void TXClient::Tap(const std::vector<std::uint8_t> &chord) {
  for (std::uint8_t k : chord) Press(k);
  for (auto it = chord.rbegin(); it != chord.rend(); ++it) Release(*it);
  Sync();
}

// False when the pointer query fails or the keysym sits on no modifier row, since the mask is then
// 0.
bool TXClient::LockOn(std::uint32_t keysym) {
  Reply<xcb_query_pointer_reply_t> p(
      xcb_query_pointer_reply(FConnection, xcb_query_pointer(FConnection, FRoot), nullptr));
  return p && (p->mask & ModifierOf(keysym)) != 0;
}

void TXClient::SetLock(std::uint32_t keysym, bool on) {
  // Tapping toggles a lock, so it is tapped only when the state differs; the current state sends
  // nothing.
  if (LockOn(keysym) != on) Tap({Keycode(keysym)});
}

void TXClient::MapKey(std::uint8_t keycode, std::uint32_t keysym) {
  const xcb_keysym_t syms[] = {keysym};
  xcb_change_keyboard_mapping(FConnection, 1, keycode, 1, syms);
  Sync();
  // The cached table still holds the old mapping, so it is rebuilt after Sync has made the change
  // take effect.
  xcb_key_symbols_free(FKeySymbols);
  FKeySymbols = xcb_key_symbols_alloc(FConnection);
}

// Searches from the highest keycode down; a code counts as used when any of its first four symbol
// columns has a symbol.
std::uint8_t TXClient::UnusedKeycode() {
  const xcb_setup_t *setup = xcb_get_setup(FConnection);
  for (int code = setup->max_keycode; code >= setup->min_keycode; --code) {
    bool used = false;
    for (int col = 0; col < 4 && !used; ++col) {
      used = xcb_key_symbols_get_keysym(FKeySymbols, static_cast<xcb_keycode_t>(code), col) != XCB_NO_SYMBOL;
    }
    if (!used) return static_cast<std::uint8_t>(code);
  }
  return 0;
}

// Detail 0 makes the motion absolute, to (x, y) on the given root.
void TXClient::MovePointer(int x, int y) {
  xcb_test_fake_input(FConnection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, FRoot, static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), 0);
  Sync();
}

// Both are -1 when the query fails.
void TXClient::PointerPos(int &x, int &y) {
  Reply<xcb_query_pointer_reply_t> p(
      xcb_query_pointer_reply(FConnection, xcb_query_pointer(FConnection, FRoot), nullptr));
  x = p ? p->root_x : -1;
  y = p ? p->root_y : -1;
}

}  // namespace huevane::test

namespace huevane::test {

namespace {

// only_if_exists is 0, so a missing atom is created; 0 when the request fails.
std::uint32_t Atom(xcb_connection_t *c, const char *name) {
  Reply<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return r ? r->atom : 0;
}

// Reads at most 1024 32-bit units (4096 bytes) of any type; an absent property gives an empty
// string.
std::string Property(xcb_connection_t *c, std::uint32_t window, std::uint32_t property) {
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
  if (!r) return {};
  return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(r.get())));
}

// query_tree lists the children bottom to top in stacking order.
std::vector<std::uint32_t> Children(xcb_connection_t *c, std::uint32_t root) {
  Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr));
  if (!tree) return {};
  const xcb_window_t *w = xcb_query_tree_children(tree.get());
  return std::vector<std::uint32_t>(w, w + xcb_query_tree_children_length(tree.get()));
}

}  // namespace

// _NET_WM_NAME is tried first, WM_NAME when it is empty or absent; only direct children of the
// root are searched.
std::vector<std::uint32_t> TXClient::FindWindows(const std::string &title, bool viewableOnly) {
  const std::uint32_t netWmName = Atom(FConnection, "_NET_WM_NAME");
  std::vector<std::uint32_t> found;
  for (std::uint32_t w : Children(FConnection, FRoot)) {
    std::string name = Property(FConnection, w, netWmName);
    if (name.empty()) name = Property(FConnection, w, XCB_ATOM_WM_NAME);
    if (name == title && (!viewableOnly || IsViewable(w))) found.push_back(w);
  }
  return found;
}

// Walks the same bottom-to-top list, so a higher index is higher in the stack.
int TXClient::StackingIndex(std::uint32_t window) {
  const std::vector<std::uint32_t> children = Children(FConnection, FRoot);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i] == window) return static_cast<int>(i);
  }
  return -1;
}

bool TXClient::IsViewable(std::uint32_t window) {
  Reply<xcb_get_window_attributes_reply_t> a(
      xcb_get_window_attributes_reply(FConnection, xcb_get_window_attributes(FConnection, window), nullptr));
  return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

}  // namespace huevane::test

namespace huevane::test {

// Button 1 at the pointer's current place, pressed and released before one Sync.
void TXClient::Click() {
  xcb_test_fake_input(FConnection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(FConnection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  Sync();
}

// Returns 0xFFFFFFFF, outside any 24-bit colour, when the read fails or gives fewer than 4 bytes.
TColor TXClient::Pixel(int x, int y) {
  Reply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(FConnection,
                          xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FRoot, static_cast<std::int16_t>(x),
                                        static_cast<std::int16_t>(y), 1, 1, ~0u),
                          nullptr));
  if (!image || xcb_get_image_data_length(image.get()) < 4) return 0xFFFFFFFF;
  // 32 bits per pixel, least significant byte first: blue, green, red.
  const std::uint8_t *p = xcb_get_image_data(image.get());
  // Bytes 33 22 11 (blue, green, red) give 0x332211, red in the low byte as ShowPicture takes it.
  return static_cast<TColor>(p[2] | (p[1] << 8) | (p[0] << 16));
}

// Translates the window's (0, 0) into root coordinates; (0, 0) when the request fails.
void TXClient::WindowOrigin(std::uint32_t window, int &x, int &y) {
  Reply<xcb_translate_coordinates_reply_t> r(xcb_translate_coordinates_reply(
      FConnection, xcb_translate_coordinates(FConnection, window, FRoot, 0, 0), nullptr));
  x = r ? r->dst_x : 0;
  y = r ? r->dst_y : 0;
}

// With an empty event mask the event goes to the client that created the window, as a window
// manager's WM_DELETE_WINDOW request does.
void TXClient::RequestClose(std::uint32_t window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = Atom(FConnection, "WM_PROTOCOLS");
  event.data.data32[0] = Atom(FConnection, "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(FConnection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
  Sync();
}

}  // namespace huevane::test
