/*
 * Tests settings parsing, writing, saving and location. Read and WrittenBack run a [Main] section
 * through ReadSettings and WriteSettings on an in-memory TIniDocument, so value rules are checked
 * without files. The file tests go through LoadSettings and SaveSettings. These keep unknown keys,
 * other sections, key order and a leading byte-order mark, write CRLF lines and create missing
 * folders. On failure they leave the old file and name what failed. Start-language and
 * file-location choices are checked with a fixed table and a temporary program folder, and
 * environment variables set here are removed again.
 */
#include "storage/programfiles.h"
#include "storage/settings.h"
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <string>

using namespace huevane;
using huevane::test::ReadAll;
using huevane::test::TFileSizeLimit;
using huevane::test::WriteAll;

namespace {

// Adds the section header so each case lists only Main keys; starting from default TSettings makes
// a rejected value show up as the default.
TSettings Read(const std::string &mainLines) {
  TSettings settings;
  ReadSettings(TIniDocument("[Main]\n" + mainLines), settings);
  return settings;
}

// Reads into and writes back to the same document, so the text shows how each value read is
// normalised on the way out while existing keys keep their place.
std::string WrittenBack(const std::string &mainLines) {
  TIniDocument ini("[Main]\n" + mainLines);
  TSettings settings;
  ReadSettings(ini, settings);
  WriteSettings(settings, ini);
  return ini.SaveToText();
}

}  // namespace

TEST(Settings, FirstRunWritesDefaultsInOrder) {
  QTemporaryDir dir;
  // Neither folder exists yet: LoadSettings on the missing file must give defaults and
  // SaveSettings must create both levels.
  const QString path = dir.filePath("config/Huevane/Huevane.cfg");  // folders created on save
  TSettings settings = LoadSettings(path);
  EXPECT_EQ(settings, TSettings{});
  settings.language = "English";
  QString error;
  ASSERT_TRUE(SaveSettings(settings, path, &error)) << error.toStdString();
  // A fresh file gets every Main key in this fixed order, with only Language differing from the
  // defaults.
  EXPECT_EQ(ReadAll(path),
            "[Main]\r\nColorChart=0\r\nHotkey=32856\r\nZoomState=1\r\nEnableOnTop=0\r\nExpand=0\r\n"
            "Language=English\r\nMixMode=0\r\nShowHashInHtml=1\r\nNumberOfColours=18\r\nPickingArea=0\r\n");
  EXPECT_EQ(LoadSettings(path), settings);
}

TEST(Settings, ReadsValuesTheWayTheWindowTakesThem) {
  struct Case {
    const char *lines;
    std::function<bool(const TSettings &)> holds;
  };
  // The cases pin down the parsing rules. "true" does not switch EnableOnTop on, but "1x" does. An
  // empty or non-numeric value keeps the default (ShowHashInHtml on, ZoomState 1). Hotkey keeps
  // only the low 16 bits, so -1 gives 0xFFFF. ColorChart takes -1 to 8 and MixMode up to 2, with
  // anything else leaving the field as it was. Key names match regardless of case.
  const Case cases[] = {
      {"EnableOnTop=true\n", [](const TSettings &s) { return !s.enableOnTop; }},
      {"EnableOnTop=1x\n", [](const TSettings &s) { return s.enableOnTop; }},
      {"ShowHashInHtml=\n", [](const TSettings &s) { return s.showHashInHtml; }},
      {"ShowHashInHtml=0\n", [](const TSettings &s) { return !s.showHashInHtml; }},
      {"Expand=1\n", [](const TSettings &s) { return s.expand; }},
      {"ZoomState=abc\n", [](const TSettings &s) { return s.zoomState == 1; }},
      {"ZoomState=3\n", [](const TSettings &s) { return s.zoomState == 3; }},
      {"Hotkey=67\n", [](const TSettings &s) { return s.hotkey == 67; }},
      {"Hotkey=-1\n", [](const TSettings &s) { return s.hotkey == 0xFFFF; }},  // low 16 bits
      {"Hotkey=0x58\n", [](const TSettings &s) { return s.hotkey == 0x8058; }},
      {"ColorChart=8\n", [](const TSettings &s) { return s.colorChart == 8; }},
      {"ColorChart=-1\n", [](const TSettings &s) { return s.colorChart == -1; }},
      {"ColorChart=9\n", [](const TSettings &s) { return s.colorChart == 0; }},  // left as it was
      {"ColorChart=-2\n", [](const TSettings &s) { return s.colorChart == 0; }},
      {"MixMode=2\n", [](const TSettings &s) { return s.mixMode == 2; }},
      {"MixMode=7\n", [](const TSettings &s) { return s.mixMode == 0; }},
      {"NumberOfColours=54\n", [](const TSettings &s) { return s.numberOfColours == 54; }},
      {"Language=\n", [](const TSettings &s) { return s.language.empty(); }},
      {"language=german\n", [](const TSettings &s) { return s.language == "german"; }},
  };
  for (const Case &c : cases) {
    EXPECT_TRUE(c.holds(Read(c.lines))) << c.lines;
  }
  // A notation out of range keeps whatever was selected before.
  TSettings settings;
  // Starts at 4 rather than the default 0, so the out-of-range 12 is seen to keep the earlier
  // choice instead of resetting it.
  settings.colorChart = 4;
  ReadSettings(TIniDocument("[Main]\nColorChart=12\n"), settings);
  EXPECT_EQ(settings.colorChart, 4);
}

