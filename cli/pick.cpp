// huevane-cli pick: the screen colour under the pointer, or at a given point, read by
// the picker's own sampler.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/usagetext.h"
#include "platform/os.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "pick";
constexpr std::string_view kUsage =
    "usage: huevane-cli pick [--area 1|3|5] [--at X,Y] [--to FORMAT] [--no-hash]\n"
    "  The colour of the screen pixel under the pointer (or at X,Y in screen pixels),\n"
    "  or the mean of the 3 x 3 or 5 x 5 block around it; points off the display are\n"
    "  left out of the mean. A point whose block is wholly off the display is an error.\n";

// Unlike the slider parser, no '+' is dropped, so "+5" fails; a '-' is accepted, and values
// outside int32 fail as out of range.
std::optional<std::int32_t> ParseCoordinate(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int RunPick(const Args &args) {
  int status = kExitOk;
  const std::string usage = WithFormats(kUsage);
  const std::optional<CommandLine> line =
      ReadCommandLine(args, {{"--area", true}, {"--at", true}}, kCommand, usage, status);
  if (!line) return status;
  if (!line->args.operands.empty()) {
    return UsageError(kCommand, "unexpected argument " + QuoteForMessage(line->args.operands.front()), usage);
  }

  int area = 1;
  if (const std::string *text = line->args.Find("--area")) {
    // Exact text only, so "03" or " 3" fails; the area is the digit's value.
    if (*text == "1" || *text == "3" || *text == "5") {
      area = (*text)[0] - '0';
    } else {
      return UsageError(kCommand, "--area must be 1, 3 or 5, not " + QuoteForMessage(*text), usage);
    }
  }
  std::optional<QPoint> at;
  if (const std::string *text = line->args.Find("--at")) {
    const std::string_view value = *text;
    // Split at the first comma: with no comma y is missing, "10," leaves y empty, and "10,20,30"
    // hands "20,30" to y, which fails the end check.
    const std::size_t comma = value.find(',');
    const auto x = ParseCoordinate(value.substr(0, comma));
    const auto y = comma == std::string_view::npos ? std::nullopt : ParseCoordinate(value.substr(comma + 1));
    if (!x || !y) return UsageError(kCommand, "--at needs X,Y, not " + QuoteForMessage(*text), usage);
    at = QPoint(*x, *y);
  }

  QString problem;
  // On failure the sampler fills `problem` with the message reported below.
  const std::unique_ptr<TColorSampler> sampler = CreateColorSampler(&problem);
  if (!sampler) {
    ReportError(kCommand, problem.toStdString());
    return kExitUnreadable;
  }
  // --at takes precedence over the pointer's position.
  const QPoint point = at ? *at : sampler->CursorPos();
  const TColor color = sampler->SampleColor(point.x(), point.y(), area);
  // The sampler gives kUnreadableColor when the whole block lies off the display.
  if (color == kUnreadableColor) {
    ReportError(kCommand, std::to_string(point.x()) + "," + std::to_string(point.y()) + " is off the display");
    return kExitUnreadable;
  }
  return PrintColors(kCommand, {&color, 1}, line->output);
}

}  // namespace huevane::cli
