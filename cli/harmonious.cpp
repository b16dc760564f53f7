// huevane-cli harmonious: the twelve harmonious colours of the editor's strip.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "model/harmonious.h"
#include "model/notations.h"

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "harmonious";
constexpr std::string_view kUsage =
    "usage: huevane-cli harmonious [--to FORMAT] [--no-hash] TEXT\n"
    "  The twelve harmonious colours of the colour TEXT, cells 0 to 11, one a line:\n"
    "  two shades, the colour, two tints, its grey, three inverses and three\n"
    "  colours with two channels exchanged.\n";

}  // namespace

int RunHarmonious(const Args &args) {
  std::string error;
  const std::optional<ParsedArgs> parsed = ParseArgs(args, {kToOption, kNoHashOption}, error);
  if (!parsed) return UsageError(kCommand, error, kUsage);
  if (parsed->help) return PrintUsage(kUsage);
  const std::optional<OutputOptions> options = ReadOutputOptions(*parsed, error);
  if (!options) return UsageError(kCommand, error, kUsage);
  if (parsed->operands.size() != 1) return UsageError(kCommand, "one colour TEXT is needed", kUsage);

  const std::string &text = parsed->operands.front();
  const std::optional<TColor> color = ParseTypedColor(text);
  if (!color) {
    ReportError(kCommand, "cannot read a colour from " + QuoteForMessage(text));
    return kExitUnreadable;
  }
  std::string out;
  for (TColor cell : HarmoniousColors(*color)) {
    AppendForOutput(out, cell, options->format, options->showHash);
    out += '\n';
  }
  WriteOut(out);
  return FinishOutput(kCommand) ? kExitOk : kExitUnreadable;
}

}  // namespace huevane::cli
