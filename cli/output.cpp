#include "cli/output.h"

#include "model/notations.h"

#include <array>
#include <clocale>

namespace huevane::cli {

namespace {

std::string &DecimalSeparator() {
  static std::string separator = ".";
  return separator;
}

}  // namespace

std::optional<int> ParseFormatName(std::string_view name) {
  if (name == "all") return kAllFormats;
  for (int i = 0; i < kWrittenNotationCount; ++i) {
    if (kNotationKeys[i] == name) return i;
  }
  return std::nullopt;
}

std::string FormatForOutput(TColor color, int format, bool showHash) {
  std::string line;
  AppendForOutput(line, color, format, showHash);
  return line;
}

void AppendForOutput(std::string &out, TColor color, int format, bool showHash) {
  if (format != kAllFormats) {
    AppendColorText(out, color, format, showHash, DecimalSeparator());
    return;
  }
  AppendAllColorTexts(out, color, showHash, DecimalSeparator());
}

const std::string &UserDecimalSeparator() { return DecimalSeparator(); }

void UseUserNumericLocale() {
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return;
  const char *point = std::localeconv()->decimal_point;
  if (point != nullptr && *point != '\0') DecimalSeparator() = point;
  // Formatting elsewhere must not depend on the locale any more than this.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace huevane::cli
