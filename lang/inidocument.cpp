/*
 * Parses ini text into a preamble and an ordered list of sections, keeping comments and lines
 * without "=" as written. It writes everything back with CRLF line ends and the byte-order mark it
 * read. Section and key lookups ignore ASCII case and return the first match, and names that are
 * empty or start with ";" are never found. Writes replace the first matching pair's value or
 * append a new pair, adding the section at the end when needed.
 */
#include "lang/inidocument.h"

#include <charconv>
#include <limits>

namespace huevane {

namespace {

// Some editors start a UTF-8 file with it; it would hide the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every control character and the space count as blank, so trimming also strips tabs and a stray
// CR.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Only A to Z are folded; the bytes of non-ASCII letters must match exactly.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Empty names and names starting with ";" are never found.
bool Findable(std::string_view name) { return !name.empty() && name.front() != ';'; }

template <typename Fn>
void ForEachLine(std::string_view text, Fn &&fn) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Example: "a\r\nb\rc\n" gives the lines a, b and c. A CRLF is skipped as one break, and a
    // lone CR or LF is one break each.
    const std::size_t end = text.find_first_of("\r\n", pos);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    fn(text.substr(pos, stop - pos));
    pos = stop;
    if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
  }
}

}  // namespace

bool SameTextAscii(std::string_view a, std::string_view b) {
  // Sizes are compared in bytes before any folding, so two texts of different length never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

int ParseIniInteger(std::string_view text, int def) {
  text = Trim(text);
  bool negative = false;
  // Only one sign is taken. A second sign, or a blank after the sign, fails the digit check below.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return def;
  long long magnitude = 0;
  // from_chars must use up every character, so "12px" or "1.5" gives def. Example: "-2147483648"
  // reads a magnitude of 2147483648, which is negated to INT_MIN and kept, while "2147483648" is
  // above INT_MAX and gives def.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (ec != std::errc() || end != text.data() + text.size()) return def;
  const long long value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return def;
  return static_cast<int>(value);
}

void TIniDocument::LoadFromText(std::string_view text) {
  FPreamble.clear();
  FSections.clear();
  // The mark is remembered so that SaveToText writes it back.
  FByteOrderMark = text.substr(0, kByteOrderMark.size()) == kByteOrderMark;
  if (FByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  ForEachLine(text, [this](std::string_view raw) {
    std::string_view line = Trim(raw);
    // A mark at a line's start (files joined together) is as absent as at the file's,
    // so a line never reads differently once a save has put it first in the file.
    while (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) line = Trim(line.substr(kByteOrderMark.size()));
    if (line.empty()) return;
    // After trimming, a line is a header only when it starts with "[" and ends with "]". The name
    // inside is not trimmed, so "[ A ]" names the section " A ".
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      FSections.push_back({std::string(line.substr(1, line.size() - 2)), {}});
      return;
    }
    // Lines before the first header are kept trimmed, in order, as the preamble.
    if (FSections.empty()) {
      FPreamble.emplace_back(line);
      return;
    }
    TIniEntry entry;
    if (line.front() == ';') {
      // A comment's text is stored as both key and line. Findable refuses lookup keys that start
      // with ";", so a comment is never found as a key.
      entry.key = entry.line = std::string(line);
    } else if (const std::size_t eq = line.find('='); eq == std::string_view::npos) {
      entry.line = std::string(line);
    } else {
      // The split is at the first "=", with both sides trimmed, so "a = b = c" gives key "a" and
      // value "b = c".
      entry.key = std::string(Trim(line.substr(0, eq)));
      entry.value = std::string(Trim(line.substr(eq + 1)));
    }
    FSections.back().entries.push_back(std::move(entry));
  });
}

std::string TIniDocument::SaveToText() const {
  // Blank lines are dropped on load. Saving puts one empty line between sections and ends every
  // line with CRLF, whatever line ends the input used.
  std::string text(FByteOrderMark ? kByteOrderMark : std::string_view());
  for (const std::string &line : FPreamble) text += line + "\r\n";
  for (std::size_t i = 0; i < FSections.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += "[" + FSections[i].name + "]\r\n";
    for (const TIniEntry &entry : FSections[i].entries) {
      // A key-value entry is written as key=value with no spaces round "=", whatever spacing it
      // was read with.
      text += entry.IsPair() ? entry.key + "=" + entry.value : entry.line;
      text += "\r\n";
    }
  }
  return text;
}

const TIniSection *TIniDocument::FindSection(std::string_view name) const {
  if (!Findable(name)) return nullptr;
  for (const TIniSection &section : FSections) {
    // The first section with a matching name wins; later sections of the same name are never read.
    if (SameTextAscii(section.name, name)) return &section;
  }
  return nullptr;
}

TIniSection *TIniDocument::FindSectionForWrite(std::string_view name) {
  // The document is not const here, so the section the const lookup finds may be written through.
  return const_cast<TIniSection *>(FindSection(name));
}

const TIniEntry *TIniDocument::FindEntry(std::string_view section, std::string_view key) const {
  const TIniSection *s = FindSection(section);
  if (s == nullptr || !Findable(key)) return nullptr;
  for (const TIniEntry &entry : s->entries) {
    // The first matching pair wins, as with sections.
    if (entry.IsPair() && SameTextAscii(entry.key, key)) return &entry;
  }
  return nullptr;
}

std::string TIniDocument::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  const TIniEntry *entry = FindEntry(section, key);
  return std::string(entry != nullptr ? std::string_view(entry->value) : def);
}

