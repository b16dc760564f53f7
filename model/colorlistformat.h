#pragma once
// The colour list's text file and HTML page as strings: one line per entry,
// "RR GG BB" in hexadecimal and an optional comment, every line ending in CR LF.

#include "model/colorlist.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace huevane {

// One line without its line end: "FF 80 00", or "FF 80 00 Sky" when the comment is
// not empty. A line break inside the comment is written as a blank, so that the
// file still loads.
std::string FormatColorListLine(TColor color, std::string_view comment);

// The whole text file, top entry first, each with its colour's comment.
std::string ColorListText(const TColorList &list, const TComments &comments);

enum class TLineKind { Skipped, Entry, Bad };
struct TColorListLine {
  TLineKind kind = TLineKind::Skipped;
  TColor color = 0;
  std::string_view comment;  // trimmed of bytes 0..32 at both ends
};

// Reads one line without its line end. Lines under 8 bytes are skipped; bytes 3
// and 6 are not examined; bytes 1-2, 4-5 and 7-8 must be two hexadecimal digits.
TColorListLine ParseColorListLine(std::string_view line);

struct TColorListParse {
  std::size_t entries = 0;  // entries appended
  std::size_t badLine = 0;  // 1-based number of the line that stopped reading, 0 if none
  bool Ok() const { return badLine == 0; }
};

// Appends the entries of `text` to `list` in file order and sets each line's
// comment (the last line of a colour wins, even with an empty comment). Lines end
// at CR LF, LF or CR. Stops at the first bad line; what came before it stays.
TColorListParse ParseColorListText(std::string_view text, TColorList &list, TComments &comments);

// Writes a colour in the notation chosen at the time of saving.
using TColorFormatter = std::function<std::string(TColor)>;

// The HTML page: a table of sample, notation text and comment per entry. The
// notation text and the comment are escaped.
std::string ColorListHtml(const TColorList &list, const TComments &comments, const TColorFormatter &formatColor);

// & < > " ' as character references.
std::string EscapeHtml(std::string_view text);

}  // namespace huevane
