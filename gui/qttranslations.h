#pragma once
// Qt's own texts (standard buttons, file dialogs) in the current language, from
// the system's Qt translations.

#include <string>
#include <string_view>

namespace huevane {

// Qt's locale code for a language of the table ("de", "zh_TW", "pt_BR"), matched
// ignoring ASCII case; "" for English and for names the table does not know.
std::string QtLocaleForLanguage(std::string_view languageName);

// Replaces the Qt translation installed before by the one for `languageName`. A
// language Qt has no translation for, or a missing file, leaves Qt in English.
// The layout direction stays left to right whatever the language.
void ApplyQtTranslations(const std::string &languageName);

}  // namespace huevane
