// GIMP palettes (*.gpl), written as GIMP writes them and read by their content.
#include "model/paletteformats.h"

#include "model/textbits.h"

#include <cstdio>
#include <optional>

namespace huevane {

namespace {

using detail::AppendHexByte;
using detail::TrimBlanks;

constexpr std::string_view kHeader = "GIMP Palette";

// Line breaks become spaces so that a name or label can never begin a line of its own and be read
// back as a colour or header.
void AppendOneLine(std::string &out, std::string_view text) {
  for (char c : text) out += (c == '\r' || c == '\n') ? ' ' : c;
}

// The label written for a colour with no comment; ParseGimpPalette drops a label equal to it, so
// such colours read back with no comment.
std::string HashHex(TColor color) {
  const TColorBytes bytes = ColorToBytes(color);
  std::string hex = "#";
  AppendHexByte(hex, bytes.red);
  AppendHexByte(hex, bytes.green);
  AppendHexByte(hex, bytes.blue);
  return hex;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// A whole number 0..255 at the start of `line`, consumed.
std::optional<unsigned> ReadChannel(std::string_view &line) {
  std::size_t digits = 0;
  unsigned value = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') {
    value = value * 10 + unsigned(line[digits] - '0');
    // Refusing as soon as the value passes 255 also stops a long run of digits from overflowing
    // the unsigned.
    if (value > 255) return std::nullopt;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  line.remove_prefix(digits);
  return value;
}

void SkipSpaces(std::string_view &line) {
  while (!line.empty() && IsSpace(line.front())) line.remove_prefix(1);
}

}  // namespace

std::string GimpPaletteText(const TColorList &list, const TComments &comments, std::string_view name) {
  std::string text = "GIMP Palette\nName: ";
  AppendOneLine(text, name);
  text += "\nColumns: 0\n#\n";
  for (TColor color : list) {
    const TColorBytes bytes = ColorToBytes(color);
    char numbers[16];
    // Each figure is right-aligned in three places and followed by a tab: bytes 5, 10 and 200 give
    // "  5  10 200\t".
    std::snprintf(numbers, sizeof numbers, "%3d %3d %3d\t", bytes.red, bytes.green, bytes.blue);
    text += numbers;
    const std::string &comment = comments.GetComment(color);
    if (comment.empty()) {
      text += HashHex(color);
    } else {
      AppendOneLine(text, comment);
    }
    text += '\n';
  }
  return text;
}

bool IsGimpPalette(std::string_view text) {
  if (text.substr(0, kHeader.size()) != kHeader) return false;
  const std::size_t end = text.find_first_of("\r\n");
  // Only blanks may follow the header on its first line; with no line break, the rest of the text
  // is checked.
  return TrimBlanks(text.substr(kHeader.size(), end == std::string_view::npos ? end : end - kHeader.size())).empty();
}

TColorListParse ParseGimpPalette(std::string_view text, TColorList &list, TComments &comments) {
  TColorListParse result;
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(pos, stop - pos);
    pos = stop;
    // "\r\n" counts as a single break, and so does a lone '\r' or '\n', so line numbers match in
    // all three styles.
    if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
    // The first line is passed over without being checked.
    if (++lineNumber == 1) continue;  // "GIMP Palette"

    SkipSpaces(line);
    // After leading spaces, empty lines, '#' lines and the Name and Columns lines carry no colour.
    if (TrimBlanks(line).empty() || line.front() == '#' || line.starts_with("Name:") || line.starts_with("Columns:")) {
      continue;
    }
    unsigned channels[3];
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i) {
      if (i > 0) {
        const std::size_t before = line.size();
        SkipSpaces(line);
        // A channel after the first must follow at least one space or tab.
        ok = line.size() < before;
      }
      const std::optional<unsigned> channel = ok ? ReadChannel(line) : std::nullopt;
      ok = channel.has_value();
      if (ok) channels[i] = *channel;
    }
    // The label is set off by white space.
    if (!ok || (!line.empty() && !IsSpace(line.front()))) {
      // The line number counts from 1, including skipped lines; colours read before the bad line
      // stay in the list and comments.
      result.badLine = lineNumber;
      return result;
    }
    const TColor color =
        BytesToColor({std::uint8_t(channels[0]), std::uint8_t(channels[1]), std::uint8_t(channels[2])});
    const std::string_view label = TrimBlanks(line);
    list.Append(color);
    // A label matching the colour's "#rrggbb" in any letter case is stored as no comment.
    comments.SetComment(color, SameIgnoringCase(label, HashHex(color)) ? std::string_view() : label);
    ++result.entries;
  }
  return result;
}

}  // namespace huevane
