#pragma once
// An INI document held in memory: sections of key/value entries in file order.
// Used for the built-in language table and for the settings file.
//
// Reading: a UTF-8 byte-order mark at the start is set aside (and written back
// by SaveToText); lines are trimmed of bytes 0..32; "[name]" starts a section; lines
// before the first section are kept aside and never looked up; ";" lines are
// comments, stored as entries that no lookup finds; other lines split at their
// first "=", key and value trimmed, quotes kept. Section names and keys are
// matched ignoring the case of ASCII A-Z only, and the first match wins.

#include <string>
#include <string_view>
#include <vector>

namespace huevane {

struct TIniEntry {
  std::string key;  // a comment's whole line; "" for a line without "="
  std::string value;
  std::string line;  // the line itself for comments and lines without "=", written back as is
  bool IsPair() const { return line.empty(); }
  bool IsComment() const { return !line.empty() && line.front() == ';'; }
};

struct TIniSection {
  std::string name;
  std::vector<TIniEntry> entries;
};

// ASCII-only case-insensitive comparison; every other byte must match exactly.
bool SameTextAscii(std::string_view a, std::string_view b);

class TIniDocument {
public:
  TIniDocument() = default;
  explicit TIniDocument(std::string_view text) { LoadFromText(text); }

  // Replaces the whole document by the parsed text.
  void LoadFromText(std::string_view text);
  // The document as INI text, "key=value" lines, CR LF line ends, sections
  // separated by an empty line.
  std::string SaveToText() const;

  const std::vector<TIniSection> &Sections() const { return FSections; }
  const TIniSection *FindSection(std::string_view name) const;
  const TIniEntry *FindEntry(std::string_view section, std::string_view key) const;

  // The value, or `def` when the section or key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // Decimal with an optional sign, blanks around it tolerated; anything else gives `def`.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // True exactly when the value starts with "1"; `def` when missing or empty.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  // Updates the first matching entry in place, or appends the key at the end of
  // the section (the section at the end of the document). Line breaks in the
  // value become blanks, since they would end the entry.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, long long value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

  // A section of that name holds at least one entry that is not a comment.
  bool HasLanguage(std::string_view name) const;
  // Clears `names` and adds every section name in order, except those starting with ";".
  void ListLanguages(std::vector<std::string> &names) const;

private:
  TIniSection *FindSectionForWrite(std::string_view name);

  bool FByteOrderMark = false;
  std::vector<std::string> FPreamble;  // lines before the first section
  std::vector<TIniSection> FSections;
};

// Parses a decimal integer with an optional sign; blanks (bytes 0..32) around it
// are allowed. Anything else, or a value out of the int range, gives `def`.
int ParseIniInteger(std::string_view text, int def);

}  // namespace huevane
