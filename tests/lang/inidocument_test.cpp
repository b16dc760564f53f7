#include "lang/inidocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace huevane;

namespace {

// Every parsing rule in one small file.
const char kFixture[] =
    "\xEF\xBB\xBF;Language file\r\n"
    "before=ignored\r\n"
    "[One]\r\n"
    "  Key A  =  value = with equals \t\r\n"
    ";comment=x\n"
    "no equals here\r"
    "Quoted = \"q\"\r\n"
    "key a = second\r\n"
    "\r\n"
    "[ Two ]\r\n"
    "t=2\r\n"
    "[Only comments]\r\n"
    ";a\r\n"
    "[;hidden]\r\n"
    "x=1\r\n"
    "[ONE]\r\n"
    "Other=shadowed\r\n"
    "[\xC3\x84]\r\n"
    "k=upper umlaut\r\n";

}  // namespace

TEST(IniDocument, ParsesAndLooksUpByTheRules) {
  const TIniDocument ini(kFixture);
  struct Case {
    const char *section;
    const char *key;
    const char *expected;  // "<missing>" when not found
  };
  const Case cases[] = {
      {"One", "Key A", "value = with equals"},  // split at the first "=", both sides trimmed
      {"one", "KEY a", "value = with equals"},  // ASCII case ignored; the first of two keys wins
      {"One", "Quoted", "\"q\""},               // quotes stay
      {"One", ";comment", "<missing>"},         // comments are never found
      {"One", "", "<missing>"},                 // nor the line without "="
      {"One", "before", "<missing>"},           // lines before the first section are ignored
      {"Two", "t", "<missing>"},                // the name between the brackets is not trimmed
      {" Two ", "t", "2"},
      {";hidden", "x", "<missing>"},
      {"ONE", "Other", "<missing>"},   // the first section "One" shadows "ONE"
      {"\xC3\xA4", "k", "<missing>"},  // non-ASCII letters match exactly only
      {"\xC3\x84", "K", "upper umlaut"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.section) + " / " + c.key);
    EXPECT_EQ(ini.ReadString(c.section, c.key, "<missing>"), c.expected);
  }
  // The comment and the line without "=" are kept as entries.
  EXPECT_EQ(ini.FindSection("One")->entries.size(), 5u);

  std::vector<std::string> names{"stale"};
  ini.ListLanguages(names);
  EXPECT_EQ(names, (std::vector<std::string>{"One", " Two ", "Only comments", "ONE", "\xC3\x84"}));
  EXPECT_TRUE(ini.HasLanguage("oNE"));
  EXPECT_FALSE(ini.HasLanguage("Only comments"));
  EXPECT_FALSE(ini.HasLanguage(";hidden"));
  EXPECT_FALSE(ini.HasLanguage(""));
  EXPECT_FALSE(ini.HasLanguage("Three"));
}

TEST(IniDocument, ReadsIntegersAndBooleans) {
  const TIniDocument ini(
      "[Main]\nplain=42\nneg=-1\nplus=+7\nblank=\nabc=abc\nhex=$10\nhex2=0x10\ntail=12a\n"
      "float=1.5\nhuge=99999999999\nsign=-\ntrue=true\none=1\nonex=1x\nzero=0\nten=10\n");
  const std::pair<const char *, int> integers[] = {
      {"plain", 42}, {"neg", -1}, {"plus", 7},  {"blank", 5}, {"abc", 5},  {"hex", 5},
      {"hex2", 5},   {"tail", 5}, {"float", 5}, {"huge", 5},  {"sign", 5}, {"missing", 5},
  };
  for (const auto &[key, expected] : integers) {
    EXPECT_EQ(ini.ReadInteger("main", key, 5), expected) << key;
  }
  EXPECT_EQ(ParseIniInteger(" \t-12 ", 0), -12);

  const std::pair<const char *, bool> booleans[] = {
      {"true", false}, {"one", true}, {"onex", true}, {"zero", false}, {"ten", true},
  };
  for (const auto &[key, expected] : booleans) {
    EXPECT_EQ(ini.ReadBool("Main", key, !expected), expected) << key;
  }
  // Missing or empty: the default, either way.
  for (bool def : {false, true}) {
    EXPECT_EQ(ini.ReadBool("Main", "blank", def), def);
    EXPECT_EQ(ini.ReadBool("Main", "missing", def), def);
  }
}

TEST(IniDocument, WritingKeepsWhatItDoesNotOwn) {
  TIniDocument ini(
      "; kept heading\n[Other]\nx = 1\n[main]\n; note\nhotkey=67\nUnknown=keep me\nodd line\n[Last]\ny=2\n");
  ini.WriteInteger("Main", "Hotkey", 32856);  // updated in place, its own spelling kept
  ini.WriteString("Main", "Language", "Eng\r\nlish");
  ini.WriteBool("Main", "Expand", true);  // appended at the end of its section
  ini.WriteString("New", "k", "v");       // a new section goes last
  EXPECT_EQ(ini.SaveToText(),
            "; kept heading\r\n"
            "[Other]\r\nx=1\r\n\r\n"
            "[main]\r\n; note\r\nhotkey=32856\r\nUnknown=keep me\r\nodd line\r\n"
            "Language=Eng  lish\r\nExpand=1\r\n\r\n"
            "[Last]\r\ny=2\r\n\r\n"
            "[New]\r\nk=v\r\n");
  // What was written reads back the same.
  const TIniDocument again(ini.SaveToText());
  EXPECT_EQ(again.ReadInteger("MAIN", "HOTKEY", 0), 32856);
  EXPECT_TRUE(again.ReadBool("main", "expand", false));
}

TEST(IniDocument, ByteOrderMarkIsReadAsAbsentAndWrittenBack) {
  TIniDocument ini("\xEF\xBB\xBF[Main]\r\nZoomState=2\r\n");
  EXPECT_EQ(ini.ReadInteger("Main", "ZoomState", 1), 2);
  ini.WriteInteger("Main", "ZoomState", 3);  // the same section, not a second one
  EXPECT_EQ(ini.SaveToText(), "\xEF\xBB\xBF[Main]\r\nZoomState=3\r\n");

  // A mark after control bytes, or at a later line's start, reads the same before and
  // after a save puts that line first in the file (found by fuzzing the settings).
  const TIniDocument joined("\r\x10\xEF\xBB\xBF[Main]\r\nHotkey=1\r\n\xEF\xBB\xBF[Other]\r\n");
  ASSERT_EQ(joined.Sections().size(), 2u);
  EXPECT_EQ(joined.Sections()[1].name, "Other");
  const TIniDocument reread(joined.SaveToText());
  EXPECT_EQ(reread.SaveToText(), joined.SaveToText());
  EXPECT_EQ(reread.ReadInteger("Main", "Hotkey", 0), 1);
}
