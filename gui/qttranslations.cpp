#include "gui/qttranslations.h"

#include "lang/inidocument.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace huevane {

namespace {

struct TLanguageLocale {
  std::string_view name;
  std::string_view locale;
};

// Portuguese is the Brazilian of the table's wording; Norwegian is Bokmål.
constexpr TLanguageLocale kLocales[] = {
    {"English", ""},
    {"Arabic", "ar"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese (Traditional)", "zh_TW"},
    {"Croatian", "hr"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hungarian", "hu"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Norwegian", "nb"},
    {"Polish", "pl"},
    {"Portuguese", "pt_BR"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"Slovak", "sk"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Serbian (Cyrillic)", "sr"},
    {"Chinese (Simplified)", "zh_CN"},
    {"Afrikaans", "af"},
    {"Korean", "ko"},
    {"Slovenian", "sl"},
};

std::unique_ptr<QTranslator> &InstalledTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

std::string QtLocaleForLanguage(std::string_view languageName) {
  for (const TLanguageLocale &entry : kLocales) {
    if (SameTextAscii(entry.name, languageName)) return std::string(entry.locale);
  }
  return {};
}

void ApplyQtTranslations(const std::string &languageName) {
  if (QCoreApplication::instance() == nullptr) return;
  // Set explicitly, since Qt would otherwise turn the whole layout round for the
  // Arabic translation; the windows keep their designed places in every language.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);

  std::unique_ptr<QTranslator> &installed = InstalledTranslator();
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  const std::string locale = QtLocaleForLanguage(languageName);
  if (locale.empty()) return;
  // The exact file only: Qt's own fallback would take a neighbouring language.
  const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                       QString::fromStdString(locale) + QStringLiteral(".qm");
  if (!QFileInfo::exists(file)) return;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file) || !QCoreApplication::installTranslator(translator.get())) return;
  installed = std::move(translator);
}

}  // namespace huevane
