#pragma once
// A read-only INI text whose sections are read one at a time, on first use: the built-in
// tables hold 31 languages each, and a run needs one or two. Every lookup answers as
// TIniDocument would for the whole text.

#include "lang/inidocument.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace huevane {

// A section's header name and its bytes, from its header line to the next header line.
struct TIniSectionSpan {
  std::string name;
  std::size_t begin = 0;
  std::size_t end = 0;
};

// The sections of `text` in order, found by TIniDocument's own reading of lines.
std::vector<TIniSectionSpan> IndexIniSections(std::string_view text);

class TIniSections {
public:
  TIniSections() = default;
  // Keeps its own copy of the text.
  explicit TIniSections(std::string_view text);
  // Reads `text` in place; it must outlive the object (a built-in resource does).
  static TIniSections InPlace(std::string_view text);

  const TIniEntry *FindEntry(std::string_view section, std::string_view key) const;
  // As TIniDocument::HasLanguage and ListLanguages.
  bool HasLanguage(std::string_view name) const;
  void ListLanguages(std::vector<std::string> &names) const;

private:
  // The first section of that name, read on first use; null when there is none.
  const TIniDocument *Section(std::string_view name) const;
  std::string_view Text() const { return FInPlace ? FBorrowed : std::string_view(FOwned); }

  std::string FOwned;
  std::string_view FBorrowed;
  bool FInPlace = false;
  std::vector<TIniSectionSpan> FSpans;
  // By index into FSpans; a map's nodes stay where they are, so entries handed out stay valid.
  mutable std::map<std::size_t, TIniDocument> FRead;
};

}  // namespace huevane
