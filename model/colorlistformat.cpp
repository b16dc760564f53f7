/*
 * Turns a colour list and its comments into the CR LF text file or an HTML table, and reads the
 * text file back. Writing passes each entry through AppendColorListLine, which writes the colour's
 * bytes as three hex pairs. Reading splits the text into lines and parses each with
 * ParseColorListLine, appending entries and comments until the first bad line. The HTML page shows
 * each colour twice: as a background hex code in the sample cell, and as text from the caller's
 * formatter.
 */
#include "model/colorlistformat.h"

#include "model/textbits.h"

#include <optional>

namespace huevane {

namespace {

using detail::AppendHexByte;
using detail::HexDigitValue;
using detail::TrimBlanks;

constexpr std::string_view kLineEnd = "\r\n";

// Turns two hex digits into one byte value, or returns nothing when either one is not a hex digit;
// e.g. 'F','F' gives 255 and '8','0' gives 128.
std::optional<unsigned> HexPair(char high, char low) {
  const int h = HexDigitValue(high);
  const int l = HexDigitValue(low);
  if (h < 0 || l < 0) return std::nullopt;
  return static_cast<unsigned>(h * 16 + l);
}

void AppendLine(std::string &out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

void AppendColorListLine(std::string &out, TColor color, std::string_view comment) {
  const TColorBytes bytes = ColorToBytes(color);
  AppendHexByte(out, bytes.red);
  out += ' ';
  AppendHexByte(out, bytes.green);
  out += ' ';
  AppendHexByte(out, bytes.blue);
  if (comment.empty()) return;
  out += ' ';
  // Line breaks become blanks, because a break here would split the entry into a second line when
  // the file is read.
  for (char c : comment) out += (c == '\r' || c == '\n') ? ' ' : c;
}

}  // namespace

std::string FormatColorListLine(TColor color, std::string_view comment) {
  std::string line;
  // Nine bytes cover "RR GG BB" plus the blank before a comment.
  line.reserve(9 + comment.size());
  AppendColorListLine(line, color, comment);
  return line;
}

std::string ColorListText(const TColorList &list, const TComments &comments) {
  std::string text;
  // Ten bytes per entry: eight for the colour and two for CR LF, before any comment.
  text.reserve(list.Count() * 10);
  for (TColor color : list) {
    AppendColorListLine(text, color, comments.GetComment(color));
    text += kLineEnd;
  }
  return text;
}

TColorListLine ParseColorListLine(std::string_view line) {
  TColorListLine result;
  // Shorter lines, including empty ones, are Skipped rather than Bad, so they never stop the read.
  if (line.size() < 8) return result;
  const auto red = HexPair(line[0], line[1]);
  const auto green = HexPair(line[3], line[4]);
  const auto blue = HexPair(line[6], line[7]);
  if (!red || !green || !blue) {
    result.kind = TLineKind::Bad;
    return result;
  }
  result.kind = TLineKind::Entry;
  // Red is the low byte: "FF 80 00" gives 255 + 128*256 + 0 = 33023.
  result.color = *red + *green * 256 + *blue * 65536;
  // The comment is a view into the caller's text; SetComment copies it into a std::string before
  // the text can go away.
  result.comment = TrimBlanks(line.substr(8));
  return result;
}

TColorListParse ParseColorListText(std::string_view text, TColorList &list, TComments &comments) {
  TColorListParse result;
  // An entry takes at least 9 bytes with its line end.
  comments.Reserve(comments.Count() + text.size() / 9 + 1);
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    ++lineNumber;
    const TColorListLine line = ParseColorListLine(text.substr(pos, stop - pos));
    if (line.kind == TLineKind::Bad) {
      result.badLine = lineNumber;
      return result;
    }
    if (line.kind == TLineKind::Entry) {
      list.Append(line.color);
      // SetComment replaces the stored text, so when a colour appears on several lines the last
      // one's comment wins, even an empty one.
      comments.SetComment(line.color, line.comment);
      ++result.entries;
    }
    pos = stop;
    // CR LF counts as one line end, and a lone CR or LF as one; so "A\r\n\r\nB" is three lines,
    // the second one empty, and badLine numbers follow that count.
    if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
  }
  return result;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ColorListHtml(const TColorList &list, const TComments &comments, const TColorFormatter &formatColor) {
  std::string page;
  page.reserve(512 + list.Count() * 120);
  for (std::string_view line :
       {"<!DOCTYPE html>", "<html lang=\"en\">", "<head>", "<meta charset=\"UTF-8\">",
        "<title>Huevane - Colour List</title>", "</head>", "<body>",
        "<table style=\"text-align:left; font-family:Verdana, Courier, monospace; "
        "border-collapse:separate; border-spacing:2ex 0.5ex;\">",
        "<tr>", "<th>Colour Sample</th>", "<th>Colour Code</th>", "<th>Comment</th>", "</tr>"}) {
    AppendLine(page, line);
  }
  for (TColor color : list) {
    const TColorBytes bytes = ColorToBytes(color);
    AppendLine(page, "<tr>");
    // The sample cell is always written as #RRGGBB, whatever notation the formatter uses.
    std::string sample = "<td style=\"background-color:#";
    AppendHexByte(sample, bytes.red);
    AppendHexByte(sample, bytes.green);
    AppendHexByte(sample, bytes.blue);
    sample += "\"></td>";
    AppendLine(page, sample);
    // An empty formatter leaves the code cell empty instead of being called.
    AppendLine(page, "<td>" + EscapeHtml(formatColor ? formatColor(color) : std::string()) + "</td>");
    AppendLine(page, "<td>" + EscapeHtml(comments.GetComment(color)) + "</td>");
    AppendLine(page, "</tr>");
  }
  for (std::string_view line : {"</table>", "</body>", "</html>"}) AppendLine(page, line);
  return page;
}

}  // namespace huevane
