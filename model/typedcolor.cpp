// Reading a colour typed into the current-value box.

#include "model/notations.h"

#include "model/csscolor.h"
#include "model/notationreader.h"
#include "model/textbits.h"

namespace huevane {

namespace {

using detail::HexDigitValue;
using detail::IsBlank;
using detail::TrimBlanks;

bool StartsWithHexPrefix(std::string_view text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::optional<TColor> ReadHexColor(std::string_view text) {
  if (text.size() != 6) return std::nullopt;
  TColor bytes[3];
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigitValue(text[2 * i]);
    const int low = HexDigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = TColor(high * 16 + low);
  }
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16;
}

// An optional sign and decimal digits, 0..255 ("-0" is 0). Anything else,
// out-of-range numbers included, is no number.
std::optional<std::uint8_t> ReadByteNumber(std::string_view item) {
  item = TrimBlanks(item);
  bool negative = false;
  if (!item.empty() && (item.front() == '+' || item.front() == '-')) {
    negative = item.front() == '-';
    item.remove_prefix(1);
  }
  if (item.empty()) return std::nullopt;
  unsigned value = 0;
  for (char c : item) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + unsigned(c - '0');
    if (value > 255) return std::nullopt;
  }
  if (negative && value != 0) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

// Splits the decimal form into items and reads them as numbers; gives the
// colour only for exactly three numbers. Items are separated by a comma and/or
// runs of blanks; an item that starts with a double quote runs to the next
// single double quote ("" inside stands for one) and may hold commas and blanks;
// two commas in a row, or a comma at the end, make an empty item.
std::optional<TColor> ReadDecimalColor(std::string_view text) {
  std::uint8_t bytes[3];
  int count = 0;
  std::string quoted;
  const auto add = [&](std::string_view item) {
    if (count == 3) {
      ++count;  // a fourth item: too many
      return false;
    }
    const std::optional<std::uint8_t> number = ReadByteNumber(item);
    if (!number) return false;
    bytes[count++] = *number;
    return true;
  };

  std::size_t pos = 0;
  const std::size_t n = text.size();
  while (pos < n && IsBlank(text[pos])) ++pos;
  while (pos < n) {
    bool ok;
    if (text[pos] == '"') {
      quoted.clear();
      ++pos;
      while (pos < n) {
        if (text[pos] == '"') {
          if (pos + 1 < n && text[pos + 1] == '"') {
            quoted += '"';
            pos += 2;
            continue;
          }
          ++pos;  // the closing quote
          break;
        }
        quoted += text[pos++];
      }
      ok = add(quoted);
    } else {
      const std::size_t start = pos;
      while (pos < n && !IsBlank(text[pos]) && text[pos] != ',') ++pos;
      ok = add(text.substr(start, pos - start));
    }
    if (!ok) return std::nullopt;
    while (pos < n && IsBlank(text[pos])) ++pos;
    if (pos < n && text[pos] == ',') {
      ++pos;
      while (pos < n && IsBlank(text[pos])) ++pos;
      if (pos == n && !add({})) return std::nullopt;
    }
  }
  if (count != 3) return std::nullopt;
  return TColor(bytes[0]) | TColor(bytes[1]) << 8 | TColor(bytes[2]) << 16;
}

}  // namespace

std::optional<TColor> ParseTypedColor(std::string_view text, std::string_view decimalSeparator) {
  text = TrimBlanks(text);
  if (const std::optional<TColor> color = ReadCssColor(text)) return color;
  bool prefixed = false;
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    prefixed = true;
  }
  if (StartsWithHexPrefix(text)) {
    text.remove_prefix(2);
    prefixed = true;
  }
  if (const std::optional<TColor> color = ReadHexColor(text)) return color;
  if (prefixed) return std::nullopt;
  if (const std::optional<TColor> color = ReadDecimalColor(text)) return color;
  return ReadNotationText(text, decimalSeparator);
}

}  // namespace huevane
