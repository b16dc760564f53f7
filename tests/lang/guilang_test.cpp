/*
 * Tests TLanguage on a small in-memory table and on the process-wide table that LanguageTable()
 * builds from the ":/LANGUAGES" resource. They cover lookup in the current section, the key
 * returned as-is when nothing matches, refusal of unknown language names with the previous
 * language kept, and how locale strings and the LC_ALL, LC_MESSAGES and LANG variables map to
 * section names. Translate depends on a prior SetLanguage call: until one succeeds, every key
 * comes back unchanged.
 */
#include "lang/guilang.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>
#include <string>

using namespace huevane;

namespace {

// Byte order mark and CR LF endings as in the real file; [Esperanto] holds only a commented-out
// entry, which the next test expects to count as no language at all.
const char kTable[] =
    "\xEF\xBB\xBF;Language file\r\n"
    "[English]\r\n"
    "Colour List = Colour List\r\n"
    "Current Color = Selected Colour\r\n"
    "\r\n"
    "[German]\r\n"
    "Colour List = Farbliste\r\n"
    "Current Color = Ausgew\xC3\xA4hlte Farbe\r\n"
    "\r\n"
    "[Esperanto]\r\n"
    ";Colour List = Kolorlisto\r\n";

}  // namespace

TEST(Language, TranslatesInTheCurrentLanguage) {
  TLanguage table(kTable);
  EXPECT_EQ(table.CurrentLanguage(), "");
  EXPECT_EQ(table.Translate("Current Color"), "Current Color");  // nothing current yet

  table.SetLanguage("English");
  EXPECT_EQ(table.Translate("Current Color"), "Selected Colour");
  EXPECT_EQ(table.Translate("colour list"), "Colour List");  // keys ignore ASCII case
  EXPECT_EQ(table.Translate("Language"), "Language");        // no such key

  table.SetLanguage("german");  // found ignoring case, kept as spelled
  EXPECT_EQ(table.CurrentLanguage(), "german");
  EXPECT_EQ(table.Translate("Current Color"), "Ausgew\xC3\xA4hlte Farbe");
  EXPECT_EQ(table.Translate("Language"), "Language");

  // An empty name selects English.
  table.SetLanguage("");
  EXPECT_EQ(table.CurrentLanguage(), "English");
}

TEST(Language, RefusesUnknownLanguagesAndKeepsTheCurrentOne) {
  TLanguage table(kTable);
  table.SetLanguage("German");
  // ";Language file" is the comment line before the first section, so it must not be taken as a
  // section name.
  for (const char *name : {"Klingon", "Esperanto" /* comments only */, ";Language file"}) {
    try {
      table.SetLanguage(name);
      ADD_FAILURE() << name << " was accepted";
    } catch (const ELanguageError &e) {
      EXPECT_EQ(std::string(e.what()), std::string("No such language: ") + name);
    }
    EXPECT_EQ(table.CurrentLanguage(), "German");
  }
}

// With no [English] section, SetLanguage("") still reports English. Setting exactly the current
// spelling again is not checked, but another spelling is looked up and throws. "OK" then falls
// back to the key itself.
TEST(Language, SameNameAgainChecksNothing) {
  TLanguage table("[German]\r\nOK = OK\r\n");  // no English section
  table.SetLanguage("");
  EXPECT_EQ(table.CurrentLanguage(), "English");
  EXPECT_NO_THROW(table.SetLanguage("English"));
  EXPECT_THROW(table.SetLanguage("english"), ELanguageError);  // spelled differently: checked
  EXPECT_EQ(table.Translate("OK"), "OK");
}

// The resource must be byte-for-byte the project's file, and LanguageTable() must hand back the
// same object on each call, so a language set here is seen by Tr.
TEST(Language, BuiltInTableIsTheProjectFile) {
  QFile embedded(":/LANGUAGES");
  QFile source(HUEVANE_LANGUAGES_FILE);
  ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  EXPECT_EQ(embedded.readAll(), source.readAll());

  TLanguage &table = LanguageTable();
  EXPECT_EQ(&table, &LanguageTable());
  table.SetLanguage("English");
  EXPECT_EQ(table.Translate("Current Color"), "Selected Colour");
  EXPECT_EQ(Tr("Complement"), QStringLiteral("Complementary"));
  EXPECT_EQ(Tr("Licence"), QStringLiteral("Licence"));
}

// Each locale's language code picks the section, and region or script decides between the Chinese
// variants: TW, HK, MO and Hant give Traditional, while a bare "zh" or Hans gives Simplified even
// with HK. Norwegian, Croatian, C, POSIX, empty and unlisted languages fall back as shown.
TEST(SystemLanguage, MapsLocalesToTheTable) {
  const std::pair<const char *, const char *> cases[] = {
      {"de_DE.UTF-8", "German"},
      {"fr", "French"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"ca_ES@valencia", "Catalan"},
      {"zh_TW.UTF-8", "Chinese (Traditional)"},
      {"zh_HK", "Chinese (Traditional)"},
      {"zh_MO.UTF-8", "Chinese (Traditional)"},
      {"zh_Hant", "Chinese (Traditional)"},
      {"zh_CN.UTF-8", "Chinese (Simplified)"},
      {"zh_SG", "Chinese (Simplified)"},
      {"zh", "Chinese (Simplified)"},
      {"zh_Hans_HK", "Chinese (Simplified)"},
      {"nb_NO.UTF-8", "Norwegian"},
      {"nn_NO", "Norwegian"},
      {"no_NO", "Norwegian"},
      {"hr_HR", "Croatian"},
      {"sr_RS@latin", "Croatian"},
      {"bs_BA", "Croatian"},
      {"uk_UA.UTF-8", "English"},  // not in the table
      {"en_GB.UTF-8", "English"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"fil_PH", "English"},
      {"af_ZA", "Afrikaans"},
      {"sl_SI", "Slovenian"},
      {"ko_KR.EUC-KR", "Korean"},
  };
  for (const auto &[locale, expected] : cases) {
    EXPECT_EQ(LanguageNameForLocale(locale), expected) << locale;
  }
}

// The first non-empty variable in the order LC_ALL, LC_MESSAGES, LANG decides, and with none set
// the result is English.
TEST(SystemLanguage, TakesTheFirstLocaleVariableThatIsSet) {
  setenv("LC_ALL", "", 1);  // empty counts as unset
  setenv("LC_MESSAGES", "fi_FI.UTF-8", 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(SystemLanguageName(), "Finnish");
  setenv("LC_ALL", "sv_SE", 1);
  EXPECT_EQ(SystemLanguageName(), "Swedish");
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  EXPECT_EQ(SystemLanguageName(), "German");
  unsetenv("LANG");
  EXPECT_EQ(SystemLanguageName(), "English");
}
