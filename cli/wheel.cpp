// huevane-cli wheel: the segment colours of the RGB or RYB colour wheel.

#include "cli/arguments.h"
#include "cli/commands.h"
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
  int status = kExitOk;
  const std::optional<CommandLine> line =
      ReadCommandLine(args, {{"--kind", true}, {"--count", true}}, kCommand, kUsage, status);
  if (!line) return status;
  const std::string *kindName = line->args.Find("--kind");
  if (kindName == nullptr) return UsageError(kCommand, "--kind is required", kUsage);
  const std::optional<TWheelKind> kind = ParseKind(*kindName);
  if (!kind) return UsageError(kCommand, "unknown kind '" + *kindName + "'", kUsage);
  int count = 18;
  if (const std::string *countText = line->args.Find("--count")) {
    const std::optional<int> c = ParseCount(*countText);
    if (!c) return UsageError(kCommand, "the count must be 6, 18, 36 or 54", kUsage);
    count = *c;
  }
  const std::optional<TColor> color = ReadOneColor(line->args, kCommand, kUsage, status);
  if (!color) return status;
  const TColorBytes bytes = ColorToBytes(*color);
  if (IsNeutralColor(bytes)) {
    std::fprintf(stderr, "%.*s\n", int(kWheelRefusalText.size()), kWheelRefusalText.data());
    return kExitUnreadable;
  }
  return PrintColors(kCommand, WheelSegmentColors(bytes, count, *kind), line->output);
}

}  // namespace huevane::cli
