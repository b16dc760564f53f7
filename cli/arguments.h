#pragma once
// Reading a sub-command's arguments, reporting problems in a common form and
// writing the colours it gives.

#include "cli/commands.h"
#include "model/colormodel.h"

#include <optional>
#include <span>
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
std::optional<ParsedArgs> ParseArgs(const Args &args, const std::vector<OptionSpec> &specs, std::string &error);

// The --to FORMAT and --no-hash options every colour-printing command takes.
inline constexpr OptionSpec kToOption{"--to", true};
inline constexpr OptionSpec kNoHashOption{"--no-hash", false};
// --labels of the commands whose lines are named cells or segments.
inline constexpr OptionSpec kLabelsOption{"--labels", false};

struct OutputOptions {
  int format = 0;  // a notation index or kAllFormats
  bool showHash = true;
};
std::optional<OutputOptions> ReadOutputOptions(const ParsedArgs &args, std::string &error);

// The arguments of a colour-printing command.
struct CommandLine {
  ParsedArgs args;
  OutputOptions output;
};
// Parses them with the command's own `options` besides --to and --no-hash, answers
// --help and reports wrong usage. Gives nothing when the command is to end at once,
// with its exit status in `status`.
std::optional<CommandLine> ReadCommandLine(const Args &args, std::vector<OptionSpec> options, std::string_view command,
                                           std::string_view usage, int &status);

// The colour a TEXT operand gives, read as typed into the current-value box; one that
// cannot be read is reported.
std::optional<TColor> ReadColor(std::string_view command, std::string_view text);
// The colour of the one TEXT operand. Gives nothing, with the exit status in `status`,
// when there is not exactly one or it cannot be read.
std::optional<TColor> ReadOneColor(const ParsedArgs &args, std::string_view command, std::string_view usage,
                                   int &status);

// "huevane-cli: COMMAND: MESSAGE" on stderr, control characters shown as '?'.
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
// Writes the colours one a line in the chosen form and flushes; the exit status.
// With `labels`, each line starts with its label and a TAB.
int PrintColors(std::string_view command, std::span<const TColor> colors, const OutputOptions &output,
                std::span<const std::string> labels = {});

}  // namespace huevane::cli
