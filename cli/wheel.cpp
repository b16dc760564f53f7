// huevane-cli wheel: the segment colours of the RGB or RYB colour wheel.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "model/notations.h"
#include "model/wheel.h"

#include <cstdio>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "wheel";
constexpr std::string_view kUsage =
    "usage: huevane-cli wheel --kind rgb|ryb [--count 6|18|36|54] [--to FORMAT] [--no-hash] TEXT\n"
    "  The colours of the wheel's segments 1..N around the colour TEXT, one a line,\n"
    "  from the top counterclockwise (N defaults to 18).\n";

std::optional<TWheelKind> ParseKind(std::string_view name) {
  if (name == "rgb") return wkRGB;
  if (name == "ryb") return wkRYB;
  return std::nullopt;
}

std::optional<int> ParseCount(std::string_view text) {
  for (int count : {6, 18, 36, 54}) {
    if (text == std::to_string(count)) return count;
  }
  return std::nullopt;
}

}  // namespace

int RunWheel(const Args &args) {
  std::string error;
  const std::optional<ParsedArgs> parsed =
      ParseArgs(args, {{"--kind", true}, {"--count", true}, kToOption, kNoHashOption}, error);
  if (!parsed) return UsageError(kCommand, error, kUsage);
  if (parsed->help) return PrintUsage(kUsage);
  const std::optional<OutputOptions> options = ReadOutputOptions(*parsed, error);
  if (!options) return UsageError(kCommand, error, kUsage);
  const std::string *kindName = parsed->Find("--kind");
  if (kindName == nullptr) return UsageError(kCommand, "--kind is required", kUsage);
  const std::optional<TWheelKind> kind = ParseKind(*kindName);
  if (!kind) return UsageError(kCommand, "unknown kind '" + *kindName + "'", kUsage);
  int count = 18;
  if (const std::string *countText = parsed->Find("--count")) {
    const std::optional<int> c = ParseCount(*countText);
    if (!c) return UsageError(kCommand, "the count must be 6, 18, 36 or 54", kUsage);
    count = *c;
  }
  if (parsed->operands.size() != 1) return UsageError(kCommand, "one colour TEXT is needed", kUsage);

  const std::string &text = parsed->operands.front();
  const std::optional<TColor> color = ParseTypedColor(text);
  if (!color) {
    ReportError(kCommand, "cannot read a colour from " + QuoteForMessage(text));
    return kExitUnreadable;
  }
  const TColorBytes bytes = ColorToBytes(*color);
  if (IsNeutralColor(bytes)) {
    std::fprintf(stderr, "%.*s\n", int(kWheelRefusalText.size()), kWheelRefusalText.data());
    return kExitUnreadable;
  }
  std::string out;
  for (TColor segment : WheelSegmentColors(bytes, count, *kind)) {
    AppendForOutput(out, segment, options->format, options->showHash);
    out += '\n';
  }
  WriteOut(out);
  return FinishOutput(kCommand) ? kExitOk : kExitUnreadable;
}

}  // namespace huevane::cli
