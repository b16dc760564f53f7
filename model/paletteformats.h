#pragma once
// The colour list as palettes for other programs: a GIMP palette (which Inkscape,
// Krita and Scribus read too), CSS custom properties and JSON.

#include "model/colorlist.h"
#include "model/colorlistformat.h"

#include <string>
#include <string_view>

namespace huevane {

// "GIMP Palette", "Name: NAME", "Columns: 0", "#", then per entry "%3d %3d %3d", a
// tab and the label: the comment, or "#RRGGBB" when there is none. LF line ends.
// Line breaks in the name or a comment are written as blanks.
std::string GimpPaletteText(const TColorList &list, const TComments &comments, std::string_view name);

// Whether the text is a GIMP palette: its first line is "GIMP Palette".
bool IsGimpPalette(std::string_view text);

// Appends a GIMP palette's colours to `list` in file order and sets each one's label
// as its comment (a label that is the colour's own #RRGGBB gives none; the last
// line of a colour wins). Skips the first line, "Name:" and "Columns:" lines, "#"
// lines and blank lines; stops at the first other line that is not three whole
// numbers 0..255 and an optional label, keeping what came before.
TColorListParse ParseGimpPalette(std::string_view text, TColorList &list, TComments &comments);

// ":root {", "  --NAME: #rrggbb;" per entry, "}". NAME comes from the comment: lower
// case, each run of characters other than a-z and 0-9 one "-", none at either end;
// "color-N" (N the entry's position from 1) when that is empty or starts with a
// digit; "-2", "-3", ... after a name already used.
std::string CssPropertiesText(const TColorList &list, const TComments &comments);

// [{"hex": "#C86432", "rgb": [200, 100, 50], "comment": "..."}, ...] in list order,
// one entry a line. Bytes that are not UTF-8 are written as U+FFFD.
std::string JsonPaletteText(const TColorList &list, const TComments &comments);

}  // namespace huevane
