// Any bytes as an INI document (a settings file, a language table): reading never
// crashes, every stored key is found again, the written text reads back to itself, and
// the language table copes with whatever sections and keys it holds.

#include "lang/guilang.h"
#include "lang/inidocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huevane;
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  // Empty names and names starting with ";" are never looked up.
  const auto findable = [](const std::string &name) { return !name.empty() && name.front() != ';'; };
  TIniDocument document(text);
  for (const TIniSection &section : document.Sections()) {
    if (!findable(section.name)) continue;
    const TIniSection *found = document.FindSection(section.name);
    if (found == nullptr) std::abort();
    if (found != &section) continue;  // a later section of the same name: the first one wins
    for (const TIniEntry &entry : section.entries) {
      if (!entry.IsPair() || !findable(entry.key)) continue;
      if (document.FindEntry(section.name, entry.key) == nullptr) std::abort();
      (void)document.ReadInteger(section.name, entry.key, 0);
      (void)document.ReadBool(section.name, entry.key, false);
    }
  }

  // Written and read again: the same sections and entries.
  const TIniDocument reread(document.SaveToText());
  if (reread.Sections().size() != document.Sections().size()) std::abort();
  for (std::size_t i = 0; i < document.Sections().size(); ++i) {
    const TIniSection &a = document.Sections()[i], &b = reread.Sections()[i];
    if (a.name != b.name || a.entries.size() != b.entries.size()) std::abort();
    for (std::size_t j = 0; j < a.entries.size(); ++j) {
      const TIniEntry &x = a.entries[j], &y = b.entries[j];
      if (x.key != y.key || x.value != y.value || x.line != y.line) std::abort();
    }
  }
  // Writing a key keeps everything else and is found afterwards.
  document.WriteString("Main", "Language", text.substr(0, 40));
  if (document.FindEntry("Main", "Language") == nullptr) std::abort();

  // Read a section at a time, the table answers as the whole document does.
  const TIniDocument whole(text);
  TLanguage table(text);
  std::vector<std::string> names, wholeNames;
  table.ListLanguages(names);
  whole.ListLanguages(wholeNames);
  if (names != wholeNames) std::abort();
  for (const std::string &name : names) {
    if (table.HasLanguage(name) != whole.HasLanguage(name)) std::abort();
    try {
      table.SetLanguage(name);
    } catch (const ELanguageError &) {
      continue;  // a section of comments only
    }
    if (const TIniSection *section = whole.FindSection(name)) {
      for (const TIniEntry &entry : section->entries) {
        const TIniEntry *found = whole.FindEntry(name, entry.key);
        if (table.Translate(entry.key) != (found != nullptr ? found->value : entry.key)) std::abort();
      }
    }
  }
  return 0;
}
