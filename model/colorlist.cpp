/*
 * Keeps the colour list in a deque and the comments in a hash map keyed by colour value.
 */
#include "model/colorlist.h"

#include <algorithm>

namespace huevane {

void TColorList::Delete(std::size_t index) {
  if (index < FColors.size()) FColors.erase(FColors.begin() + static_cast<std::ptrdiff_t>(index));
}

void TColorList::InsertAt(std::size_t index, TColor color) {
  FColors.insert(FColors.begin() + static_cast<std::ptrdiff_t>(std::min(index, FColors.size())), color);
}

const std::string &TComments::GetComment(TColor color) const {
  // A function-local static gives a lasting empty string to return by reference when the colour
  // has no comment.
  static const std::string kNone;
  const auto it = FMap.find(color);
  return it == FMap.end() ? kNone : it->second;
}

void TComments::SetComment(TColor color, std::string_view text) { FMap.insert_or_assign(color, std::string(text)); }

}  // namespace huevane
