#pragma once
// Reading a sub-command's arguments and reporting problems in a common form.

#include "cli/commands.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace huevane::cli {

// A long option ("--to") of a sub-command, with or without a value.
struct OptionSpec {
  std::string_view name;
  bool takesValue = false;
};

struct ParsedArgs {
  std::vector<std::pair<std::string, std::string>> options;  // in command-line order
  std::vector<std::string> operands;
  bool help = false;  // --help or -h

  // The value of the last occurrence of an option, or null.
  const std::string *Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
};

// Options may come anywhere, as "--name value" or "--name=value"; "--" ends
// them. Other words, "-5" included, are operands. Gives nothing and sets
// `error` for an unknown option or a missing value.
std::optional<ParsedArgs> ParseArgs(const Args &args, std::initializer_list<OptionSpec> specs,
                                    std::string &error);

// The --to FORMAT and --no-hash options every colour-printing command takes.
inline constexpr OptionSpec kToOption{"--to", true};
inline constexpr OptionSpec kNoHashOption{"--no-hash", false};

struct OutputOptions {
  int format = 0;  // a notation index or kAllFormats
  bool showHash = true;
};
std::optional<OutputOptions> ReadOutputOptions(const ParsedArgs &args, std::string &error);

// "huevane-cli: COMMAND: MESSAGE" on stderr.
void ReportError(std::string_view command, std::string_view message);
// The error and the command's usage on stderr; gives the exit status 2.
int UsageError(std::string_view command, std::string_view message, std::string_view usage);
// The usage on stdout (for --help); gives 0.
int PrintUsage(std::string_view usage);

// A user's text for an error message: quoted, control characters shown as
// '?', long texts shortened.
std::string QuoteForMessage(std::string_view text);

// Writes to stdout; false when that failed.
bool WriteOut(std::string_view text);
// Flushes stdout; on failure reports it and gives false.
bool FinishOutput(std::string_view command);

}  // namespace huevane::cli
