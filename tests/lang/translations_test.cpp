// Checks the translations themselves (not the file's form): scripts stay
// clean, fixed tokens survive, and the additional table keeps up with the
// language table, so a missing translation is caught before it ships.

#include "lang/inidocument.h"

#include <gtest/gtest.h>

#include <QChar>
#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

using namespace huevane;

namespace {

// Reads a whole resource into a TIniDocument. A missing resource records a non-fatal failure and
// returns a default-constructed document, so the calling test keeps running and reports its own
// lookups.
TIniDocument LoadResource(const char *name) {
  QFile file(QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "resource " << name << " missing";
    return {};
  }
  const QByteArray bytes = file.readAll();
  return TIniDocument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Function-local static: the resource is parsed once, on first use, and shared by every test in
// this binary.
const TIniDocument &Languages() {
  static const TIniDocument doc = LoadResource(":/LANGUAGES");
  return doc;
}

// Same single lazy load, for the additional-texts resource.
const TIniDocument &AdditionalTexts() {
  static const TIniDocument doc = LoadResource(":/ADDITIONALTEXTS");
  return doc;
}

// Languages whose script is not Latin: only these tokens may stay in Latin letters.
constexpr std::array<std::string_view, 10> kNonLatinLanguages = {
    "Russian",  "Bulgarian", "Serbian (Cyrillic)",    "Greek",
    "Arabic",   "Thai",      "Chinese (Traditional)", "Chinese (Simplified)",
    "Japanese", "Korean"};
// Tokens that may stay in Latin letters inside non-Latin sections. "%s" is listed so the
// placeholder's 's' is not reported as a stray letter.
constexpr std::array<std::string_view, 9> kLatinTokens = {"Huevane", "HTML", "RGB", "RYB", "OK",
                                                          "%s",      "GIMP", "CSS", "JSON"};

// The Latin letters left in `value` once the allowed tokens are taken out.
QString StrayLatinLetters(const std::string &value) {
  std::string rest = value;
  for (std::string_view token : kLatinTokens) {
    // Each occurrence becomes a space rather than being deleted, so letters on either side cannot
    // join into a new token. The search resumes at the same index, which finds the next occurrence
    // because no token starts with a space.
    for (std::size_t at = rest.find(token); at != std::string::npos; at = rest.find(token, at)) {
      rest.replace(at, token.size(), " ");
    }
  }
  QString stray;
  // Works on UCS-4 so each code point, not each UTF-16 unit, is tested for the Latin script. For
  // example, "1 pixel (ακριβές)" leaves exactly "pixel".
  for (char32_t c : QString::fromStdString(rest).toUcs4()) {
    if (QChar::script(c) == QChar::Script_Latin) stray += QString::fromUcs4(&c, 1);
  }
  return stray;
}

// Walks every listed non-Latin section and reports each key/value pair whose value still holds
// Latin letters. A missing section ends only this helper through ASSERT; the calling test goes on
// to the next table.
void ExpectNoStrayLatin(const TIniDocument &doc, const char *table) {
  for (std::string_view name : kNonLatinLanguages) {
    const TIniSection *section = doc.FindSection(name);
    ASSERT_NE(section, nullptr) << table << ": no section " << name;
    for (const TIniEntry &entry : section->entries) {
      if (!entry.IsPair()) continue;
      EXPECT_TRUE(StrayLatinLetters(entry.value).isEmpty())
          << table << " [" << name << "] " << entry.key << " = " << entry.value << "\n  Latin letters: \""
          << StrayLatinLetters(entry.value).toStdString() << "\"";
    }
  }
}

std::size_t Count(const std::string &text, std::string_view what) {
  std::size_t n = 0;
  // Counts non-overlapping occurrences, because the search resumes after the whole match. For
  // example, Count("aaa", "aa") is 1.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// French sets ? ; ! apart with a no-break space, and a colon too unless it sits between
// two characters (the 4.5:1 of a ratio). The marks in `value` that break the rule.
std::string FrenchSpacingFaults(const std::string &value) {
  // Converts to UTF-32 so the no-break spaces U+00A0 and U+202F are single code points that can be
  // compared with the character before each mark.
  const std::u32string text = QString::fromStdString(value).toStdU32String();
  std::string faults;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c != U'?' && c != U';' && c != U'!' && c != U':') continue;
    // A mark at the very start is treated as following a plain space, so it is always reported,
    // even a colon.
    const char32_t before = i > 0 ? text[i - 1] : U' ';
    const bool noBreak = before == U'\u00A0' || before == U'\u202F';
    // A colon passes when it follows any character other than a plain space, as in "%s:1"; ?, ;
    // and ! pass only after a no-break space. So "Fermer?" yields "?".
    if (noBreak || (c == U':' && before != U' ')) continue;
    // All four marks are ASCII, so the narrowing cast keeps each one intact in the result.
    faults += static_cast<char>(c);
  }
  return faults;
}

}  // namespace

