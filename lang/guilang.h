#pragma once
// The built-in language table: one section per language, each mapping an
// interface text's English wording to its translation.

#include "lang/inisections.h"

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace huevane {

// Raised by SetLanguage for a name the table does not hold.
class ELanguageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TLanguage {
public:
  TLanguage() = default;
  explicit TLanguage(std::string_view text) : FTable(text) {}
  // Reads `text` in place; it must outlive the table (a built-in resource does).
  static TLanguage InPlace(std::string_view text);

  // A section of that name holds at least one entry that is not a comment.
  bool HasLanguage(std::string_view name) const { return FTable.HasLanguage(name); }
  // Every section name in order, except those starting with ";".
  void ListLanguages(std::vector<std::string> &names) const { FTable.ListLanguages(names); }

  // As last given to SetLanguage, spelled as given; empty until then.
  const std::string &CurrentLanguage() const { return FCurrentLanguage; }

  // The current language's text for `key`, or the key itself when the language
  // or the key is missing.
  std::string Translate(std::string_view key) const;

  // "" makes "English" current; the current name spelled the same changes
  // nothing; another name must be a section with a non-comment entry, or
  // ELanguageError("No such language: <name>") is raised and nothing changes.
  void SetLanguage(const std::string &name);

private:
  TIniSections FTable;
  std::string FCurrentLanguage;
};

// The program's table, the embedded languages.ini read in place; a language's texts are
// parsed when first asked for.
// User-interface thread only.
TLanguage &LanguageTable();

// LanguageTable().Translate as a QString, for widgets.
QString Tr(std::string_view key);

// The table's language for the user's locale (LC_ALL, LC_MESSAGES, LANG, the
// first one set); "English" for C, POSIX, unset or unknown locales.
std::string SystemLanguageName();

// The table's language for a locale name such as "de_DE.UTF-8" or "zh_TW".
std::string LanguageNameForLocale(std::string_view locale);

}  // namespace huevane
