#pragma once
// The options kept from one run to the next: section "Main" of the settings
// file, read once at start and written once at exit.

#include "lang/guilang.h"
#include "lang/inidocument.h"
#include "model/notations.h"
#include "model/options.h"

#include <QString>

#include <cstdint>
#include <string>

namespace huevane {

// The window's options in the form the file stores them. Values that select
// nothing in the window are kept as such, so they are written back the way the
// window would write them.
struct TSettings {
  int numberOfColours = 18;       // one of kWheelColourCounts; 0 when none is checked
  int colorChart = 0;             // notation index below kNotationCount; -1 selects none
  std::uint16_t hotkey = 0x8058;  // a TShortCut, Alt+X
  int zoomState = 1;              // ZoomStateOf a zoom factor; 0 zoom disabled
  bool enableOnTop = false;
  bool expand = false;  // the lower part shown
  int mixMode = 0;      // 0 RGB, 1 HSV, 2 HSL; -1 none
  bool showHashInHtml = true;
  int pickingArea = 0;                      // PickingAreaOf a sample area; -1 none (then not written)
  std::string language = "NoSuchLanguage";  // as stored; set it from CurrentLanguage before saving

  friend bool operator==(const TSettings &, const TSettings &) = default;
};

inline constexpr char kSettingsSection[] = "Main";

// The file stores a zoom as 1 + its place in kZoomFactors (0: none) and a sample
// area as its place in kSampleAreas (-1: none); the window works with the values.
constexpr int ZoomStateOf(int factor) { return PlaceIn(kZoomFactors, factor) + 1; }
constexpr int ZoomFactorOf(int zoomState) {
  return zoomState >= 1 && zoomState <= static_cast<int>(kZoomFactors.size()) ? kZoomFactors[zoomState - 1] : 0;
}
constexpr int PickingAreaOf(int area) { return PlaceIn(kSampleAreas, area); }
constexpr int SampleAreaOf(int pickingArea) {
  return pickingArea >= 0 && pickingArea < static_cast<int>(kSampleAreas.size()) ? kSampleAreas[pickingArea] : 0;
}

// Reads section "Main" on top of `settings`: a missing or unusable value gives
// the default, except that a notation or mixing mode out of range leaves the
// field as it was.
void ReadSettings(const TIniDocument &ini, TSettings &settings);

// Writes the ten keys in their order; an existing file keeps its own order,
// other keys and sections. "PickingArea" is written only when an area is chosen.
void WriteSettings(const TSettings &settings, TIniDocument &ini);

// The settings of the file at `path` (defaults where it or a key is missing).
TSettings LoadSettings(const QString &path);

// Updates the file at `path`, creating it and its folders when needed. On
// failure returns false, sets `error` (naming the file or folder) and leaves
// the old file as it was.
[[nodiscard]] bool SaveSettings(const TSettings &settings, const QString &path, QString *error);

// The start-up choice of language: the stored name, or, when the table does not
// hold it, the locale's language. Returns true when the language dialog must be
// shown once the main window is up. An empty name means English, no dialog.
bool ChooseStartLanguage(TLanguage &table, const std::string &storedName);

}  // namespace huevane
