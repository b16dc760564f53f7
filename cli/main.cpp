#include "cli/commands.h"
#include "cli/output.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>

namespace {

constexpr const char *kUsage =
    "Usage: huevane-cli COMMAND [ARGS...]\n"
    "Huevane's colour model for scripts and terminals.\n"
    "\n"
    "Commands:\n"
    "  convert [--to FORMAT] [--no-hash] [TEXT ...]   convert typed colours (stdin when no TEXT)\n"
    "  mix --mode rgb|hsv|hsl A B C [--to FORMAT]       the colour the editor's sliders give\n"
    "  harmonious [--to FORMAT] TEXT                    the twelve harmonious colours\n"
    "  wheel --kind rgb|ryb [--count 6|18|36|54] [--to FORMAT] TEXT\n"
    "                                                   the colour wheel's segment colours\n"
    "  list FILE [--to FORMAT] [--no-hash] [--text OUT] [--html OUT] [--gpl OUT]\n"
    "       [--css OUT] [--json OUT]                    print or convert a colour list file\n"
    "                                                   or GIMP palette\n"
    "  pick [--area 1|3|5] [--at X,Y] [--to FORMAT]     the screen colour under the pointer\n"
    "  contrast A B                                     WCAG contrast ratio, AA/AAA verdicts\n"
    "\n"
    "FORMAT: html (default), rgb, rgb01, hex, hsv, hsl, hsl255, hsl240, cmyk,\n"
    "        css-rgb, css-hsl, oklch, all (the first nine, TAB-separated)\n"
    "\n"
    "TEXT is a colour as typed into the picker: #C86432, c86432, 0xC86432, 200, 100, 50,\n"
    "the picker's own texts (20° 75% 78%, 20°, 60%, 49%, 0 50 75 22, 0.78, 0.39, 0.20)\n"
    "or CSS: #abc, rgb(200 100 50), hsl(20 60% 49%), oklch(62.8% 0.2577 29.23), tomato.\n"
    "\n"
    "Options:\n"
    "  COMMAND --help    the usage of one command\n"
    "  --help            display this help and exit\n"
    "  --version         output version information and exit\n"
    "\n"
    "Exit status: 0 success, 1 some input could not be read, 2 wrong usage.\n";

constexpr const char *kVersion =
    "huevane-cli (Huevane) " HUEVANE_VERSION "\n"
    "Copyright (C) 2026 The Huevane developers.\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

struct Command {
  std::string_view name;
  int (*run)(const huevane::cli::Args &);
};

constexpr Command kCommands[] = {
    {"convert", huevane::cli::RunConvert}, {"mix", huevane::cli::RunMix},
    {"harmonious", huevane::cli::RunHarmonious}, {"wheel", huevane::cli::RunWheel},
    {"list", huevane::cli::RunList}, {"pick", huevane::cli::RunPick},
    {"contrast", huevane::cli::RunContrast},
};

}  // namespace

int main(int argc, char *argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "huevane-cli: no command given\n\n%s", kUsage);
    return huevane::cli::kExitUsage;
  }
  huevane::cli::UseUserNumericLocale();
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(kUsage, stdout);
    return huevane::cli::kExitOk;
  }
  if (command == "--version") {
    std::fputs(kVersion, stdout);
    return huevane::cli::kExitOk;
  }
  for (const Command &c : kCommands) {
    if (c.name == command) {
      try {
        return c.run(huevane::cli::Args(argv + 2, argv + argc));
      } catch (const std::exception &e) {
        std::fprintf(stderr, "huevane-cli: %s: %s\n", argv[1], e.what());
        return huevane::cli::kExitUnreadable;
      }
    }
  }
  std::fprintf(stderr, "huevane-cli: unknown command '%s'\n\n%s", argv[1], kUsage);
  return huevane::cli::kExitUsage;
}
