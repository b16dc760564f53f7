#pragma once
// Tables between X keys and Windows virtual-key codes, the values a TShortCut stores.

#include <cstdint>
#include <string_view>

namespace huevane {

// The virtual key of a key known by its symbol alone: function, editing, navigation,
// lock, modifier, keypad operator, media and browser keys. 0 for every other symbol
// (letters, digits and punctuation depend on where the layout puts them).
unsigned VirtualKeyOfKeysym(std::uint32_t keysym);

// The virtual key of the key at this position of a US keyboard, by its XKB key name
// ("AB02" is X, "LSGT" the extra key beside left Shift); 0 when the name is unknown.
unsigned VirtualKeyOfKeyName(std::string_view name);

// The keypad digit (0..9) a keypad symbol gives, or -1.
int KeypadDigitOfKeysym(std::uint32_t keysym);

// Virtual keys that no standard key produces, for keys a layout moves out of their
// place; in order of use.
inline constexpr unsigned kSpareVirtualKeys[] = {0xDF, 0xE1, 0xE3, 0xE4, 0xE6, 0xE9, 0xEA, 0xEB, 0xEC,
                                                 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5};

// True when Windows defines the code as a key (so a hotkey on it registers even
// where this keyboard has no such key).
bool IsDefinedVirtualKey(unsigned virtualKey);

}  // namespace huevane
