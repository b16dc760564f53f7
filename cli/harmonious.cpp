// huevane-cli harmonious: the twelve harmonious colours of the editor's strip.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/usagetext.h"
#include "model/harmonious.h"

#include <array>
#include <vector>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "harmonious";
constexpr std::string_view kUsage =
    "usage: huevane-cli harmonious [--labels] [--to FORMAT] [--no-hash] TEXT\n"
    "  The twelve harmonious colours of the colour TEXT, one a line, in the order of\n"
    "  the editor's strip (the manual's cells 1 to 12):\n";
constexpr std::string_view kLabelsUsage = "  --labels starts each line with the cell's number and name and a TAB.\n";

// The cells' names, as the manual calls them.
constexpr std::array<std::string_view, kHarmoniousCount> kCellNames = {
    "dark shade",   "shade",   "colour",        "tint",      "light tint", "grey",
    "dark inverse", "inverse", "light inverse", "dark swap", "swap",       "light swap"};

// "1 dark shade" ... "12 light swap".
std::vector<std::string> CellLabels() {
  // Numbering starts at 1, giving labels from "1 dark shade" to "12 light swap".
  std::vector<std::string> labels;
  for (std::size_t i = 0; i < kCellNames.size(); ++i) {
    labels.push_back(std::to_string(i + 1) + " " + std::string(kCellNames[i]));
  }
  return labels;
}

std::string Usage() {
  std::vector<std::string> cells = CellLabels();
  // Every cell but the last gets a comma and the last gets a period, so the wrapped list reads as
  // one sentence indented by three spaces.
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) cells[i] += ',';
  cells.back() += '.';
  return WithFormats(std::string(kUsage) + WrapWords("   ", "   ", cells) + std::string(kLabelsUsage));
}

}  // namespace

int RunHarmonious(const Args &args) {
  int status = kExitOk;
  // The usage is built on every run because it is needed both for errors and for ReadOneColor.
  const std::string usage = Usage();
  const std::optional<CommandLine> line = ReadCommandLine(args, {kLabelsOption}, kCommand, usage, status);
  if (!line) return status;
  const std::optional<TColor> color = ReadOneColor(line->args, kCommand, usage, status);
  if (!color) return status;
  // Labels pair by index with the colours from HarmoniousColors. Without `--labels`, the empty
  // vector leaves the lines unlabelled.
  const std::vector<std::string> labels =
      line->args.Has(kLabelsOption.name) ? CellLabels() : std::vector<std::string>();
  return PrintColors(kCommand, HarmoniousColors(*color), line->output, labels);
}

}  // namespace huevane::cli