int TIniDocument::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const TIniEntry *entry = FindEntry(section, key);
  // A value that does not parse gives def, the same as a missing key.
  return entry != nullptr ? ParseIniInteger(entry->value, def) : def;
}

bool TIniDocument::ReadBool(std::string_view section, std::string_view key, bool def) const {
  const TIniEntry *entry = FindEntry(section, key);
  if (entry == nullptr || entry->value.empty()) return def;
  // Only a leading "1" reads as true. "1", "10" and "1abc" are true; "true", "yes" and "0" are
  // false.
  return entry->value.front() == '1';
}

void TIniDocument::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  std::string clean(value);
  for (char &c : clean) {
    // Line breaks become spaces, because a value that kept one would split into separate lines on
    // save.
    if (c == '\r' || c == '\n') c = ' ';
  }
  TIniSection *s = FindSectionForWrite(section);
  // A missing section is appended at the end under the name as given. A name Findable refuses,
  // empty or starting with ";", is never found, so each such write adds another section.
  if (s == nullptr) {
    FSections.push_back({std::string(section), {}});
    s = &FSections.back();
  }
  for (TIniEntry &entry : s->entries) {
    // A key Findable refuses never matches, so writing it appends a new entry every time.
    if (entry.IsPair() && Findable(key) && SameTextAscii(entry.key, key)) {
      entry.value = std::move(clean);
      return;
    }
  }
  // A new pair goes at the section's end, after any comments there.
  s->entries.push_back({std::string(key), std::move(clean), {}});
}

void TIniDocument::WriteInteger(std::string_view section, std::string_view key, long long value) {
  // Any long long is written, but ReadInteger gives its default for a value outside int's range.
  WriteString(section, key, std::to_string(value));
}

void TIniDocument::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

bool TIniDocument::HasLanguage(std::string_view name) const {
  const TIniSection *s = FindSection(name);
  if (s == nullptr) return false;
  // A section holding only comment entries does not count as a language.
  for (const TIniEntry &entry : s->entries) {
    if (!entry.IsComment()) return true;
  }
  return false;
}

void TIniDocument::ListLanguages(std::vector<std::string> &names) const {
  names.clear();
  for (const TIniSection &section : FSections) {
    // Unlike FindSection, this lists a section with an empty name.
    if (section.name.empty() || section.name.front() != ';') names.push_back(section.name);
  }
}

}  // namespace huevane
