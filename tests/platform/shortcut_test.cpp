/*
 * Checks the packed shortcut value, with the key code in the low byte and Alt 0x8000, Ctrl 0x4000,
 * Shift 0x2000 and Meta 0x1000 above it. It also checks the texts and the key codes and modifier
 * states taken from Qt keys.
 */
#include "platform/os.h"

#include <gtest/gtest.h>

namespace huevane {
namespace {

// Shift plus Ctrl with key 0x70 gives 0x2000 | 0x4000 | 0x70 = 0x6070. A key outside 0..255 gives
// 0 whatever the modifiers.
TEST(ShortCut, MakeAndSplitAreInverse) {
  struct Case {
    int key;
    TShiftState shift;
    TShortCut value;
  };
  const Case cases[] = {
      {0x58, ssAlt, 0x8058},
      {0x70, ssShift | ssCtrl, 0x6070},
      {0x41, ssCtrl | ssAlt, 0xC041},
      {0x58, ssMeta, 0x1058},
      {0x58, 0, 0x0058},
      {255, ssShift | ssCtrl | ssAlt | ssMeta, 0xF0FF},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(MakeShortCut(c.key, c.shift), c.value) << c.key;
    EXPECT_EQ(SplitShortCut(c.value), (TSplitShortCut{static_cast<std::uint16_t>(c.key), c.shift}));
  }
  EXPECT_EQ(MakeShortCut(256, ssAlt), 0);
  EXPECT_EQ(MakeShortCut(-1, ssAlt), 0);
  // Bits 8-11 are not part of the key.
  EXPECT_EQ(SplitShortCut(0x8F58).Key, 0x58);
}

// Modifiers are written in the order Shift, Ctrl, Meta, Alt. 0x60 to 0x69 read as the digits 0 to
// 9 and 0x70 to 0x87 as F1 to F24. A key with no name, or key 0, gives empty text even with
// modifiers.
TEST(ShortCut, HotKeyText) {
  const std::pair<TShortCut, const char *> cases[] = {
      {0x8058, "Alt+X"},      {0x6070, "Shift+Ctrl+F1"},
      {0xC041, "Ctrl+Alt+A"}, {0xF041, "Shift+Ctrl+Meta+Alt+A"},
      {0x1058, "Meta+X"},     {0, ""},
      {0x8000, ""},  // no key
      {0x80BA, ""},  // an OEM key has no name, modifiers included
      {0x0008, "BkSp"},       {0x0009, "Tab"},
      {0x000D, "Enter"},      {0x001B, "Esc"},
      {0x0020, "Space"},      {0x0021, "PgUp"},
      {0x0022, "PgDn"},       {0x0023, "End"},
      {0x0024, "Home"},       {0x0025, "Left"},
      {0x0026, "Up"},         {0x0027, "Right"},
      {0x0028, "Down"},       {0x002D, "Ins"},
      {0x002E, "Del"},        {0x0030, "0"},
      {0x0039, "9"},          {0x005A, "Z"},
      {0x0060, "0"},          {0x0069, "9"},
      {0x0087, "F24"},        {0x0088, ""},
      {0x002F, ""},           {0x005B, ""},
  };
  for (const auto &[value, text] : cases) EXPECT_EQ(HotKeyText(value), QString(text)) << value;
}

// Only the first %s is filled with the hotkey text, and the translator receives the English
// template to translate.
TEST(ShortCut, ConflictTextNamesTheHotKeyInTheTranslation) {
  EXPECT_EQ(HotKeyConflictText(0x8058),
            "The hotkey Alt+X is already assigned to another application. Please specify a different hotkey "
            "using the Options menu item.");
  const TTranslate german = [](const QString &english) {
    EXPECT_TRUE(english.startsWith("The hotkey %s is already"));
    return QStringLiteral("Der Hotkey %s ist bereits vergeben (%s bleibt).");
  };
  EXPECT_EQ(HotKeyConflictText(0x6070, german), "Der Hotkey Shift+Ctrl+F1 ist bereits vergeben (%s bleibt).");
  EXPECT_EQ(HotKeyErrorText({THotKeyStatus::SystemError, 2, "BadValue in GrabKey"}),
            "System error, (OS Code 2):\nBadValue in GrabKey");
}

// The second argument asks for the keypad code, so 5 becomes 0x65 instead of '5'. A modifier key
// alone maps to 0, and ShiftStateFromQt drops the keypad flag.
TEST(ShortCut, VirtualKeysOfQtKeys) {
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_X), 0x58);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_5), '5');
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_5, true), 0x65);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_F1), 0x70);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_F24), 0x87);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_Left), 37);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_Down), 40);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_Minus, true), 0x6D);
  EXPECT_EQ(VirtualKeyFromQtKey(Qt::Key_Shift), 0);
  EXPECT_EQ(ShiftStateFromQt(Qt::ControlModifier | Qt::MetaModifier | Qt::KeypadModifier), ssCtrl | ssMeta);
}

}  // namespace
}  // namespace huevane
