#pragma once
// Where a command reads and writes whole files: the name "-" stands for standard
// input or standard output, any other name for a file.

#include <optional>
#include <string>
#include <string_view>

namespace huevane::cli {

inline constexpr std::string_view kStandardStream = "-";

// Reads the whole file `name`, or standard input; on failure reports it naming
// the file and gives nothing.
std::optional<std::string> ReadWhole(std::string_view command, const std::string &name);

// Writes `bytes` to standard output, or to the file `name`, which is replaced
// only once the new content is complete; on failure reports it and gives false.
bool WriteWhole(std::string_view command, const std::string &name, std::string_view bytes);

// A file name as messages show it: control characters as '?'.
std::string ShownName(std::string_view name);

}  // namespace huevane::cli
