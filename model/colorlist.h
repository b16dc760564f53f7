#pragma once
// The colour list (picked colours, newest first) and the comments attached to
// colour values. Comments belong to values, not to entries: every entry of one
// colour shows the same comment, and removing entries never drops a comment.

#include "model/colormodel.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace huevane {

class TColorList {
public:
  std::size_t Count() const { return FColors.size(); }
  bool Empty() const { return FColors.empty(); }
  TColor At(std::size_t index) const { return FColors.at(index); }

  // A picked or typed colour goes to the top; no duplicate test, no limit.
  void InsertTop(TColor color) { FColors.push_front(color); }
  // Loading a file fills the list in file order.
  void Append(TColor color) { FColors.push_back(color); }
  // Puts an entry back where it was; an index past the end appends.
  void InsertAt(std::size_t index, TColor color);
  // Out-of-range indices are ignored.
  void Delete(std::size_t index);
  void Clear() { FColors.clear(); }

  auto begin() const { return FColors.begin(); }
  auto end() const { return FColors.end(); }

private:
  std::deque<TColor> FColors;
};

class TComments {
public:
  // The colour's comment; "" when it has none.
  const std::string &GetComment(TColor color) const;
  // Stores the text, replacing any earlier one; "" is stored like any other text.
  void SetComment(TColor color, std::string_view text);
  // Whether a text is stored for the colour (an empty one counts).
  bool Has(TColor color) const { return FMap.contains(color); }
  void Erase(TColor color) { FMap.erase(color); }
  void Clear() { FMap.clear(); }
  std::size_t Count() const { return FMap.size(); }
  // Room for `count` colours, so that loading a long file does not rehash.
  void Reserve(std::size_t count) { FMap.reserve(count); }

private:
  std::unordered_map<TColor, std::string> FMap;
};

}  // namespace huevane
