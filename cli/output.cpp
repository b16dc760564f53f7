/*
 * Turns colours into the text the commands print and makes user text fit to show on a terminal.
 * The decimal separator is one function-local static, "." at first; UseUserNumericLocale may
 * replace it once, and AppendForOutput and UserDecimalSeparator read it, so it has to run before
 * any colour is formatted for the user's separator to appear. ParseFormatName maps a FORMAT name,
 * in any case, to an index into the notations table or to kAllFormats, and the two formatting
 * functions pass that value on unchanged.
 */
#include "cli/output.h"

#include "model/notations.h"

#include <clocale>

namespace huevane::cli {

namespace {

// A function-local static, so it exists from its first use whatever the order of initialisation.
std::string &DecimalSeparator() {
  static std::string separator = ".";
  return separator;
}

// Only `typed` is lowercased, so table names match only if they are written in lowercase; "HEX"
// matches "hex", and bytes outside A..Z must be equal.
bool SameName(std::string_view typed, std::string_view name) {
  if (typed.size() != name.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    char c = typed[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != name[i]) return false;
  }
  return true;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
  // Reading past the end gives 0, which fails every continuation test, so a cut-off sequence
  // yields 0 instead of reading beyond `text`.
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned lead = byte(0);
  const auto continuation = [&](std::size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
    return byte(i) >= low && byte(i) <= high;
  };
  if (lead < 0x80) return 1;
  // C0 and C1 would start overlong forms of ASCII; "C3 A9" gives 2.
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    return continuation(1, low, high) && continuation(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;  // up to U+10FFFF
    return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
  }
  // Lone continuation bytes 0x80..0xBF, C0, C1 and F5..FF start no sequence.
  return 0;
}

}  // namespace

// "all" is tested first, and a name matches only among the first kWrittenNotationCount entries.
std::optional<int> ParseFormatName(std::string_view name) {
  if (SameName(name, kAllFormatsName)) return kAllFormats;
  for (int i = 0; i < kWrittenNotationCount; ++i) {
    if (SameName(name, kNotations[i].formatName)) return i;
  }
  return std::nullopt;
}

std::string FormatForOutput(TColor color, int format, bool showHash) {
  std::string line;
  AppendForOutput(line, color, format, showHash);
  return line;
}

void AppendForOutput(std::string &out, TColor color, int format, bool showHash) {
  // Any other value goes to AppendColorText unchecked.
  if (format != kAllFormats) {
    AppendColorText(out, color, format, showHash, DecimalSeparator());
    return;
  }
  AppendAllColorTexts(out, color, showHash, DecimalSeparator());
}

void AppendUserText(std::string &out, std::string_view text, TextShown shown) {
  // When nothing needs filtering the text is copied as it is.
  if (!shown.forTerminal && !shown.noTabs) {
    out.append(text);
    return;
  }
  // Each step consumes either one byte or one whole valid UTF-8 sequence.
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    // The TAB test comes before the terminal tests, so with noTabs a TAB becomes a blank even for
    // a terminal; without noTabs a terminal sees it as '?'.
    if (c == '\t' && shown.noTabs) {
      out += ' ';
    } else if (!shown.forTerminal) {
      out += char(c);
    } else if (c < ' ' || c == 0x7F) {
      out += '?';
    } else if (c < 0x80) {
      out += char(c);
    } else if ((length = Utf8SequenceLength(text)) == 0) {
      length = 1;
      out += '?';
    } else if (c == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
      out += '?';  // U+0080..U+009F, the C1 controls
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
}

const std::string &UserDecimalSeparator() { return DecimalSeparator(); }

void UseUserNumericLocale() {
  // If the environment's locale cannot be set, the separator stays ".".
  if (std::setlocale(LC_NUMERIC, "") == nullptr) return;
  // The string is copied before setlocale runs again, since the C library may overwrite the buffer
  // localeconv returns; an empty point is ignored.
  const char *point = std::localeconv()->decimal_point;
  if (point != nullptr && *point != '\0') DecimalSeparator() = point;
  // Formatting elsewhere must not depend on the locale any more than this.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace huevane::cli
