// huevane-cli harmonious: the twelve harmonious colours of the editor's strip.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "model/harmonious.h"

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
  int status = kExitOk;
  const std::optional<CommandLine> line = ReadCommandLine(args, {}, kCommand, kUsage, status);
  if (!line) return status;
  const std::optional<TColor> color = ReadOneColor(line->args, kCommand, kUsage, status);
  if (!color) return status;
  return PrintColors(kCommand, HarmoniousColors(*color), line->output);
}

}  // namespace huevane::cli
