// Any bytes as a colour list file or GIMP palette: reading never crashes and keeps
// what came before a bad line; what it read saves as text and as a GIMP palette that
// read back to the same colours in the same order with the same comments, and as an
// HTML page, CSS custom properties and JSON.

#include "model/colorlistformat.h"
#include "model/paletteformats.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

static bool SameLetter(char a, char b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return lower(a) == lower(b);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huevane;
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  TColorList list;
  TComments comments;
  const TColorListParse parse =
      IsGimpPalette(text) ? ParseGimpPalette(text, list, comments) : ParseColorListText(text, list, comments);
  if (parse.entries != list.Count()) std::abort();
  for (const TColor color : list) {
    if (color > 0xFFFFFF) std::abort();
  }

  TColorList again;
  TComments againComments;
  const TColorListParse reread = ParseColorListText(ColorListText(list, comments), again, againComments);
  if (!reread.Ok() || again.Count() != list.Count()) std::abort();
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (again.At(i) != list.At(i)) std::abort();
    if (againComments.GetComment(list.At(i)) != comments.GetComment(list.At(i))) std::abort();
  }

  TColorList palette;
  TComments paletteComments;
  if (!ParseGimpPalette(GimpPaletteText(list, comments, "fuzz"), palette, paletteComments).Ok()) std::abort();
  if (palette.Count() != list.Count()) std::abort();
  for (std::size_t i = 0; i < list.Count(); ++i) {
    if (palette.At(i) != list.At(i)) std::abort();
    // A comment that is the colour's own #RRGGBB is the label of a colour without one.
    const std::string &comment = againComments.GetComment(list.At(i));
    const std::string own = FormatColorListLine(list.At(i), "").substr(0, 8);
    const bool ownHex =
        comment.size() == 7 && comment[0] == '#' &&
        std::equal(comment.begin() + 1, comment.begin() + 3, own.begin(), own.begin() + 2, SameLetter) &&
        std::equal(comment.begin() + 3, comment.begin() + 5, own.begin() + 3, own.begin() + 5, SameLetter) &&
        std::equal(comment.begin() + 5, comment.end(), own.begin() + 6, own.end(), SameLetter);
    if (paletteComments.GetComment(list.At(i)) != (ownHex ? std::string() : comment)) std::abort();
  }
  if (CssPropertiesText(list, comments).back() != '\n' || JsonPaletteText(list, comments).back() != '\n') std::abort();

  const std::string page = ColorListHtml(list, comments, [](TColor c) { return std::to_string(c); });
  if (page.find("</html>") == std::string::npos) std::abort();
  return 0;
}
