// Maps the user's locale to a language of the table. The table was drawn up
// for Windows primary language identifiers, so languages that share one there
// share a name here: Norwegian for nb, nn and no; Croatian for hr, sr and bs.

#include "lang/guilang.h"

#include <cstdlib>
#include <string>

namespace huevane {

namespace {

struct TCodeName {
  std::string_view code;
  std::string_view name;
};

constexpr TCodeName kLanguages[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"bg", "Bulgarian"},  {"bs", "Croatian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},     {"el", "Greek"},     {"es", "Spanish"},
    {"fi", "Finnish"},   {"fr", "French"},    {"hr", "Croatian"},   {"hu", "Hungarian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},     {"nn", "Norwegian"},
    {"no", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"}, {"sr", "Croatian"},   {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},
};

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char &c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Traditional for Taiwan, Hong Kong, Macau and the Hant script; a Hans script
// overrides the region.
std::string ChineseName(std::string_view rest) {
  bool traditional = false;
  std::size_t pos = 0;
  while (pos <= rest.size()) {
    std::size_t end = rest.find_first_of("_-@.", pos);
    if (end == std::string_view::npos) end = rest.size();
    const std::string part = LowerAscii(rest.substr(pos, end - pos));
    if (part == "hans") return "Chinese (Simplified)";
    if (part == "hant" || part == "tw" || part == "hk" || part == "mo") traditional = true;
    pos = end + 1;
  }
  return traditional ? "Chinese (Traditional)" : "Chinese (Simplified)";
}

}  // namespace

std::string LanguageNameForLocale(std::string_view locale) {
  const std::size_t codeEnd = locale.find_first_of("_-.@");
  const std::string code = LowerAscii(locale.substr(0, codeEnd));
  if (code == "zh") return ChineseName(codeEnd == std::string_view::npos ? "" : locale.substr(codeEnd));
  for (const TCodeName &entry : kLanguages) {
    if (entry.code == code) return std::string(entry.name);
  }
  return "English";
}

std::string SystemLanguageName() {
  for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char *value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return LanguageNameForLocale(value);
  }
  return "English";
}

}  // namespace huevane
