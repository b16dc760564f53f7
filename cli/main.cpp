/*
 * Program entry point: it picks a sub-command from the first argument and runs it with the
 * remaining words, turning its result into the exit status. Top-level "--help", "-h", "help" and
 * "--version" are answered here, and any other first word must exactly match a name in kCommands.
 * An exception escaping a command is reported under that command's name and gives status 1. A
 * missing or unknown command prints the full usage on stderr with status 2.
 */
#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/usagetext.h"
#include "storage/filesizesignal.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

using huevane::cli::Args;

// One row of the top-level help and dispatch table. `run` receives only the words after the
// command name.
struct Command {
  std::string_view name;
  std::string_view synopsis;  // after the name
  std::string_view description;
  int (*run)(const Args &);
};

// Table order is the order shown in the help. Lookup is a linear scan by exact name.
constexpr Command kCommands[] = {
    {"convert", "[--to FORMAT] [--no-hash] [TEXT ...]", "convert typed colours (stdin when no TEXT)",
     huevane::cli::RunConvert},
    {"mix", "--mode rgb|hsv|hsl A B C [--to FORMAT]", "the colour the editor's sliders give", huevane::cli::RunMix},
    {"harmonious", "[--labels] [--to FORMAT] TEXT", "the twelve harmonious colours", huevane::cli::RunHarmonious},
    {"wheel", "[--kind rgb|ryb] [--count 6|18|36|54] [--labels] [--to FORMAT] TEXT",
     "the colour wheel's segment colours", huevane::cli::RunWheel},
    {"list", "FILE|- [--to FORMAT] [--no-hash] [--text|html|gpl|css|json OUT|-]...",
     "print or convert a colour list or palette", huevane::cli::RunList},
    {"pick", "[--area 1|3|5] [--at X,Y] [--to FORMAT]", "the screen colour under the pointer", huevane::cli::RunPick},
    {"contrast", "[--json] A B", "WCAG contrast ratio, AA/AAA verdicts", huevane::cli::RunContrast},
};

constexpr std::string_view kUsageHead =
    "Usage: huevane-cli COMMAND [ARGS...]\n"
    "Huevane's colour model for scripts and terminals.\n"
    "\n"
    "Commands:\n";
constexpr std::string_view kUsageTail =
    "\n"
    "TEXT is a colour as typed into the picker: #C86432, c86432, 0xC86432, 200, 100, 50,\n"
    "the picker's own texts (20° 75% 78%, 20°, 60%, 49%, 0 50 75 22, 0.78, 0.39, 0.20)\n"
    "or CSS: #abc, rgb(200 100 50), hsl(20 60% 49%), oklch(62.8% 0.2577 29.23), tomato.\n"
    "FILE and OUT may be - for standard input and output.\n"
    "\n"
    "Options:\n"
    "  COMMAND --help    the usage of one command\n"
    "  --help            display this help and exit\n"
    "  --version         output version information and exit\n"
    "\n"
    "Exit status: 0 success, 1 some input could not be read, 2 wrong usage.\n";

// HUEVANE_VERSION must be a string literal macro supplied at build time; it is spliced into the
// text by literal concatenation.
constexpr const char *kVersion = "huevane-cli (Huevane) " HUEVANE_VERSION
                                 "\n"
                                 "Copyright (C) 2026 The Huevane developers.\n"
                                 "License MIT: <https://opensource.org/licenses/MIT>.\n"
                                 "This is free software: you are free to change and redistribute it.\n"
                                 "There is NO WARRANTY, to the extent permitted by law.\n";

// The commands with their descriptions in one column; a command line too long for
// it puts its description on the next line.
std::string Usage() {
  // Example: "  convert [--to FORMAT] [--no-hash] [TEXT ...]" is 46 characters, fits with at least
  // two spaces to spare, and is padded to column 51. The longer "wheel" line exceeds that, so its
  // description moves to the next line, indented 51 spaces.
  constexpr std::size_t kColumn = 51;
  std::string text(kUsageHead);
  for (const Command &c : kCommands) {
    std::string line = "  " + std::string(c.name) + " " + std::string(c.synopsis);
    line += line.size() + 2 <= kColumn ? std::string(kColumn - line.size(), ' ') : "\n" + std::string(kColumn, ' ');
    text += line + std::string(c.description) + "\n";
  }
  return text + "\n" + huevane::cli::FormatNamesHelp("", "") + std::string(kUsageTail);
}

// Unlike the sub-commands' UsageError, this one prints the whole program's usage after a blank
// line.
int UsageError(const std::string &message) {
  std::fprintf(stderr, "huevane-cli: %s\n\n%s", message.c_str(), Usage().c_str());
  return huevane::cli::kExitUsage;
}

}  // namespace

int main(int argc, char *argv[]) {
  huevane::IgnoreFileSizeSignal();
  // With no command at all, usage is reported before the locale is changed.
  if (argc < 2) return UsageError("no command given");
  // Set before any command runs, so every command reads and writes numbers under the user's
  // numeric locale.
  huevane::cli::UseUserNumericLocale();
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    huevane::cli::WriteOut(Usage());
    return huevane::cli::FinishOutput("help") ? huevane::cli::kExitOk : huevane::cli::kExitUnreadable;
  }
  if (command == "--version") {
    huevane::cli::WriteOut(kVersion);
    return huevane::cli::FinishOutput("version") ? huevane::cli::kExitOk : huevane::cli::kExitUnreadable;
  }
  for (const Command &c : kCommands) {
    if (c.name == command) {
      try {
        // argv[0] and the command word are left out, so a command sees only its own arguments.
        return c.run(Args(argv + 2, argv + argc));
      } catch (const std::exception &e) {
        huevane::cli::ReportError(command, e.what());
        return huevane::cli::kExitUnreadable;
      }
    }
  }
  return UsageError("unknown command " + huevane::cli::QuoteForMessage(command));
}
