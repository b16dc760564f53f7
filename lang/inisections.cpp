/*
 * Finds the section headers of an INI text without parsing the whole text, then parses a section
 * only when it is first asked for. IndexIniSections records each header's name and byte span.
 * TIniSections keeps those spans and caches each parsed section in FRead, keyed by span index, so
 * later lookups reuse the same document.
 */
#include "lang/inisections.h"

#include <cstring>

namespace huevane {

std::vector<TIniSectionSpan> IndexIniSections(std::string_view text) {
  // Only a line with a '[' can be a header, and such lines are few: each is read alone as
  // a document, which names the section exactly as reading the whole text would.
  const auto lineBreak = [](char c) { return c == '\r' || c == '\n'; };
  std::vector<TIniSectionSpan> spans;
  std::size_t from = 0;
  while (from < text.size()) {
    const void *found = std::memchr(text.data() + from, '[', text.size() - from);
    if (found == nullptr) break;
    const std::size_t bracket = static_cast<std::size_t>(static_cast<const char *>(found) - text.data());
    std::size_t begin = bracket;
    while (begin > 0 && !lineBreak(text[begin - 1])) --begin;
    std::size_t end = bracket;
    while (end < text.size() && !lineBreak(text[end])) ++end;
    // A line counts as a header exactly when TIniDocument, reading that line alone, starts a
    // section; taking the name from the same parse keeps the trimming and bracket rules in one
    // place.
    const TIniDocument alone(text.substr(begin, end - begin));
    if (!alone.Sections().empty()) {
      // Each span ends where the next header line begins, and the last one keeps text.size(); e.g.
      // "[A]\nx=1\n[B]" gives A as 0..8 and B as 8..11.
      if (!spans.empty()) spans.back().end = begin;
      spans.push_back({alone.Sections().front().name, begin, text.size()});
    }
    // Searching resumes at the line end, so a second '[' on the same line is never tried as a
    // header.
    from = end;
  }
  return spans;
}

TIniSections::TIniSections(std::string_view text) : FOwned(text), FSpans(IndexIniSections(FOwned)) {}

TIniSections TIniSections::InPlace(std::string_view text) {
  TIniSections sections;
  sections.FBorrowed = text;
  sections.FInPlace = true;
  sections.FSpans = IndexIniSections(text);
  return sections;
}

const TIniDocument *TIniSections::Section(std::string_view name) const {
  // Names starting with ';' are never looked up, matching ListLanguages, which leaves them out; an
  // empty name finds nothing.
  if (name.empty() || name.front() == ';') return nullptr;
  for (std::size_t i = 0; i < FSpans.size(); ++i) {
    if (!SameTextAscii(FSpans[i].name, name)) continue;
    auto read = FRead.find(i);
    if (read == FRead.end()) {
      const TIniSectionSpan &span = FSpans[i];
      // The span starts with its own header line, so the small document holds just this one
      // section, under the name that FindEntry and HasLanguage look up again.
      read = FRead.emplace(i, TIniDocument(Text().substr(span.begin, span.end - span.begin))).first;
    }
    return &read->second;
  }
  return nullptr;
}

const TIniEntry *TIniSections::FindEntry(std::string_view section, std::string_view key) const {
  const TIniDocument *document = Section(section);
  return document != nullptr ? document->FindEntry(section, key) : nullptr;
}

bool TIniSections::HasLanguage(std::string_view name) const {
  const TIniDocument *document = Section(name);
  return document != nullptr && document->HasLanguage(name);
}

void TIniSections::ListLanguages(std::vector<std::string> &names) const {
  names.clear();
  for (const TIniSectionSpan &span : FSpans) {
    if (span.name.empty() || span.name.front() != ';') names.push_back(span.name);
  }
}

}  // namespace huevane
