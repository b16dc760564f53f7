/*
 * Checks that TIniSections answers lookups exactly as a full TIniDocument parse of the same text
 * would. The check runs on a crafted text full of edge cases, and on the built-in resource texts
 * that BuiltInText exposes as a string_view and TIniSections::InPlace reads without copying.
 */
#include "lang/builtintext.h"
#include "lang/inisections.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace huevane;

namespace {

// Every section name and key of `text`, looked up both ways, gives the same answer.
void ExpectSameAsWholeDocument(std::string_view text, const TIniSections &sections) {
  // Only keys present in the full parse are tried, so this compares answers for existing entries,
  // including commented and shadowed ones, and it does not search for keys that exist nowhere.
  const TIniDocument whole(text);
  std::vector<std::string> names, wholeNames;
  sections.ListLanguages(names);
  whole.ListLanguages(wholeNames);
  EXPECT_EQ(names, wholeNames);
  for (const TIniSection &section : whole.Sections()) {
    EXPECT_EQ(sections.HasLanguage(section.name), whole.HasLanguage(section.name)) << section.name;
    for (const TIniEntry &entry : section.entries) {
      const TIniEntry *expected = whole.FindEntry(section.name, entry.key);
      const TIniEntry *found = sections.FindEntry(section.name, entry.key);
      ASSERT_EQ(found == nullptr, expected == nullptr) << section.name << " / " << entry.key;
      if (found != nullptr) {
        EXPECT_EQ(found->value, expected->value) << section.name << " / " << entry.key;
      }
    }
  }
}

}  // namespace

TEST(IniSections, AnswersAsTheWholeDocument) {
  // One text holds a preamble, a commented key, brackets inside a key, a header wrapped in blanks
  // and a byte order mark, a lone CR, a duplicate section name in other case, an empty name, a
  // hidden name, a comment-only section, and a last line with no line break.
  const std::string_view text =
      "\xEF\xBB\xBF"
      "a = preamble\r\n"
      "[English]\r\n"
      "OK = OK\r\n"
      "; OK = commented\r\n"
      "x[y]z = not a header\r\n"
      "  \xEF\xBB\xBF [german]  \n"  // blanks and a mark round a header
      "OK = Gut\r"                   // a lone CR ends a line too
      "Cancel=Abbrechen\n"
      "[GERMAN]\r\n"  // a second section of the same name: never found
      "OK = Zweite\r\n"
      "[]\r\n"
      "OK = nameless\r\n"
      "[;hidden]\r\n"
      "OK = hidden\r\n"
      "[Esperanto]\r\n"
      ";OK = Bone\r\n"
      "[Last]\r\n"
      "OK = end without line break";
  const TIniSections sections(text);
  ExpectSameAsWholeDocument(text, sections);
  // "GERMAN" finds the first, case-insensitive match, the section headed " [german] ", so the
  // later [GERMAN] value "Zweite" never appears.
  EXPECT_EQ(sections.FindEntry("GERMAN", "ok")->value, "Gut");
  EXPECT_EQ(sections.FindEntry("German", "Cancel")->value, "Abbrechen");
  EXPECT_EQ(sections.FindEntry("English", "x[y]z")->value, "not a header");
  EXPECT_EQ(sections.FindEntry("Last", "OK")->value, "end without line break");
  // An empty section name and a name starting with ';' both give no section, even though entries
  // follow them.
  EXPECT_EQ(sections.FindEntry("", "OK"), nullptr);
  EXPECT_EQ(sections.FindEntry(";hidden", "OK"), nullptr);
  EXPECT_FALSE(sections.HasLanguage("Esperanto"));
  EXPECT_FALSE(sections.HasLanguage("Klingon"));
}

// BuiltInText must return the resource's exact bytes. An unknown path gives an empty view rather
// than failing.
TEST(IniSections, TheBuiltInTablesReadInPlaceAnswerAsWhenReadWhole) {
  for (const char *path : {":/LANGUAGES", ":/ADDITIONALTEXTS"}) {
    const std::string_view text = BuiltInText(QString::fromLatin1(path));
    QFile file(QString::fromLatin1(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    ASSERT_EQ(QByteArray(text.data(), static_cast<qsizetype>(text.size())), file.readAll()) << path;
    ExpectSameAsWholeDocument(text, TIniSections::InPlace(text));
  }
  EXPECT_TRUE(BuiltInText(QStringLiteral(":/NO-SUCH-TEXT")).empty());
}
