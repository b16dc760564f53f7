// huevane-cli list FILE: prints a colour list file or GIMP palette as the list view
// labels its entries, and converts it with --text, --html, --gpl, --css and --json
// using the program's own writers.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"

#include "storage/colorlistfile.h"

#include <QFile>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "list";
constexpr std::string_view kUsage =
    "usage: huevane-cli list FILE [--to FORMAT] [--no-hash] [--text OUT] [--html OUT]\n"
    "                        [--gpl OUT] [--css OUT] [--json OUT]\n"
    "  Prints the colour list file or GIMP palette FILE one entry a line (the colour,\n"
    "  then its comment); --text, --html, --gpl, --css and --json also write the list\n"
    "  as a text file, an HTML page, a GIMP palette, CSS custom properties or JSON.\n";

// Prints the entries as the list view labels them; false when stdout failed.
bool PrintEntries(const TColorList &list, const TComments &comments, const OutputOptions &output) {
  std::string out;
  bool written = true;
  for (TColor color : list) {
    AppendForOutput(out, color, output.format, output.showHash);
    if (const std::string &comment = comments.GetComment(color); !comment.empty()) {
      out += ' ';
      out += comment;
    }
    out += '\n';
    if (out.size() >= 1 << 16) {
      written &= WriteOut(out);
      out.clear();
    }
  }
  written &= WriteOut(out);
  return FinishOutput(kCommand) && written;
}

bool Report(const QString &error) {
  ReportError(kCommand, error.toLocal8Bit().toStdString());
  return false;
}

}  // namespace

int RunList(const Args &args) {
  int status = kExitOk;
  const std::optional<CommandLine> line =
      ReadCommandLine(args, {{"--text", true}, {"--html", true}, {"--gpl", true}, {"--css", true}, {"--json", true}},
                      kCommand, kUsage, status);
  if (!line) return status;
  if (line->args.operands.size() != 1) return UsageError(kCommand, "one FILE is needed", kUsage);
  const std::string &file = line->args.operands.front();
  const OutputOptions &output = line->output;

  TColorList list;
  TComments comments;
  const TColorListLoad load = LoadColorList(QFile::decodeName(file.c_str()), list, comments);
  if (load.status == TLoadStatus::NoFile) {
    ReportError(kCommand, QuoteForMessage(file) + ": no such file");
    return kExitUnreadable;
  }
  bool ok = PrintEntries(list, comments, output);
  if (load.status == TLoadStatus::Failed) {
    // The program's own message, as the picker shows it.
    std::fprintf(stderr, "%s\n", load.error.toLocal8Bit().constData());
    return kExitUnreadable;
  }

  const TColorFormatter formatColor = [&output](TColor color) {
    return FormatForOutput(color, output.format, output.showHash);
  };
  QString error;
  if (const std::string *textOut = line->args.Find("--text");
      textOut && !SaveColorListAsText(QFile::decodeName(textOut->c_str()), list, comments, &error)) {
    ok = Report(error);
  }
  if (const std::string *htmlOut = line->args.Find("--html");
      htmlOut && !SaveColorListAsHtml(QFile::decodeName(htmlOut->c_str()), list, comments,
                                      formatColor, &error)) {
    ok = Report(error);
  }
  using TSave = bool (*)(const QString &, const TColorList &, const TComments &, QString *);
  const std::pair<std::string_view, TSave> palettes[] = {{"--gpl", SaveColorListAsGimpPalette},
                                                         {"--css", SaveColorListAsCssProperties},
                                                         {"--json", SaveColorListAsJson}};
  for (const auto &[option, save] : palettes) {
    if (const std::string *out = line->args.Find(option);
        out && !save(QFile::decodeName(out->c_str()), list, comments, &error)) {
      ok = Report(error);
    }
  }
  return ok ? kExitOk : kExitUnreadable;
}

}  // namespace huevane::cli
