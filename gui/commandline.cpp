/*
 * Answers --help and --version by writing fixed texts to standard output, and separates the
 * picker's own switches from every other argument. The texts are single string literals joined at
 * compile time with the build-info macros. AnswerHelpOrVersion needs no display. UnknownArguments
 * works on what remains after Qt has taken its own options.
 */
#include "gui/commandline.h"

#include "gui/buildinfo.h"

#include <cstdio>

namespace huevane {

namespace {

// Every switch the picker itself reads (the settings location, the start mode).
const QStringList &KnownSwitches() {
  // UnknownArguments matches these exactly and case-sensitively, so -INI or --pick=1 count as
  // unknown.
  static const QStringList switches = {QStringLiteral("-ini"), QStringLiteral("/ini"), QStringLiteral("--pick"),
                                       QStringLiteral("--x11"), QStringLiteral("--wayland")};
  return switches;
}

}  // namespace

const char *PickerHelpText() {
  return "Usage: huevane [-ini | /ini] [--pick] [--x11 | --wayland] [QT-OPTION...]\n"
         "Show the colour under the mouse pointer anywhere on the screen in nine notations,\n"
         "with a magnified view of the pixels around it; a global hotkey (Alt+X) picks it\n"
         "into a colour editor and a colour list.\n"
         "\n"
         "Options:\n"
         "  -ini, /ini     keep the settings (huevane.ini) and read the start-up colour list\n"
         "                 (huevane.txt) next to the program file, for a portable copy\n"
         "      --pick     pick the colour under the pointer at once (a running picker picks)\n"
         "      --x11      use the X server even in a Wayland session\n"
         "      --wayland  pick from a still of the screen through the desktop portal\n"
         "      --help     display this help and exit\n"
         "      --version  output version information and exit\n"
         "\n"
         "Qt's own options (-display, -platform, -style, ...) are accepted as well.\n"
         "Only one picker runs per user and display: starting it again brings the running\n"
         "window to the front. Without a display it says so and exits with status 1.\n"
         "\n"
         "Home page: " HUEVANE_HOME_PAGE_URL "\n";
}

const char *PickerVersionText() {
  return "huevane (Huevane) " HUEVANE_FILE_VERSION
         "\n"
         "Copyright (C) 2026 The Huevane developers.\n"
         "License MIT: <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::optional<int> AnswerHelpOrVersion(const QStringList &arguments) {
  // The first of --help, -h or --version wins. A lone "--" ends the search, so nothing after it is
  // taken as a request.
  for (const QString &argument : arguments) {
    if (argument == QLatin1String("--")) break;
    if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
      std::fputs(PickerHelpText(), stdout);
      // The status is 1 when flushing or writing standard output failed (a closed pipe, for
      // example), and 0 otherwise. The same holds for the version below.
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    if (argument == QLatin1String("--version")) {
      std::fputs(PickerVersionText(), stdout);
      return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
  }
  return std::nullopt;
}

QStringList UnknownArguments(const QStringList &arguments) {
  // Keeps the unknown arguments in order, duplicates included. A leftover "--", --help or -h
  // counts as unknown too, and an empty input gives an empty list.
  QStringList unknown;
  for (const QString &argument : arguments) {
    if (!KnownSwitches().contains(argument)) unknown << argument;
  }
  return unknown;
}

}  // namespace huevane
