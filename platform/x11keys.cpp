#include "platform/x11keys.h"

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace huevane {

namespace {

struct TSymbolKey {
  std::uint32_t Keysym;
  unsigned VirtualKey;
};

// Keypad digits are not here: their key gives a navigation key with NumLock off.
// clang-format off
constexpr TSymbolKey kSymbolKeys[] = {
    {XKB_KEY_BackSpace, 0x08}, {XKB_KEY_Tab, 0x09}, {XKB_KEY_ISO_Left_Tab, 0x09},
    {XKB_KEY_Clear, 0x0C}, {XKB_KEY_Return, 0x0D}, {XKB_KEY_KP_Enter, 0x0D},
    {XKB_KEY_Shift_L, 0x10}, {XKB_KEY_Shift_R, 0x10}, {XKB_KEY_Control_L, 0x11}, {XKB_KEY_Control_R, 0x11},
    {XKB_KEY_Alt_L, 0x12}, {XKB_KEY_Alt_R, 0x12}, {XKB_KEY_Meta_L, 0x12}, {XKB_KEY_Meta_R, 0x12},
    // AltGr is Ctrl+Alt for a hotkey; the key itself is Alt, as on Windows.
    {XKB_KEY_ISO_Level3_Shift, 0x12}, {XKB_KEY_Mode_switch, 0x12},
    {XKB_KEY_Pause, 0x13}, {XKB_KEY_Break, 0x13}, {XKB_KEY_Caps_Lock, 0x14},
    {XKB_KEY_Hangul, 0x15}, {XKB_KEY_Hangul_Hanja, 0x19}, {XKB_KEY_Kanji, 0x19},
    {XKB_KEY_Escape, 0x1B}, {XKB_KEY_Henkan_Mode, 0x1C}, {XKB_KEY_Muhenkan, 0x1D},
    {XKB_KEY_space, 0x20}, {XKB_KEY_KP_Space, 0x20},
    {XKB_KEY_Prior, 0x21}, {XKB_KEY_KP_Prior, 0x21}, {XKB_KEY_Next, 0x22}, {XKB_KEY_KP_Next, 0x22},
    {XKB_KEY_End, 0x23}, {XKB_KEY_KP_End, 0x23}, {XKB_KEY_Home, 0x24}, {XKB_KEY_KP_Home, 0x24},
    {XKB_KEY_Left, 0x25}, {XKB_KEY_KP_Left, 0x25}, {XKB_KEY_Up, 0x26}, {XKB_KEY_KP_Up, 0x26},
    {XKB_KEY_Right, 0x27}, {XKB_KEY_KP_Right, 0x27}, {XKB_KEY_Down, 0x28}, {XKB_KEY_KP_Down, 0x28},
    {XKB_KEY_KP_Begin, 0x0C}, {XKB_KEY_Select, 0x29}, {XKB_KEY_Execute, 0x2B},
    {XKB_KEY_Print, 0x2C}, {XKB_KEY_Sys_Req, 0x2C},
    {XKB_KEY_Insert, 0x2D}, {XKB_KEY_KP_Insert, 0x2D}, {XKB_KEY_Delete, 0x2E}, {XKB_KEY_KP_Delete, 0x2E},
    {XKB_KEY_Help, 0x2F}, {XKB_KEY_Super_L, 0x5B}, {XKB_KEY_Super_R, 0x5C}, {XKB_KEY_Menu, 0x5D},
    {XKB_KEY_XF86Sleep, 0x5F},
    {XKB_KEY_KP_Multiply, 0x6A}, {XKB_KEY_KP_Add, 0x6B}, {XKB_KEY_KP_Separator, 0x6C},
    {XKB_KEY_KP_Subtract, 0x6D}, {XKB_KEY_KP_Decimal, 0x6E}, {XKB_KEY_KP_Divide, 0x6F},
    {XKB_KEY_Num_Lock, 0x90}, {XKB_KEY_Scroll_Lock, 0x91},
    {XKB_KEY_XF86Back, 0xA6}, {XKB_KEY_XF86Forward, 0xA7}, {XKB_KEY_XF86Refresh, 0xA8},
    {XKB_KEY_XF86Stop, 0xA9}, {XKB_KEY_XF86Search, 0xAA}, {XKB_KEY_XF86Favorites, 0xAB},
    {XKB_KEY_XF86HomePage, 0xAC}, {XKB_KEY_XF86AudioMute, 0xAD}, {XKB_KEY_XF86AudioLowerVolume, 0xAE},
    {XKB_KEY_XF86AudioRaiseVolume, 0xAF}, {XKB_KEY_XF86AudioNext, 0xB0}, {XKB_KEY_XF86AudioPrev, 0xB1},
    {XKB_KEY_XF86AudioStop, 0xB2}, {XKB_KEY_XF86AudioPlay, 0xB3}, {XKB_KEY_XF86AudioPause, 0xB3},
    {XKB_KEY_XF86Mail, 0xB4}, {XKB_KEY_XF86AudioMedia, 0xB5}, {XKB_KEY_XF86MyComputer, 0xB6},
    {XKB_KEY_XF86Explorer, 0xB6}, {XKB_KEY_XF86Calculator, 0xB7},
};
// clang-format on

struct TNamedKey {
  std::string_view Name;
  unsigned VirtualKey;
};

// The keys of a US keyboard by position. Letters, digits and punctuation are here for
// layouts that have no such symbol; F13-F24 because evdev gives them XF86 symbols.
// clang-format off
constexpr TNamedKey kNamedKeys[] = {
    {"TLDE", 0xC0}, {"AE01", '1'}, {"AE02", '2'}, {"AE03", '3'}, {"AE04", '4'}, {"AE05", '5'},
    {"AE06", '6'}, {"AE07", '7'}, {"AE08", '8'}, {"AE09", '9'}, {"AE10", '0'}, {"AE11", 0xBD},
    {"AE12", 0xBB}, {"AD01", 'Q'}, {"AD02", 'W'}, {"AD03", 'E'}, {"AD04", 'R'}, {"AD05", 'T'},
    {"AD06", 'Y'}, {"AD07", 'U'}, {"AD08", 'I'}, {"AD09", 'O'}, {"AD10", 'P'}, {"AD11", 0xDB},
    {"AD12", 0xDD}, {"AC01", 'A'}, {"AC02", 'S'}, {"AC03", 'D'}, {"AC04", 'F'}, {"AC05", 'G'},
    {"AC06", 'H'}, {"AC07", 'J'}, {"AC08", 'K'}, {"AC09", 'L'}, {"AC10", 0xBA}, {"AC11", 0xDE},
    {"BKSL", 0xDC}, {"LSGT", 0xE2}, {"AB01", 'Z'}, {"AB02", 'X'}, {"AB03", 'C'}, {"AB04", 'V'},
    {"AB05", 'B'}, {"AB06", 'N'}, {"AB07", 'M'}, {"AB08", 0xBC}, {"AB09", 0xBE}, {"AB10", 0xBF},
    // The Brazilian ABNT keys: beside right Shift, and the keypad's extra key.
    {"AB11", 0xC1}, {"KPPT", 0xC2}, {"I129", 0xC2},
    {"FK13", 0x7C}, {"FK14", 0x7D}, {"FK15", 0x7E}, {"FK16", 0x7F}, {"FK17", 0x80}, {"FK18", 0x81},
    {"FK19", 0x82}, {"FK20", 0x83}, {"FK21", 0x84}, {"FK22", 0x85}, {"FK23", 0x86}, {"FK24", 0x87},
};
// clang-format on

}  // namespace

unsigned VirtualKeyOfKeysym(std::uint32_t keysym) {
  if (keysym >= XKB_KEY_F1 && keysym <= XKB_KEY_F24) return 0x70 + (keysym - XKB_KEY_F1);
  for (const TSymbolKey &k : kSymbolKeys) {
    if (k.Keysym == keysym) return k.VirtualKey;
  }
  return 0;
}

unsigned VirtualKeyOfKeyName(std::string_view name) {
  // Asked for every key of the keymap at each registration of the hotkey. XKB key names
  // are four bytes, compared here as one number rather than by a call to compare text.
  if (name.size() == 4) {
    std::uint32_t wanted = 0;
    std::memcpy(&wanted, name.data(), 4);
    for (const TNamedKey &k : kNamedKeys) {
      std::uint32_t candidate = 0;
      if (k.Name.size() == 4) std::memcpy(&candidate, k.Name.data(), 4);
      if (k.Name.size() == 4 && candidate == wanted) return k.VirtualKey;
    }
    return 0;
  }
  for (const TNamedKey &k : kNamedKeys) {
    if (k.Name == name) return k.VirtualKey;
  }
  return 0;
}

int KeypadDigitOfKeysym(std::uint32_t keysym) {
  return keysym >= XKB_KEY_KP_0 && keysym <= XKB_KEY_KP_9 ? static_cast<int>(keysym - XKB_KEY_KP_0) : -1;
}

bool IsDefinedVirtualKey(unsigned vk) {
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return true;
  if (vk >= 0x60 && vk <= 0x87) return true;  // keypad, F1-F24
  if (std::find(std::begin(kSpareVirtualKeys), std::end(kSpareVirtualKeys), vk) != std::end(kSpareVirtualKeys)) {
    return true;
  }
  for (const TSymbolKey &k : kSymbolKeys) {
    if (k.VirtualKey == vk) return true;
  }
  for (const TNamedKey &k : kNamedKeys) {
    if (k.VirtualKey == vk) return true;
  }
  return false;
}

}  // namespace huevane
