// huevane-cli mix: the colour the editor's sliders give at whole positions.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/usagetext.h"
#include "model/sliders.h"

#include <charconv>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "mix";
// WithFormats adds the FORMAT paragraph after this text before it is shown.
constexpr std::string_view kUsage =
    "usage: huevane-cli mix --mode rgb|hsv|hsl A B C [--to FORMAT] [--no-hash]\n"
    "  The colour the editor's three sliders mix at the whole positions A, B, C:\n"
    "  rgb 0..255 each; hsv and hsl hue 0..360, saturation and value/lightness 0..100.\n";

// Exact, case-sensitive match, so "RGB" is unknown and RunMix reports a usage error.
std::optional<TMixingMode> ParseMode(std::string_view name) {
  if (name == "rgb") return mmRGB;
  if (name == "hsv") return mmHSV;
  if (name == "hsl") return mmHSL;
  return std::nullopt;
}

// A whole number: optional sign and decimal digits.
std::optional<long> ParseWholeNumber(std::string_view text) {
  // from_chars accepts a leading '-' but not '+', so one '+' is dropped here: "+5" gives 5, "++5"
  // fails in from_chars, and "+" alone leaves empty text.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing text such as "12a" or "1.5", and a number too large for long
  // makes ec result_out_of_range.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int RunMix(const Args &args) {
  int status = kExitOk;
  const std::string usage = WithFormats(kUsage);
  // Only --mode takes a value; when no line comes back, `status` is returned as ReadCommandLine
  // left it.
  const std::optional<CommandLine> line = ReadCommandLine(args, {{"--mode", true}}, kCommand, usage, status);
  if (!line) return status;
  const std::string *modeName = line->args.Find("--mode");
  if (modeName == nullptr) return UsageError(kCommand, "--mode is needed", usage);
  const std::optional<TMixingMode> mode = ParseMode(*modeName);
  if (!mode) return UsageError(kCommand, "unknown mode " + QuoteForMessage(*modeName), usage);
  if (line->args.operands.size() != 3) {
    return UsageError(kCommand, "three slider positions are needed", usage);
  }

  const TSliderTriple maxima = SliderMaxima(*mode);
  int positions[3];
  for (int i = 0; i < 3; ++i) {
    const std::string &text = line->args.operands[i];
    const std::optional<long> value = ParseWholeNumber(text);
    // The range is checked on the long before narrowing at the cast below, so that cast never
    // truncates; "-3" parses but fails the first test.
    if (!value || *value < 0 || *value > maxima[i]) {
      ReportError(kCommand, "slider position " + QuoteForMessage(text) + " is not a whole number 0.." +
                                std::to_string(maxima[i]));
      // A bad position exits as unreadable, and no usage text is printed with it.
      return kExitUnreadable;
    }
    positions[i] = int(*value);
  }
  const TColor color = MixSliderColor(*mode, positions[0], positions[1], positions[2]);
  // A span of the one mixed colour.
  return PrintColors(kCommand, {&color, 1}, line->output);
}

}  // namespace huevane::cli
