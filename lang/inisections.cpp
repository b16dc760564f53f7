#include "lang/inisections.h"

namespace huevane {

std::vector<TIniSectionSpan> IndexIniSections(std::string_view text) {
  // Each header line read alone as a document gives the section's name exactly as the
  // whole text would; every other line is one that no header check can pass.
  std::vector<TIniSectionSpan> spans;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    const std::string_view line = text.substr(pos, stop - pos);
    if (line.find('[') != std::string_view::npos && line.find(']') != std::string_view::npos) {
      const TIniDocument alone(line);
      if (!alone.Sections().empty()) {
        if (!spans.empty()) spans.back().end = pos;
        spans.push_back({alone.Sections().front().name, pos, text.size()});
      }
    }
    pos = stop;
    if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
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
  if (name.empty() || name.front() == ';') return nullptr;
  for (std::size_t i = 0; i < FSpans.size(); ++i) {
    if (!SameTextAscii(FSpans[i].name, name)) continue;
    auto read = FRead.find(i);
    if (read == FRead.end()) {
      const TIniSectionSpan &span = FSpans[i];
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
