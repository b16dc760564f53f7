#pragma once
// Pieces of the usage texts that are built from tables rather than written out.

#include <span>
#include <string>
#include <string_view>

namespace huevane::cli {

// The words joined by blanks into lines of at most 79 columns: the first line starts
// with `lead`, the others with `indent`. Ends with a newline.
std::string WrapWords(std::string_view lead, std::string_view indent, std::span<const std::string> words);

// The FORMAT paragraph: the notations' names from the model's table, then "all"
// (the drop-down's notations).
// Its first line starts with `indent`, the others with `continuation`.
std::string FormatNamesHelp(std::string_view indent, std::string_view continuation);

// A colour-printing command's usage with the FORMAT paragraph after it.
std::string WithFormats(std::string_view usage);

}  // namespace huevane::cli
