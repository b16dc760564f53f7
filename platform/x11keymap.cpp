#include "platform/x11keymap.h"

#include "platform/x11keys.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <set>

namespace huevane {

namespace {

unsigned LetterOrDigit(std::uint32_t keysym) {
  if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z) return 'A' + (keysym - XKB_KEY_a);
  if (keysym >= XKB_KEY_A && keysym <= XKB_KEY_Z) return keysym;
  if (keysym >= XKB_KEY_0 && keysym <= XKB_KEY_9) return keysym;
  return 0;
}

bool IsLetter(unsigned vk) { return vk >= 'A' && vk <= 'Z'; }

unsigned NamedBySymbol(std::uint32_t keysym) {
  switch (keysym) {
    case XKB_KEY_plus: return 0xBB;
    case XKB_KEY_comma: return 0xBC;
    case XKB_KEY_minus: return 0xBD;
    case XKB_KEY_period: return 0xBE;
    default: return 0;
  }
}

bool IsNumberRow(const std::string &name) {
  return name.size() == 4 && name.compare(0, 2, "AE") == 0 && name >= "AE01" && name <= "AE10";
}

}  // namespace

TKeyMapTable::TKeyMapTable(const std::vector<TKeyDescription> &keys) {
  std::set<unsigned> claimed;  // codes keys took by their symbol or their kind
  struct TPlaced {
    std::size_t Entry;
    unsigned Position;
  };
  std::vector<TPlaced> byPosition;  // keys that only have their place
  std::vector<unsigned> vacated;    // places whose key took another code

  for (const TKeyDescription &key : keys) {
    TEntry entry{key.Keycode, 0, 0};
    const std::uint32_t first = key.Level1.empty() ? 0 : key.Level1.front();
    const unsigned position = VirtualKeyOfKeyName(key.Name);
    unsigned vk = 0;
    if (position == 0xC2) {
      vk = position;  // the ABNT keypad key, whatever decimal symbol it gives
    } else if (const int digit = KeypadDigitOfKeysym(key.Level2); digit >= 0) {
      entry.On = 0x60 + static_cast<unsigned>(digit);
      entry.Off = VirtualKeyOfKeysym(first);
    } else if ((key.Level2 == XKB_KEY_KP_Decimal || key.Level2 == XKB_KEY_KP_Separator) && first == XKB_KEY_KP_Delete) {
      entry.On = 0x6E;
      entry.Off = 0x2E;
    } else {
      vk = VirtualKeyOfKeysym(first);
    }
    if (entry.On == 0 && vk == 0) {
      for (std::uint32_t sym : key.Level1) {
        if (IsLetter(LetterOrDigit(sym))) {
          vk = LetterOrDigit(sym);
          break;
        }
      }
      if (vk == 0) vk = LetterOrDigit(first);
      // A number-row key without a digit (Hungarian ö where US has 0) has only its place:
      // its digit unless another key of the layout gives that digit.
      if (vk == 0 && !IsNumberRow(key.Name)) vk = NamedBySymbol(first);
      if (vk != 0) {
        claimed.insert(vk);
        if (position != 0 && position != vk) vacated.push_back(position);
      } else if (position != 0) {
        byPosition.push_back({FEntries.size(), position});
      }
    }
    if (entry.On == 0) entry.Off = entry.On = vk;
    FEntries.push_back(entry);
  }

  // A place whose code another key took by its symbol gets a code nobody holds, so
  // that no hotkey ever grabs two different keys.
  std::set<unsigned> held = claimed;
  std::vector<std::size_t> displaced;
  for (const TPlaced &p : byPosition) {
    if (claimed.count(p.Position) != 0) {
      displaced.push_back(p.Entry);
    } else {
      FEntries[p.Entry].Off = FEntries[p.Entry].On = p.Position;
      held.insert(p.Position);
    }
  }
  std::vector<unsigned> free;
  for (unsigned vk : vacated) {
    if (held.count(vk) == 0 && std::find(free.begin(), free.end(), vk) == free.end()) free.push_back(vk);
  }
  for (unsigned vk : kSpareVirtualKeys) {
    if (held.count(vk) == 0 && std::find(free.begin(), free.end(), vk) == free.end()) free.push_back(vk);
  }
  for (std::size_t i = 0; i < displaced.size() && i < free.size(); ++i) {
    FEntries[displaced[i]].Off = FEntries[displaced[i]].On = free[i];
  }
}

unsigned TKeyMapTable::VirtualKeyOf(std::uint8_t keycode, bool numLockOn) const {
  for (const TEntry &e : FEntries) {
    if (e.Keycode == keycode) return numLockOn ? e.On : e.Off;
  }
  return 0;
}

std::vector<TKeyGrab> TKeyMapTable::GrabsOf(unsigned virtualKey) const {
  std::vector<TKeyGrab> grabs;
  if (virtualKey == 0) return grabs;
  for (const TEntry &e : FEntries) {
    if (e.Keycode == 0) continue;  // AnyKey: a grab of it would take every key
    if (e.Off == virtualKey && e.On == virtualKey) {
      grabs.push_back({e.Keycode, TNumLockRule::Any});
    } else if (e.Off == virtualKey) {
      grabs.push_back({e.Keycode, TNumLockRule::Off});
    } else if (e.On == virtualKey) {
      grabs.push_back({e.Keycode, TNumLockRule::On});
    }
  }
  return grabs;
}

}  // namespace huevane
