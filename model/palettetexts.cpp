// CSS custom properties and JSON: write-only forms of the colour list.
#include "model/paletteformats.h"

#include "model/textbits.h"

#include <string>
#include <unordered_set>

namespace huevane {

namespace {

using detail::AppendHexByte;

// The property name a comment gives, before numbering.
std::string PropertyName(std::string_view comment) {
  // Lowercases A-Z and keeps only a-z and 0-9. Every other byte, including each byte of a
  // multibyte character, only marks a gap. Example: "  Deep Sea—Blue!" gives "deep-sea-blue".
  std::string name;
  bool gap = false;
  for (char c : comment) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      // A dash is written only when a kept character follows a gap and something is already
      // written. Runs of gaps collapse to one dash, and no dash appears at either end.
      if (gap && !name.empty()) name += '-';
      gap = false;
      name += c;
    } else {
      gap = true;
    }
  }
  return name;
}

// The length of the valid UTF-8 sequence at `text`, or 0.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Precondition: `text` is not empty, since byte 0 is read unchecked. AppendJsonString calls this
  // only inside its non-empty loop.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  // The lead-byte ranges exclude overlong two-byte leads (C0, C1) and leads above F4. The
  // second-byte bounds tighten for E0 and F0 against overlong forms and for F4 to stay at or below
  // U+10FFFF. Example: E2 82 AC gives 3.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid. The size test comes first, so no byte
  // past the end is read.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

void AppendJsonString(std::string &out, std::string_view text) {
  out += '"';
  while (!text.empty()) {
    const unsigned char c = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20) {
      out += "\\u00";
      AppendHexByte(out, c);
    } else if ((length = Utf8Length(text)) == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
      // Only one byte is replaced, so a valid sequence right after it is kept: C3 41 gives U+FFFD
      // then "A".
      length = 1;
    } else {
      out += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  out += '"';
}

}  // namespace

std::string CssPropertiesText(const TColorList &list, const TComments &comments) {
  std::string text = ":root {\n";
  std::unordered_set<std::string> used;
  std::size_t position = 0;
  for (TColor color : list) {
    ++position;
    std::string base = PropertyName(comments.GetComment(color));
    // Example: the third colour with comment "50%" gives "50", which starts with a digit, so it
    // becomes "color-3".
    if (base.empty() || (base.front() >= '0' && base.front() <= '9')) base = "color-" + std::to_string(position);
    std::string name = base;
    // Suffixes count up from 2 until unused, and generated names enter `used` too. Two "Sky"
    // comments give "sky" and "sky-2", and a later "Sky 2" gives "sky-2-2".
    for (int n = 2; used.contains(name); ++n) name = base + '-' + std::to_string(n);
    used.insert(name);
    const TColorBytes bytes = ColorToBytes(color);
    std::string hex;
    AppendHexByte(hex, bytes.red);
    AppendHexByte(hex, bytes.green);
    AppendHexByte(hex, bytes.blue);
    // AppendHexByte writes upper case; the CSS output lowers it here, while the JSON keeps upper
    // case.
    for (char &c : hex) c = (c >= 'A' && c <= 'F') ? char(c - 'A' + 'a') : c;
    text += "  --" + name + ": #" + hex + ";\n";
  }
  text += "}\n";
  return text;
}

std::string JsonPaletteText(const TColorList &list, const TComments &comments) {
  // An empty list is written as "[]" on one line instead of brackets on separate lines.
  if (list.Empty()) return "[]\n";
  std::string text = "[\n";
  bool first = true;
  for (TColor color : list) {
    // The separator goes before every entry but the first, so the last entry has no trailing
    // comma, which JSON forbids.
    if (!first) text += ",\n";
    first = false;
    const TColorBytes bytes = ColorToBytes(color);
    text += "  {\"hex\": \"#";
    AppendHexByte(text, bytes.red);
    AppendHexByte(text, bytes.green);
    AppendHexByte(text, bytes.blue);
    text += "\", \"rgb\": [" + std::to_string(bytes.red) + ", " + std::to_string(bytes.green) + ", " +
            std::to_string(bytes.blue) + "], \"comment\": ";
    AppendJsonString(text, comments.GetComment(color));
    text += '}';
  }
  text += "\n]\n";
  return text;
}

}  // namespace huevane
