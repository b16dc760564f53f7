/*
 * Moves TSettings into and out of the "Main" section of an INI document, and through inifile into
 * and out of the settings file. Reading checks the counts, zooms, areas and ranges, so
 * out-of-range stored numbers become defaults or "none". Writing sets only this code's keys in a
 * document first read from the existing file, so other content survives. ChooseStartLanguage picks
 * a language by catching what TLanguage throws for names it lacks.
 */
#include "storage/settings.h"

#include "storage/inifile.h"
#include "storage/logcategories.h"

#include <QFileInfo>

namespace huevane {

namespace {

// A count that IsWheelColourCount rejects becomes 0, the stored form of "none checked".
int CheckedNumberOfColours(int value) { return IsWheelColourCount(value) ? value : 0; }

// ZoomFactorOf finds a factor only for states 1 to kZoomFactors.size(); every other state becomes
// 0, zoom off.
int CheckedZoom(int value) { return ZoomFactorOf(value) != 0 ? value : 0; }

// True only for an index from 0 to kSampleAreas.size()-1 whose area is nonzero; -1 fails.
bool IsPickingArea(int value) { return SampleAreaOf(value) != 0; }

}  // namespace

void ReadSettings(const TIniDocument &ini, TSettings &s) {
  // The fresh defaults give the fallback for every key, whatever `s` held before.
  const TSettings defaults;
  const char *main = kSettingsSection;
  s.numberOfColours = CheckedNumberOfColours(ini.ReadInteger(main, "NumberOfColours", defaults.numberOfColours));
  // Values from -1 up to kNotationCount-1 are taken; for example, 99 leaves s.colorChart
  // untouched.
  if (const int chart = ini.ReadInteger(main, "ColorChart", defaults.colorChart);
      chart >= -1 && chart < kNotationCount) {
    s.colorChart = chart;
  }
  // Only the low 16 bits are kept; for example, 0x18058 becomes 0x8058 and -1 becomes 0xFFFF.
  s.hotkey = static_cast<std::uint16_t>(ini.ReadInteger(main, "Hotkey", defaults.hotkey) & 0xFFFF);
  s.zoomState = CheckedZoom(ini.ReadInteger(main, "ZoomState", defaults.zoomState));
  s.enableOnTop = ini.ReadBool(main, "EnableOnTop", defaults.enableOnTop);
  s.expand = ini.ReadBool(main, "Expand", defaults.expand);
  // The radio group takes -1..2 only; anything else keeps the current choice.
  if (const int mode = ini.ReadInteger(main, "MixMode", defaults.mixMode); mode >= -1 && mode <= 2) {
    s.mixMode = mode;
  }
  s.showHashInHtml = ini.ReadBool(main, "ShowHashInHtml", defaults.showHashInHtml);
  const int area = ini.ReadInteger(main, "PickingArea", defaults.pickingArea);
  // Unlike the zoom, an unusable area maps to -1, none, not to 0.
  s.pickingArea = IsPickingArea(area) ? area : -1;
  // The name is stored as read; nothing here checks it against a language table.
  s.language = ini.ReadString(main, "Language", defaults.language);
}

void WriteSettings(const TSettings &s, TIniDocument &ini) {
  const char *main = kSettingsSection;
  ini.WriteInteger(main, "ColorChart", s.colorChart);
  ini.WriteInteger(main, "Hotkey", s.hotkey);
  // Zoom and colour count go through the same checks as in reading, so an invalid value is written
  // as 0 and reads back as 0.
  ini.WriteInteger(main, "ZoomState", CheckedZoom(s.zoomState));
  ini.WriteBool(main, "EnableOnTop", s.enableOnTop);
  ini.WriteBool(main, "Expand", s.expand);
  ini.WriteString(main, "Language", s.language);
  ini.WriteInteger(main, "MixMode", s.mixMode);
  ini.WriteBool(main, "ShowHashInHtml", s.showHashInHtml);
  ini.WriteInteger(main, "NumberOfColours", CheckedNumberOfColours(s.numberOfColours));
  // With no area chosen the key is left as the document had it.
  if (IsPickingArea(s.pickingArea)) ini.WriteInteger(main, "PickingArea", s.pickingArea);
}

TSettings LoadSettings(const QString &path) {
  TSettings settings;
  // This only logs; a missing file still goes through ReadIniFile and yields defaults.
  qCInfo(lcSettings, "%s %s", QFileInfo::exists(path) ? "reading settings from" : "no settings yet, defaults for",
         qUtf8Printable(path));
  // Because the target is default-constructed, an out-of-range chart or mode keeps its default
  // here.
  ReadSettings(ReadIniFile(path), settings);
  return settings;
}

bool SaveSettings(const TSettings &settings, const QString &path, QString *error) {
  // Rewriting a file we cannot read would drop the keys and sections it holds.
  if (const QFileInfo info(path); info.isFile() && !info.isReadable()) {
    if (error != nullptr) *error = QStringLiteral("Could not read file \"%1\"").arg(path);
    return false;
  }
  // Starting from the current document keeps every key and section that WriteSettings does not
  // touch.
  TIniDocument ini = ReadIniFile(path);
  WriteSettings(settings, ini);
  return WriteIniFile(ini, path, error);
}

// Each SetLanguage that throws moves on to the next choice: the stored name, then the locale's
// language, then the empty name.
bool ChooseStartLanguage(TLanguage &table, const std::string &storedName) {
  try {
    table.SetLanguage(storedName);
    // The stored name was accepted, so no dialog is asked for.
    return false;
  } catch (const std::exception &) {
  }
  try {
    table.SetLanguage(SystemLanguageName());
  } catch (const std::exception &) {
    table.SetLanguage("");  // a table without the locale's language
  }
  // Reached after either fallback, so the caller shows the language dialog.
  return true;
}

}  // namespace huevane
