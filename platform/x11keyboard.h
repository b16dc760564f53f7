#pragma once
// The X server's keyboard as virtual keys: the keymap read through xkbcommon, the
// modifier bits of the server's modifier map, and a key event read as a hotkey.

#include "platform/os.h"
#include "platform/x11keymap.h"

#include <cstdint>
#include <memory>

struct xcb_connection_t;

namespace huevane {

// The modifier-map bits of the modifiers a hotkey uses (0 when the keyboard has none).
struct TModifierBits {
  std::uint16_t Alt = 0;
  std::uint16_t Super = 0;
  std::uint16_t NumLock = 0;
  std::uint16_t Level3 = 0;  // AltGr
};

class TX11Keyboard {
public:
  // Reads the keyboard of `connection` as it is now; null when the server's keymap
  // cannot be read (no XKB).
  static std::unique_ptr<TX11Keyboard> Read(xcb_connection_t *connection);

  const TKeyMapTable &Keys() const { return FKeys; }
  const TModifierBits &Modifiers() const { return FModifiers; }

  // The hotkey a press of `keycode` in the core state `state` makes: its virtual key
  // and Shift, Ctrl, Alt and Meta (Super), AltGr counting as Ctrl+Alt.
  TSplitShortCut KeyOf(std::uint8_t keycode, std::uint16_t state) const;

private:
  TX11Keyboard(TKeyMapTable keys, TModifierBits modifiers) : FKeys(std::move(keys)), FModifiers(modifiers) {}

  TKeyMapTable FKeys;
  TModifierBits FModifiers;
};

}  // namespace huevane
