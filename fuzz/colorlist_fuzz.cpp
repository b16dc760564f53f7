// Any bytes as a colour list file: reading never crashes and keeps what came before a
// bad line; what it read saves as text that reads back to the same colours in the
// same order with the same comments, and as an HTML page.

#include "model/colorlistformat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huevane;
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  TColorList list;
  TComments comments;
  const TColorListParse parse = ParseColorListText(text, list, comments);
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

  const std::string page = ColorListHtml(list, comments, [](TColor c) { return std::to_string(c); });
  if (page.find("</html>") == std::string::npos) std::abort();
  return 0;
}
