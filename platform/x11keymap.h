#pragma once
// One mapping, in both directions, between the keys of an X keyboard and virtual-key
// codes: the hotkey dialog reads a pressed key through it and the global grab takes
// the keys it names, so the key pressed is the key grabbed. No server needed.

#include <cstdint>
#include <string>
#include <vector>

namespace huevane {

// What the keymap says about one key.
struct TKeyDescription {
  std::uint8_t Keycode = 0;
  std::string Name;                   // XKB key name ("AB02"), may be empty
  std::vector<std::uint32_t> Level1;  // the unshifted symbol of each group (0 = none)
  std::uint32_t Level2 = 0;           // the first group's second level (keypad: NumLock on)
};

// When a key gives its virtual key, by the state of NumLock.
enum class TNumLockRule { Any, Off, On };

struct TKeyGrab {
  std::uint8_t Keycode = 0;
  TNumLockRule When = TNumLockRule::Any;
  friend bool operator==(const TKeyGrab &, const TKeyGrab &) = default;
};

class TKeyMapTable {
public:
  // Each key's virtual key, as Windows would give it:
  // 1. keys known by their symbol (F1, Home, Caps Lock, media keys); a keypad digit key
  //    is its navigation key with NumLock off and its VK_NUMPADn with NumLock on;
  // 2. the Latin letter of its unshifted level (the first group that has one), the
  //    digit of its unshifted level, or + , - . when unshifted outside the number row
  //    (the four keys Windows names by symbol);
  // 3. otherwise the key at the same place of a US keyboard (in the number row, its
  //    digit); when another key already took that code through its symbol, a code left
  //    free by such a key, else a spare one. No code ever names two keys.
  explicit TKeyMapTable(const std::vector<TKeyDescription> &keys);

  // The virtual key of `keycode` (0 when it has none).
  unsigned VirtualKeyOf(std::uint8_t keycode, bool numLockOn) const;

  // Every key, and the NumLock state, that gives `virtualKey`; empty when none.
  std::vector<TKeyGrab> GrabsOf(unsigned virtualKey) const;

private:
  struct TEntry {
    std::uint8_t Keycode = 0;
    unsigned Off = 0;  // NumLock off
    unsigned On = 0;   // NumLock on
  };
  std::vector<TEntry> FEntries;
};

}  // namespace huevane
