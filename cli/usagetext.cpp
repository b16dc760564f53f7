/*
 * Builds the FORMAT paragraph of the usage texts from the notations table. FormatNamesHelp gathers
 * one word per notation name plus "all" and its note, and WrapWords packs them into lines of at
 * most 79 columns. WithFormats appends the result to a command's usage.
 */
#include "cli/usagetext.h"

#include "cli/output.h"
#include "model/notations.h"

#include <vector>

namespace huevane::cli {

std::string WrapWords(std::string_view lead, std::string_view indent, std::span<const std::string> words) {
  constexpr std::size_t kWidth = 79;
  std::string text(lead);
  std::size_t lineStart = 0;
  bool lineEmpty = true;  // no word yet after the lead or indent
  for (const std::string &word : words) {
    // The line's length so far, including the lead or indent, plus a blank and the word must stay
    // within 79. A word longer than that still goes on a line of its own, because an empty line
    // always takes it.
    if (!lineEmpty && text.size() - lineStart + 1 + word.size() > kWidth) {
      text += '\n';
      lineStart = text.size();
      text += indent;
      lineEmpty = true;
    }
    if (!lineEmpty) text += ' ';
    text += word;
    lineEmpty = false;
  }
  return text + '\n';
}

std::string FormatNamesHelp(std::string_view indent, std::string_view continuation) {
  std::vector<std::string> words;
  for (int i = 0; i < kWrittenNotationCount; ++i) {
    // The first name in the table is marked as the default.
    words.push_back(std::string(kNotations[i].formatName) + (i == 0 ? " (default)," : ","));
  }
  words.push_back("or");
  words.push_back(std::string(kAllFormatsName));
  // "all" writes the drop-down's notations, which come first in the table.
  static_assert(kNotationCount == 9, "say how many \"all\" writes");
  for (const char *word : {"(the", "first", "nine,", "TAB-separated)"}) words.emplace_back(word);
  return WrapWords(std::string(indent) + "FORMAT: ", continuation, words);
}

std::string WithFormats(std::string_view usage) { return std::string(usage) + FormatNamesHelp("  ", "          "); }

}  // namespace huevane::cli
