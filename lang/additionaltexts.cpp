/*
 * Looks up texts beyond the language table in a second built-in table with the same section
 * layout, keyed by the current language and the English wording. It also adds the caption colon
 * that French typography asks for.
 */
#include "lang/additionaltexts.h"

#include "lang/builtintext.h"
#include "lang/guilang.h"
#include "lang/inisections.h"

namespace huevane {

namespace {

const TIniSections &AdditionalTable() {
  // Parsed once, on first use, and read in place from the built-in resource, which stays valid for
  // the run.
  static const TIniSections table = TIniSections::InPlace(BuiltInText(QStringLiteral(":/ADDITIONALTEXTS")));
  return table;
}

}  // namespace

QString AdditionalText(std::string_view english) {
  const std::string &language = LanguageTable().CurrentLanguage();
  // An empty current language, as before any SetLanguage call, is looked up as English.
  const TIniEntry *entry = AdditionalTable().FindEntry(language.empty() ? "English" : language, english);
  return QString::fromStdString(std::string(entry != nullptr ? std::string_view(entry->value) : english));
}

QString CaptionWithColon(const QString &caption) {
  // The comparison ignores case, so "french" or "FRENCH" also gets the no-break space.
  const bool french =
      QString::fromStdString(LanguageTable().CurrentLanguage()).compare(QLatin1String("French"), Qt::CaseInsensitive) ==
      0;
  return caption + (french ? QStringLiteral("\u00A0: ") : QStringLiteral(": "));
}

}  // namespace huevane
