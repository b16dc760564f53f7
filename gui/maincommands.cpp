// The main window's commands and option choices, one row each, in menu order. A new
// command is a row here and its handler; a new zoom, sample area or wheel size is an
// entry of model/options.h and a row here.
#include "gui/commands.h"
#include "gui/guimain.h"

#include <array>

using namespace huevane;

namespace {

// Identity conversion: the stored colour count and the command's Value are the same number, so it
// fills both conversion slots of the colour-count row.
int Same(int value) { return value; }

// Each menu's parent comes in an earlier row: Options before Zoom and Colour Sample Area, Tools
// before Colour Wheels and that before Number of Colours, and the pop-up before Copy As. The
// pop-up alone has no caption and the None parent, which keeps it off the bar.
constexpr std::array kMenus = {
    TMenuRow{TMenuId::Options, "mmiOptions", "Options", TMenuId::MenuBar},
    TMenuRow{TMenuId::Zoom, "mmiZoom", "Zoom", TMenuId::Options, 0, true},
    TMenuRow{TMenuId::SampleArea, "mmiColorPickingArea", "Colour Sample Area", TMenuId::Options, 1},
    TMenuRow{TMenuId::Tools, "mmiTools", "Tools", TMenuId::MenuBar},
    TMenuRow{TMenuId::ColourWheels, "mmiColorWheels", "Colour Wheels", TMenuId::Tools, 0},
    TMenuRow{TMenuId::NumberOfColours, "mmiNumberOfColours", "Number of Colours", TMenuId::ColourWheels, 2},
    TMenuRow{TMenuId::ColourList, "mmiColorList", "Colour List", TMenuId::MenuBar},
    TMenuRow{TMenuId::Help, "mmiHelp", "Help", TMenuId::MenuBar},
    TMenuRow{TMenuId::ListPopup, "pmColorOperations", "", TMenuId::None},
    TMenuRow{.Id = TMenuId::CopyAs, .Name = "mmiCopyAs", .Caption = "Copy As", .Parent = TMenuId::ListPopup,
             .Place = 1, .AdditionalCaption = true},
};

// Binds each choice group to its TSettings member and to two conversions between the stored
// setting and the Value its commands carry. Zoom and sample area convert through their Of
// functions; the colour count stores its value as it is.
constexpr std::array kChoices = {
    TChoiceRow{TChoice::Zoom, &TSettings::zoomState, ZoomFactorOf, ZoomStateOf},
    TChoiceRow{TChoice::SampleArea, &TSettings::pickingArea, SampleAreaOf, PickingAreaOf},
    TChoiceRow{TChoice::NumberOfColours, &TSettings::numberOfColours, Same, Same},
};

}  // namespace

// The span views a namespace-scope constant array, so it stays valid for the whole run.
std::span<const TMenuRow> TfmColorPicker::MenuRows() { return kMenus; }

std::span<const TChoiceRow> TfmColorPicker::ChoiceRows() { return kChoices; }