TEST(Settings, WritesBackWhatTheWindowWouldWrite) {
  // ZoomState 7 and NumberOfColours 7 are read but written back as 0, and Hotkey -1 comes back as
  // its 16-bit value 65535.
  const std::pair<const char *, const char *> cases[] = {
      {"ZoomState=0\n", "ZoomState=0\r\n"},
      {"ZoomState=7\n", "ZoomState=0\r\n"},
      {"Hotkey=0\n", "Hotkey=0\r\n"},
      {"Hotkey=-1\n", "Hotkey=65535\r\n"},
      {"NumberOfColours=7\n", "NumberOfColours=0\r\n"},
      {"ColorChart=-1\n", "ColorChart=-1\r\n"},
      {"PickingArea=5\n", "PickingArea=5\r\n"},  // no area chosen: the key is left alone
      {"PickingArea=2\n", "PickingArea=2\r\n"},
  };
  for (const auto &[lines, expected] : cases) {
    EXPECT_NE(WrittenBack(lines).find(expected), std::string::npos) << lines;
  }
  // Without the key and with no area chosen, none is added.
  TIniDocument ini;
  TSettings settings;
  // -1 means no area chosen; with no key in the document, WriteSettings must not create one.
  settings.pickingArea = -1;
  WriteSettings(settings, ini);
  EXPECT_EQ(ini.FindEntry("Main", "PickingArea"), nullptr);
}

TEST(Settings, SaveKeepsUnknownKeysSectionsAndOrder) {
  QTemporaryDir dir;
  const QString path = dir.filePath("picker.ini");
  // LF line ends, an unknown key Mine, a blank line and a second section, all of which the save
  // must keep.
  WriteAll(path, "[Main]\nLanguage=French\nMine=kept\nZoomState=2\n\n[Other]\nx=1\n");
  TSettings settings = LoadSettings(path);
  EXPECT_EQ(settings.zoomState, 2);
  EXPECT_EQ(settings.language, "French");
  settings.zoomState = 3;
  QString error;
  ASSERT_TRUE(SaveSettings(settings, path, &error));
  // Keys already present stay in their order, and missing Main keys are appended after them. Every
  // line is rewritten with CRLF, and the blank line and [Other] survive.
  EXPECT_EQ(ReadAll(path),
            "[Main]\r\nLanguage=French\r\nMine=kept\r\nZoomState=3\r\nColorChart=0\r\nHotkey=32856\r\n"
            "EnableOnTop=0\r\nExpand=0\r\nMixMode=0\r\nShowHashInHtml=1\r\nNumberOfColours=18\r\n"
            "PickingArea=0\r\n\r\n[Other]\r\nx=1\r\n");
}

TEST(Settings, FailedSaveNamesTheFolderAndKeepsTheOldFile) {
  QTemporaryDir dir;
  // A plain file where a folder is needed makes folder creation fail; the error names the first
  // folder that could not be made, file/Huevane.
  WriteAll(dir.filePath("file"), "not a folder");
  QString error;
  EXPECT_FALSE(SaveSettings(TSettings{}, dir.filePath("file/Huevane/Huevane.cfg"), &error));
  EXPECT_EQ(error, "Could not create directory \"" + dir.filePath("file/Huevane") + "\"");

  const QString path = dir.filePath("picker.ini");
  WriteAll(path, "[Main]\nZoomState=2\n");
  {
    // 32 bytes is below the size of a full settings file, so the save fails while the 19-byte old
    // file stays as it was.
    const TFileSizeLimit fullDisk(32);
    EXPECT_FALSE(SaveSettings(TSettings{}, path, &error));
  }
  EXPECT_TRUE(error.contains(path));
  EXPECT_EQ(ReadAll(path), "[Main]\nZoomState=2\n");
}

TEST(Settings, ByteOrderMarkedFileIsReadAndKeepsItsMark) {
  QTemporaryDir dir;
  const QString path = dir.filePath("picker.ini");
  // A UTF-8 byte-order mark before the header, with CRLF lines.
  WriteAll(path, "\xEF\xBB\xBF[Main]\r\nZoomState=2\r\nLanguage=French\r\n");
  TSettings settings = LoadSettings(path);
  EXPECT_EQ(settings.zoomState, 2);
  EXPECT_EQ(settings.language, "French");
  QString error;
  ASSERT_TRUE(SaveSettings(settings, path, &error)) << error.toStdString();
  const QByteArray saved = ReadAll(path);
  EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF[Main]\r\nZoomState=2\r\nLanguage=French\r\n"));
  // One header only: the marked header counts as the Main section, so no second one is added.
  EXPECT_EQ(saved.count("[Main]"), 1);
  EXPECT_EQ(LoadSettings(path), settings);
}

