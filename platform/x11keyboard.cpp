#include "platform/x11keyboard.h"

#include "platform/xcbreply.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon-x11.h>

#include <cstdlib>
#include <vector>

namespace huevane {

namespace {

struct XkbDeleter {
  void operator()(xkb_context *c) const { xkb_context_unref(c); }
  void operator()(xkb_keymap *k) const { xkb_keymap_unref(k); }
};

std::uint32_t SymbolAt(xkb_keymap *keymap, xkb_keycode_t key, xkb_layout_index_t layout, xkb_level_index_t level) {
  const xkb_keysym_t *syms = nullptr;
  const int count = xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &syms);
  return count > 0 ? syms[0] : 0;
}

std::vector<TKeyDescription> DescribeKeys(xkb_keymap *keymap) {
  std::vector<TKeyDescription> keys;
  const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);
  for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= last; ++key) {
    TKeyDescription d;
    d.Keycode = static_cast<std::uint8_t>(key);
    if (const char *name = xkb_keymap_key_get_name(keymap, key)) d.Name = name;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, key);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout)
      d.Level1.push_back(SymbolAt(keymap, key, layout, 0));
    if (layouts > 0) d.Level2 = SymbolAt(keymap, key, 0, 1);
    if (d.Name.empty() && layouts == 0) continue;
    keys.push_back(std::move(d));
  }
  return keys;
}

// The bit of the modifier-map row holding a key that gives `keysym` at any level, or
// with `baseOnly` at the first level of the first group only.
std::uint16_t RowOf(xkb_keymap *keymap, const xcb_get_modifier_mapping_reply_t *map, xkb_keysym_t keysym,
                    bool baseOnly = false) {
  if (map == nullptr) return 0;
  const xcb_keycode_t *rows = xcb_get_modifier_mapping_keycodes(map);
  const int perRow = map->keycodes_per_modifier;
  for (int row = 0; row < 8; ++row) {
    for (int k = 0; k < perRow; ++k) {
      const xcb_keycode_t key = rows[row * perRow + k];
      if (key == 0) continue;
      const xkb_layout_index_t layouts = baseOnly ? 1 : xkb_keymap_num_layouts_for_key(keymap, key);
      for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        const xkb_level_index_t levels = baseOnly ? 1 : xkb_keymap_num_levels_for_key(keymap, key, layout);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
          if (SymbolAt(keymap, key, layout, level) == keysym) return static_cast<std::uint16_t>(1u << row);
        }
      }
    }
  }
  return 0;
}

}  // namespace

std::unique_ptr<TX11Keyboard> TX11Keyboard::Read(xcb_connection_t *connection) {
  if (connection == nullptr || xcb_connection_has_error(connection) != 0) return nullptr;
  // Harmless when done before (Qt does it on its own connection).
  if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
    return nullptr;
  }
  const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  if (device < 0) return nullptr;
  std::unique_ptr<xkb_context, XkbDeleter> context(xkb_context_new(
      static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
  if (!context) return nullptr;
  std::unique_ptr<xkb_keymap, XkbDeleter> keymap(
      xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (!keymap) return nullptr;

  XcbReply<xcb_get_modifier_mapping_reply_t> map(
      xcb_get_modifier_mapping_reply(connection, xcb_get_modifier_mapping(connection), nullptr));
  auto row = [&](xkb_keysym_t a, xkb_keysym_t b) {
    const std::uint16_t bit = RowOf(keymap.get(), map.get(), a);
    return bit != 0 ? bit : RowOf(keymap.get(), map.get(), b);
  };
  TModifierBits bits;
  bits.Alt = row(XKB_KEY_Alt_L, XKB_KEY_Alt_R);
  if (bits.Alt == 0) bits.Alt = XCB_MOD_MASK_1;
  bits.Super = row(XKB_KEY_Super_L, XKB_KEY_Super_R);
  if (bits.Super == 0) bits.Super = XCB_MOD_MASK_4;
  bits.NumLock = row(XKB_KEY_Num_Lock, XKB_KEY_Num_Lock);
  // AltGr sets the modifier of the keys whose base symbol is ISO_Level3_Shift, as XKB
  // maps LevelThree, in every group. The right Alt of "us,de" is Alt_R first and AltGr
  // only in the second group, and sits in Alt's row: it says nothing about AltGr's bit.
  bits.Level3 = RowOf(keymap.get(), map.get(), XKB_KEY_ISO_Level3_Shift, true);
  if (bits.Level3 == 0) bits.Level3 = row(XKB_KEY_ISO_Level3_Shift, XKB_KEY_ISO_Level3_Shift);
  // Where AltGr is plain Alt (or the same bit as another modifier) it stays that modifier.
  if (bits.Level3 == bits.Alt || bits.Level3 == bits.Super || bits.Level3 == bits.NumLock ||
      (bits.Level3 & (XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_LOCK | XCB_MOD_MASK_CONTROL)) != 0) {
    bits.Level3 = 0;
  }
  return std::unique_ptr<TX11Keyboard>(new TX11Keyboard(TKeyMapTable(DescribeKeys(keymap.get())), bits));
}

TSplitShortCut TX11Keyboard::KeyOf(std::uint8_t keycode, std::uint16_t state) const {
  TSplitShortCut key;
  key.Key = static_cast<std::uint16_t>(
      FKeys.VirtualKeyOf(keycode, FModifiers.NumLock != 0 && (state & FModifiers.NumLock) != 0));
  if (state & XCB_MOD_MASK_SHIFT) key.Shift |= ssShift;
  if (state & XCB_MOD_MASK_CONTROL) key.Shift |= ssCtrl;
  if (state & FModifiers.Alt) key.Shift |= ssAlt;
  if (state & FModifiers.Super) key.Shift |= ssMeta;
  // Windows reads AltGr as Ctrl+Alt.
  if (FModifiers.Level3 != 0 && (state & FModifiers.Level3)) key.Shift |= ssCtrl | ssAlt;
  return key;
}

// ---- The hotkey of a Qt key event -------------------------------------------------

TSplitShortCut KeyOfKeyEvent(const QKeyEvent &event) {
  auto *x11 = qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("xcb")
                  ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                  : nullptr;
  // Keys from the X server carry their key code; others (a test's, another platform's)
  // are read from Qt's key.
  if (x11 != nullptr && event.nativeScanCode() != 0 && event.nativeScanCode() <= 255) {
    if (const std::unique_ptr<TX11Keyboard> keyboard = TX11Keyboard::Read(x11->connection())) {
      return keyboard->KeyOf(static_cast<std::uint8_t>(event.nativeScanCode()),
                             static_cast<std::uint16_t>(event.nativeModifiers()));
    }
  }
  return {static_cast<std::uint16_t>(VirtualKeyOfKeyEvent(event.key(), event.modifiers())),
          ShiftStateFromQt(event.modifiers())};
}

}  // namespace huevane
