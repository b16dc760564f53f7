// huevane-cli wheel: the segment colours of the RGB or RYB colour wheel.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/usagetext.h"
#include "model/wheel.h"

#include <vector>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "wheel";
constexpr std::string_view kUsage =
    "usage: huevane-cli wheel [--kind rgb|ryb] [--count 6|18|36|54] [--labels]\n"
    "                         [--to FORMAT] [--no-hash] TEXT\n"
    "  The colours of the wheel's segments 1 to N around the colour TEXT, one a line,\n"
    "  from the top counterclockwise: 1 is the Selected Colour, N/2 + 1 the\n"
    "  Complementary, N/3 + 1 and 2N/3 + 1 the Triad. The wheel is rgb unless --kind\n"
    "  says ryb; N is 18 unless --count says otherwise.\n"
    "  --labels starts each line with the segment's number, its name if it has one,\n"
    "  and a TAB.\n";

// N when --count is not given.
constexpr int kDefaultCount = 18;

// Exact, case-sensitive names, as with the other commands.
std::optional<TWheelKind> ParseKind(std::string_view name) {
  if (name == "rgb") return wkRGB;
  if (name == "ryb") return wkRYB;
  return std::nullopt;
}

// The text is compared with the decimal form of each count, so "018" or "+18" is rejected.
std::optional<int> ParseCount(std::string_view text) {
  for (int count : {6, 18, 36, 54}) {
    if (text == std::to_string(count)) return count;
  }
  return std::nullopt;
}

// "1 Selected Colour", "2", ... with the names the wheel window draws beside its
// segments.
std::vector<std::string> SegmentLabels(int count) {
  std::vector<std::string> labels;
  // Integer division; all four allowed counts divide by 6, so no segment gets two names. For 18: 1
  // Selected Colour, 10 Complementary, 7 and 13 Triad; for 6: 4 Complementary, 3 and 5 Triad.
  for (int i = 1; i <= count; ++i) {
    std::string label = std::to_string(i);
    if (i == 1) {
      label += " Selected Colour";
    } else if (i == count / 2 + 1) {
      label += " Complementary";
    } else if (i == count / 3 + 1 || i == 2 * count / 3 + 1) {
      label += " Triad";
    }
    labels.push_back(std::move(label));
  }
  return labels;
}

}  // namespace

int RunWheel(const Args &args) {
  int status = kExitOk;
  const std::string usage = WithFormats(kUsage);
  const std::optional<CommandLine> line =
      ReadCommandLine(args, {{"--kind", true}, {"--count", true}, kLabelsOption}, kCommand, usage, status);
  if (!line) return status;
  TWheelKind kind = wkRGB;
  if (const std::string *kindName = line->args.Find("--kind")) {
    const std::optional<TWheelKind> k = ParseKind(*kindName);
    if (!k) return UsageError(kCommand, "unknown kind " + QuoteForMessage(*kindName), usage);
    kind = *k;
  }
  int count = kDefaultCount;
  if (const std::string *countText = line->args.Find("--count")) {
    const std::optional<int> c = ParseCount(*countText);
    if (!c) return UsageError(kCommand, "the count must be 6, 18, 36 or 54, not " + QuoteForMessage(*countText), usage);
    count = *c;
  }
  // Reads the TEXT operand as a colour; on failure `status` carries the exit code.
  const std::optional<TColor> color = ReadOneColor(line->args, kCommand, usage, status);
  if (!color) return status;
  const TColorBytes bytes = ColorToBytes(*color);
  // A neutral colour has no hue to turn around the wheel, so it exits as unreadable without the
  // usage text; the message quotes the operand as typed.
  if (IsNeutralColor(bytes)) {
    ReportError(kCommand, "no colour wheel for " + QuoteForMessage(line->args.operands.front()) +
                              ": black, white and neutral greys contain no colour");
    return kExitUnreadable;
  }
  // Without --labels the list stays empty, so lines are printed with no label.
  const std::vector<std::string> labels =
      line->args.Has(kLabelsOption.name) ? SegmentLabels(count) : std::vector<std::string>();
  // WheelSegmentColors yields `count` colours, starting with segment 1.
  return PrintColors(kCommand, WheelSegmentColors(bytes, count, kind), line->output, labels);
}

}  // namespace huevane::cli