TEST(Settings, StartLanguageFollowsTheStoredName) {
  const char table[] = "[English]\nOK = OK\n[French]\nOK = OK\n[German]\nOK = OK\n";
  // The locale's language becomes the choice when the stored name is unknown.
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  struct Case {
    const char *stored;
    const char *current;
    bool dialog;
  };
  // A stored name matching a table section regardless of case is kept as spelled. An empty name
  // gives English without the dialog. An unknown name gives the locale's language and asks for the
  // dialog (true).
  const Case cases[] = {
      {"French", "French", false},
      {"german", "german", false},  // kept as spelled
      {"", "English", false},
      {"NoSuchLanguage", "French", true},  // the default of a missing key: the locale's language
      {"Esperanto", "French", true},
  };
  for (const Case &c : cases) {
    TLanguage language(table);
    EXPECT_EQ(ChooseStartLanguage(language, c.stored), c.dialog) << c.stored;
    EXPECT_EQ(language.CurrentLanguage(), c.current) << c.stored;
  }
  // A locale whose language the table lacks falls back to English.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  // With only English in the table, the German locale has no section of its own, so the dialog is
  // asked for and English chosen.
  TLanguage englishOnly("[English]\nOK = OK\n");
  EXPECT_TRUE(ChooseStartLanguage(englishOnly, "NoSuchLanguage"));
  EXPECT_EQ(englishOnly.CurrentLanguage(), "English");
  // Removed so later tests see the caller's locale.
  unsetenv("LC_ALL");
}

TEST(SettingsLocation, BesideTheProgramOnlyWhenTheRuleSaysSo) {
  QTemporaryDir dir;
  const QString program = dir.filePath("huevane");
  const QString beside = dir.filePath("huevane.ini");
  const QString user = "/home/u/.config/Huevane/Huevane.cfg";
  // The file beside the program is used only for an argument exactly "-ini" or "/ini" in any
  // position, for the flag set to true, or when that file already exists. Otherwise the user path
  // is used.
  EXPECT_EQ(ChooseSettingsFilePath(program, {}, false, user), user);
  EXPECT_EQ(ChooseSettingsFilePath(program, {"-INI", "ini", "--ini"}, false, user), user);
  EXPECT_EQ(ChooseSettingsFilePath(program, {"x", "-ini"}, false, user), beside);
  EXPECT_EQ(ChooseSettingsFilePath(program, {"/ini"}, false, user), beside);
  EXPECT_EQ(ChooseSettingsFilePath(program, {}, true, user), beside);
  // An empty program path always falls back to the user path, despite the switch and the flag.
  EXPECT_EQ(ChooseSettingsFilePath(QString(), {"-ini"}, true, user), user);
  WriteAll(beside, "");  // an empty file next to the program is enough
  EXPECT_EQ(ChooseSettingsFilePath(program, {}, false, user), beside);
}

TEST(SettingsLocation, NamesAndFolders) {
  // Only the last extension is replaced and dots in folder names are ignored; a name that starts
  // with a dot keeps it and gets ".ini" added.
  const std::pair<const char *, const char *> names[] = {
      {"/opt/huevane/huevane", "/opt/huevane/huevane.ini"},
      {"/opt/huevane/picker.exe", "/opt/huevane/picker.ini"},
      {"/opt/huevane/picker.tar.gz", "/opt/huevane/picker.tar.ini"},
      {"/opt/hue.vane/picker", "/opt/hue.vane/picker.ini"},
      {"/opt/.huevane", "/opt/.huevane.ini"},
  };
  for (const auto &[path, expected] : names) {
    EXPECT_EQ(ChangeFileExt(path, ".ini"), expected);
  }

  setenv("XDG_CONFIG_HOME", "/xdg", 1);
  EXPECT_EQ(UserSettingsFilePath(), "/xdg/Huevane/Huevane.cfg");
  // A relative XDG_CONFIG_HOME is treated as unset, so the home .config folder is used, the same
  // as when the variable is removed.
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(UserSettingsFilePath(), QDir::homePath() + "/.config/Huevane/Huevane.cfg");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(UserSettingsFilePath(), QDir::homePath() + "/.config/Huevane/Huevane.cfg");

  // The running test binary is named storage_tests, and the start-up list sits beside it with
  // ".txt".
  EXPECT_TRUE(ProgramFilePath().endsWith("/storage_tests"));
  EXPECT_EQ(StartupColorListPath(), ChangeFileExt(ProgramFilePath(), ".txt"));
  EXPECT_FALSE(RunsFromRemovableDrive("/no/such/file"));
}
