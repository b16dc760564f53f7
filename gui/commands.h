#pragma once
// The shape of the main window's command table (maincommands.cpp): each row is a
// command or an option choice, from which the window builds its actions and menus,
// sets their captions, enables them and keeps them between runs.

#include "storage/settings.h"

#include <cstdint>

class TfmColorPicker;

namespace huevane {

// The window's menus. The pop-up is the colour list's.
enum class TMenuId : std::uint8_t {
  None,  // no menu: a pop-up's parent, or a command reached by its key alone
  MenuBar,
  Options,
  Zoom,
  SampleArea,
  Tools,
  ColourWheels,
  NumberOfColours,
  ColourList,
  Help,
  ListPopup,
  CopyAs,  // the notations; the value box's context menu has one of its own
};

struct TMenuRow {
  TMenuId Id;
  const char *Name;                // object name
  const char *Caption;             // English caption, the language table's key
  TMenuId Parent;                  // MenuBar: on the menu bar; None: a pop-up of its own
  int Place = -1;                  // the submenu's place among its parent's entries; -1 last
  bool CheckMarks = false;         // one-of-several choices with check marks, not radio marks
  bool AdditionalCaption = false;  // translated by the additional texts, not the language table
};

// One-of-several options; a row of a group is checked when its value is the option's.
enum class TChoice : std::uint8_t { None, Zoom, SampleArea, NumberOfColours };

// How a choice group is kept in the settings file.
struct TChoiceRow {
  TChoice Choice;
  int TSettings::*Setting;
  int (*FromSetting)(int stored);  // the value to check (0: none)
  int (*ToSetting)(int value);     // what to store for the checked value (0 with none)
};

// When a command is enabled, in terms of the colour list.
enum class TEnabledWhen : std::uint8_t {
  Always,
  ListHasColours,
  ColourSelected,
  ListHasTwoColours,
  ListChangeToUndo,
  ListChangeToRedo,
};

using TCommandHandler = void (TfmColorPicker::*)();

struct TCommandRow {
  const char *Name;                // object name
  const char *Caption;             // English caption, the language table's key
  TMenuId Menu;                    // menus list their commands in table order
  bool Translated = true;          // false: the caption is the same in every language
  bool AdditionalCaption = false;  // translated by the additional texts, not the language table
  TChoice Choice = TChoice::None;
  int Value = 0;                       // the choice's value
  bool Checkable = false;              // a check mark of its own
  bool TSettings::*Setting = nullptr;  // where that check mark is kept between runs
  const char *Shortcut = "";           // as QKeySequence reads it; alternatives apart by "; "
  bool ListShortcut = false;           // the key works in the colour list only, not the whole window
  TEnabledWhen Enabled = TEnabledWhen::Always;
  TCommandHandler Execute = nullptr;  // null for choices: checking them is all they do
};

}  // namespace huevane