TEST(Translations, PlaceholdersTheNameAndFrenchSpacingKeptInBothTables) {
  // The first three checks pin the spacing helper itself before it is applied to the tables.
  EXPECT_EQ(FrenchSpacingFaults("Fermer ? Oui ; non !"), "?;!");
  EXPECT_EQ(FrenchSpacingFaults("Contraste %s:1, lu\u00A0: oui\u202F?"), "");
  EXPECT_EQ(FrenchSpacingFaults("Fermer?"), "?");
  // Both tables get the same checks. Keys hold the source text, as the lookup of "Save As..."
  // elsewhere shows, so a value must match its key's %s count and keep the program name whenever
  // the key has it.
  for (const auto &[doc, table] :
       {std::pair{&Languages(), "languages.ini"}, std::pair{&AdditionalTexts(), "additionaltexts.ini"}}) {
    for (const TIniSection &section : doc->Sections()) {
      for (const TIniEntry &entry : section.entries) {
        if (!entry.IsPair()) continue;
        // Names the table, section and translated value, so a failure points straight at the
        // offending line.
        const std::string where = std::string(table) + " [" + section.name + "] " + entry.value;
        EXPECT_EQ(Count(entry.value, "%s"), Count(entry.key, "%s")) << where;
        if (entry.key.find("Huevane") != std::string::npos) {
          EXPECT_NE(entry.value.find("Huevane"), std::string::npos) << where;
        }
        if (section.name == "French") {
          EXPECT_EQ(FrenchSpacingFaults(entry.value), "") << where;
        }
      }
    }
  }
}

TEST(Translations, NonLatinScriptsHoldNoStrayLatinLetters) {
  // Self-checks first: every allowed token passes, and a Greek value holding an English word shows
  // the kind of slip the check catches.
  EXPECT_TRUE(StrayLatinLetters("Huevane HTML RGB RYB OK %s 3 × 3 # «»").isEmpty());
  EXPECT_EQ(StrayLatinLetters("1 pixel (ακριβές)"), "pixel");  // the kind of slip the check is for
  ExpectNoStrayLatin(Languages(), "languages.ini");
  ExpectNoStrayLatin(AdditionalTexts(), "additionaltexts.ini");
}

TEST(Translations, SaveAsKeepsItsEllipsisEverywhere) {
  std::vector<std::string> names;
  Languages().ListLanguages(names);
  // A fatal stop on an empty list, since the loop below would otherwise pass without checking
  // anything.
  ASSERT_FALSE(names.empty());
  for (const std::string &name : names) {
    // Stops this test at the first language that lacks the entry.
    const TIniEntry *entry = Languages().FindEntry(name, "Save As...");
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_NE(entry->value.find("..."), std::string::npos) << name << ": " << entry->value;
  }
}

// Every language of the table has its additional texts, each English one
// translated, placeholders kept.
TEST(Translations, AdditionalTableCoversEveryLanguageAndKey) {
  // The English section of the additional table supplies the keys that every other language must
  // provide.
  const TIniSection *english = AdditionalTexts().FindSection("English");
  ASSERT_NE(english, nullptr);
  std::vector<std::string> names;
  Languages().ListLanguages(names);
  // The number of languages is pinned at 31, so adding or dropping a language fails here as well
  // as in the coverage loop.
  ASSERT_EQ(names.size(), 31u);
  for (const std::string &name : names) {
    const TIniSection *section = AdditionalTexts().FindSection(name);
    if (section == nullptr) {
      ADD_FAILURE() << "additionaltexts.ini has no section [" << name << "]";
      continue;
    }
    // If FindSection returns a section whose header differs from the language name, this check
    // reports it.
    EXPECT_EQ(section->name, name) << "spelled as in languages.ini";
    for (const TIniEntry &key : english->entries) {
      if (!key.IsPair()) continue;
      const TIniEntry *entry = AdditionalTexts().FindEntry(name, key.key);
      // An empty value counts as missing, the same as an absent key.
      if (entry == nullptr || entry->value.empty()) {
        ADD_FAILURE() << "[" << name << "] lacks \"" << key.key << "\"";
        continue;
      }
      EXPECT_EQ(Count(entry->value, "%s"), Count(key.key, "%s")) << "[" << name << "] " << entry->value;
      // Counting every '%' as well as "%s" catches a stray or dropped percent sign even when the
      // placeholder count still matches.
      EXPECT_EQ(Count(entry->value, "%"), Count(key.key, "%")) << "[" << name << "] " << entry->value;
    }
  }
}