// A row is either a member of a choice group, with Choice and the Value it stands for, or a
// command with an Execute handler; Checkable rows are tied to the TSettings member in Setting.
// Zoom, area and colour-count Values come from the option arrays by index, so captions such as 3x
// must match those entries. Disable's 0 is the live display's no-magnifier value.
std::span<const TCommandRow> TfmColorPicker::CommandRows() {
  using W = TfmColorPicker;
  using M = TMenuId;
  using C = TChoice;
  using E = TEnabledWhen;
  // Designated initializers must follow TCommandRow's field order: a row may leave fields out but
  // never reorder them. Digit captions and RGB and RYB are marked untranslated. Enabled names the
  // list state a command needs: colours for Save, Save As and Clear, two for Text, a selection for
  // copy, comment and delete, and a change to take back or repeat for Undo and Redo.
  static constexpr std::array kRows = {
      // Options
      TCommandRow{.Name = "acZoom3x", .Caption = "3x", .Menu = M::Zoom, .Translated = false, .Choice = C::Zoom,
                  .Value = kZoomFactors[0]},
      TCommandRow{.Name = "acZoom9x", .Caption = "9x", .Menu = M::Zoom, .Translated = false, .Choice = C::Zoom,
                  .Value = kZoomFactors[1]},
      TCommandRow{.Name = "acZoom15x", .Caption = "15x", .Menu = M::Zoom, .Translated = false, .Choice = C::Zoom,
                  .Value = kZoomFactors[2]},
      TCommandRow{.Name = "acZoomDisable", .Caption = "Disable", .Menu = M::Zoom, .Choice = C::Zoom, .Value = 0},
      TCommandRow{.Name = "acColorPickingArea1Px", .Caption = "1 Pixel (Precise)", .Menu = M::SampleArea,
                  .Choice = C::SampleArea, .Value = kSampleAreas[0]},
      TCommandRow{.Name = "acColorPickingArea3Px", .Caption = "3 by 3 Average", .Menu = M::SampleArea,
                  .Choice = C::SampleArea, .Value = kSampleAreas[1]},
      TCommandRow{.Name = "acColorPickingArea5Px", .Caption = "5 by 5 Average", .Menu = M::SampleArea,
                  .Choice = C::SampleArea, .Value = kSampleAreas[2]},
      TCommandRow{.Name = "acHotkeys", .Caption = "Hotkeys", .Menu = M::Options, .Execute = &W::acHotkeysExecute},
      TCommandRow{.Name = "acStayOnTop", .Caption = "Stay on Top", .Menu = M::Options, .Checkable = true,
                  .Setting = &TSettings::enableOnTop, .Execute = &W::acStayOnTopExecute},
      TCommandRow{.Name = "acShowHash", .Caption = "Show # in HTML code", .Menu = M::Options, .Checkable = true,
                  .Setting = &TSettings::showHashInHtml, .Execute = &W::acShowHashExecute},
      TCommandRow{.Name = "acLanguage", .Caption = "Language", .Menu = M::Options, .Execute = &W::acLanguageExecute},
      // Tools
      TCommandRow{.Name = "acRGBWheel", .Caption = "RGB", .Menu = M::ColourWheels, .Translated = false,
                  .Execute = &W::acRGBWheelExecute},
      TCommandRow{.Name = "acRYBWheel", .Caption = "RYB", .Menu = M::ColourWheels, .Translated = false,
                  .Execute = &W::acRYBWheelExecute},
      TCommandRow{.Name = "acNumberOfColors6", .Caption = "6", .Menu = M::NumberOfColours, .Translated = false,
                  .Choice = C::NumberOfColours, .Value = kWheelColourCounts[0]},
      TCommandRow{.Name = "acNumberOfColors18", .Caption = "18", .Menu = M::NumberOfColours, .Translated = false,
                  .Choice = C::NumberOfColours, .Value = kWheelColourCounts[1]},
      TCommandRow{.Name = "acNumberOfColors36", .Caption = "36", .Menu = M::NumberOfColours, .Translated = false,
                  .Choice = C::NumberOfColours, .Value = kWheelColourCounts[2]},
      TCommandRow{.Name = "acNumberOfColors54", .Caption = "54", .Menu = M::NumberOfColours, .Translated = false,
                  .Choice = C::NumberOfColours, .Value = kWheelColourCounts[3]},
      TCommandRow{.Name = "acText", .Caption = "Text", .Menu = M::Tools, .Enabled = E::ListHasTwoColours,
                  .Execute = &W::acTextExecute},
      // Colour List
      TCommandRow{.Name = "acOpen", .Caption = "Open", .Menu = M::ColourList, .Shortcut = "Ctrl+O",
                  .Execute = &W::acOpenExecute},
      TCommandRow{.Name = "acSaveToFile", .Caption = "Save", .Menu = M::ColourList, .AdditionalCaption = true,
                  .Shortcut = "Ctrl+S", .Enabled = E::ListHasColours, .Execute = &W::acSaveToFileExecute},
      TCommandRow{.Name = "acSave", .Caption = "Save As...", .Menu = M::ColourList, .Shortcut = "Ctrl+Shift+S",
                  .Enabled = E::ListHasColours, .Execute = &W::acSaveExecute},
      TCommandRow{.Name = "acAddToList", .Caption = "Add to List", .Menu = M::ColourList, .AdditionalCaption = true,
                  .Shortcut = "Ctrl+Return; Ctrl+Enter", .Execute = &W::acAddToListExecute},
      TCommandRow{.Name = "acClear", .Caption = "Clear All", .Menu = M::ColourList, .Enabled = E::ListHasColours,
                  .Execute = &W::acClearExecute},
      // Help
      TCommandRow{.Name = "acHelp", .Caption = "Online Help", .Menu = M::Help, .Shortcut = "F1",
                  .Execute = &W::acHelpExecute},
      TCommandRow{.Name = "acAbout", .Caption = "About", .Menu = M::Help, .Execute = &W::acAboutExecute},
      // The colour list's pop-up
      TCommandRow{.Name = "acCopy", .Caption = "Copy to Clipboard", .Menu = M::ListPopup, .Shortcut = "Ctrl+C",
                  .ListShortcut = true, .Enabled = E::ColourSelected, .Execute = &W::acCopyExecute},
      TCommandRow{.Name = "acComment", .Caption = "Comment Colour", .Menu = M::ListPopup,
                  .Enabled = E::ColourSelected, .Execute = &W::acCommentExecute},
      TCommandRow{.Name = "acDelete", .Caption = "Delete Colour", .Menu = M::ListPopup, .Shortcut = "Del",
                  .ListShortcut = true, .Enabled = E::ColourSelected, .Execute = &W::acDeleteExecute},
      TCommandRow{.Name = "acUndo", .Caption = "Undo", .Menu = M::ListPopup, .AdditionalCaption = true,
                  .Shortcut = "Ctrl+Z", .Enabled = E::ListChangeToUndo, .Execute = &W::acUndoExecute},
      TCommandRow{.Name = "acRedo", .Caption = "Redo", .Menu = M::ListPopup, .AdditionalCaption = true,
                  .Shortcut = "Ctrl+Shift+Z; Ctrl+Y", .Enabled = E::ListChangeToRedo, .Execute = &W::acRedoExecute},
      // Keys alone
      TCommandRow{.Name = "acClose", .Caption = "", .Menu = M::None, .Translated = false, .Shortcut = "Ctrl+Q",
                  .Execute = &W::acCloseExecute},
  };
  // The span outlives the call because the array is static.
  return kRows;
}
