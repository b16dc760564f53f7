/*
 * Looks up interface texts in the current language's section of an ini-style table, falling back
 * to the key itself. It also holds the program's one table, read in place from a built-in
 * resource.
 */
#include "lang/guilang.h"

#include "lang/builtintext.h"

namespace huevane {

TLanguage TLanguage::InPlace(std::string_view text) {
  TLanguage table;
  table.FTable = TIniSections::InPlace(text);
  return table;
}

std::string TLanguage::Translate(std::string_view key) const {
  const TIniEntry *entry = FTable.FindEntry(FCurrentLanguage, key);
  return std::string(entry != nullptr ? std::string_view(entry->value) : key);
}

void TLanguage::SetLanguage(const std::string &name) {
  if (name.empty()) {
    // Empty stands for English, with no check that the table holds an English section.
    FCurrentLanguage = "English";
    return;
  }
  // This comparison is exact, while HasLanguage ignores case, so "english" after "English" passes
  // the check and replaces the stored spelling.
  if (name == FCurrentLanguage) return;
  if (!HasLanguage(name)) throw ELanguageError("No such language: " + name);
  FCurrentLanguage = name;
}

TLanguage &LanguageTable() {
  // The lambda runs once, on the first call.
  static TLanguage table = [] {
    const std::string_view text = BuiltInText(QStringLiteral(":/LANGUAGES"));
    return TLanguage::InPlace(text);
  }();
  return table;
}

QString Tr(std::string_view key) { return QString::fromStdString(LanguageTable().Translate(key)); }

}  // namespace huevane
