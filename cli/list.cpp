// huevane-cli list FILE: prints a colour list file or GIMP palette as the list view
// labels its entries, and converts it with the program's own writers.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/streams.h"
#include "cli/usagetext.h"

#include "model/colorlistformat.h"
#include "model/paletteformats.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "list";
constexpr std::string_view kUsageHead = "usage: huevane-cli list FILE [--to FORMAT] [--no-hash]";
// The length of the fixed prefix, so wrapped synopsis lines line up under "FILE".
constexpr std::size_t kUsageIndent = std::string_view("usage: huevane-cli list ").size();
constexpr std::string_view kUsageBody =
    "  Prints the colour list file or GIMP palette FILE (told apart by content) one\n"
    "  entry a line: the colour, then a blank and its comment; with --to all, every\n"
    "  notation and the comment (empty when there is none) as TAB-separated fields.\n"
    "  The options below write the list to OUT as well.\n"
    "  FILE - is standard input; OUT - is standard output, which then holds only\n"
    "  that. Name a file called - as ./-.\n";

// The colours in file order, plus the comments that GetComment looks up by colour.
struct TList {
  TColorList colors;
  TComments comments;
};

// A way to write the whole list: an option naming where to, and what it writes.
// `name` names the list inside the file where a format has room for it.
struct TListWriter {
  OptionSpec option;
  std::string_view help;
  // Every writer shares this signature so kWriters can hold them all. Writers ignore the
  // parameters they leave unnamed.
  std::string (*render)(const TList &list, const OutputOptions &output, std::string_view name);
};

std::string AsText(const TList &list, const OutputOptions &, std::string_view) {
  return ColorListText(list.colors, list.comments);
}

std::string AsHtml(const TList &list, const OutputOptions &output, std::string_view) {
  // This is the only writer that uses the output options: each colour is written in the chosen
  // `--to` form.
  return ColorListHtml(list.colors, list.comments,
                       [&output](TColor color) { return FormatForOutput(color, output.format, output.showHash); });
}

std::string AsGimpPalette(const TList &list, const OutputOptions &, std::string_view name) {
  return GimpPaletteText(list.colors, list.comments, name);
}

std::string AsCssProperties(const TList &list, const OutputOptions &, std::string_view) {
  return CssPropertiesText(list.colors, list.comments);
}

std::string AsJson(const TList &list, const OutputOptions &, std::string_view) {
  return JsonPaletteText(list.colors, list.comments);
}

// Each entry supplies one `OUT` option. The order of this table sets both the order of the usage
// lines and the order in which the files are written.
constexpr TListWriter kWriters[] = {
    {{"--text", true}, "writes a colour list text file, as the picker saves it", AsText},
    {{"--html", true}, "writes an HTML page, as the picker exports it", AsHtml},
    {{"--gpl", true}, "writes a GIMP palette (GIMP, Inkscape, Krita), named after OUT", AsGimpPalette},
    {{"--css", true}, "writes CSS custom properties, named after the comments", AsCssProperties},
    {{"--json", true}, "writes a JSON array of hex, rgb and comment", AsJson},
};

struct TWrite {
  const TListWriter *writer;
  std::string target;
};

// What a written list is called: the file's name without its last extension; on
// standard output, the name of the file read (nothing when that is standard input).
std::string ListName(const std::string &target, const std::string &file) {
  // Example: with target "out/colours.tar.gpl", the name is "colours.tar". With target "-" and
  // file "my.txt", it is "my". When both are "-", the name is empty.
  const std::string &named = target == kStandardStream ? file : target;
  if (named == kStandardStream) return {};
  // Converting through QFile's name encoding keeps non-ASCII file names as the file system gives
  // them.
  return QFile::encodeName(QFileInfo(QFile::decodeName(named.c_str())).completeBaseName()).toStdString();
}

// Prints the entries as the list view labels them; false when stdout failed.
bool PrintEntries(const TList &list, const OutputOptions &output) {
  const bool allFormats = output.format == kAllFormats;
  // Control characters are guarded only when stdout is a terminal. With `--to all`, a TAB is the
  // field separator, so a TAB inside a comment must not add a field.
  const TextShown shown{.forTerminal = ::isatty(STDOUT_FILENO) == 1, .noTabs = allFormats};
  std::string out;
  bool written = true;
  for (TColor color : list.colors) {
    AppendForOutput(out, color, output.format, output.showHash);
    const std::string &comment = list.comments.GetComment(color);
    // A blank goes before a comment only when there is one. With `--to all`, the comment field is
    // always present, even when empty.
    if (allFormats || !comment.empty()) out += allFormats ? '\t' : ' ';
    AppendUserText(out, comment, shown);
    out += '\n';
    // Output is written out in pieces of at least 64 KiB, so a long list is not held in memory all
    // at once.
    if (out.size() >= 1 << 16) {
      written &= WriteOut(out);
      out.clear();
    }
  }
  written &= WriteOut(out);
  // FinishOutput is evaluated first, so its flush check and any error report happen even when an
  // earlier write failed.
  return FinishOutput(kCommand) && written;
}

// Option names are padded to 12 columns, with at least one space. For example, "--gpl OUT" (9
// characters) gets 3 spaces before its help.
std::string Usage() {
  std::vector<std::string> synopsis;
  std::string options;
  for (const TListWriter &writer : kWriters) {
    const std::string option = std::string(writer.option.name) + " OUT";
    synopsis.push_back("[" + option + "]");
    options +=
        "  " + option + std::string(option.size() < 12 ? 12 - option.size() : 1, ' ') + std::string(writer.help) + "\n";
  }
  const std::string head = WrapWords(std::string(kUsageHead) + " ", std::string(kUsageIndent, ' '), synopsis);
  return WithFormats(head + std::string(kUsageBody) + options);
}

}  // namespace

int RunList(const Args &args) {
  int status = kExitOk;
  std::vector<OptionSpec> options;
  for (const TListWriter &writer : kWriters) options.push_back(writer.option);
  const std::string usage = Usage();
  const std::optional<CommandLine> line = ReadCommandLine(args, options, kCommand, usage, status);
  if (!line) return status;
  if (line->args.operands.size() != 1) return UsageError(kCommand, "one FILE is needed", usage);
  const std::string &file = line->args.operands.front();

  std::vector<TWrite> writes;
  // The `==` comparison adds 1 for each writer whose OUT is "-".
  int toStandardOutput = 0;
  for (const TListWriter &writer : kWriters) {
    // Find gives the last occurrence, so "--text a --text b" writes only b.
    if (const std::string *target = line->args.Find(writer.option.name)) {
      writes.push_back({&writer, *target});
      toStandardOutput += *target == kStandardStream;
    }
  }
  // Two writers cannot share stdout, since their outputs would run together.
  if (toStandardOutput > 1) return UsageError(kCommand, "only one OUT can be -", usage);

  const std::optional<std::string> bytes = ReadWhole(kCommand, file);
  if (!bytes) return kExitUnreadable;
  TList list;
  // The format is chosen by content, not by file extension.
  const TColorListParse parse = IsGimpPalette(*bytes) ? ParseGimpPalette(*bytes, list.colors, list.comments)
                                                      : ParseColorListText(*bytes, list.colors, list.comments);

  // Entries are printed only when no writer targets stdout, so a "-" OUT leaves stdout holding
  // just that one written list.
  bool ok = toStandardOutput > 0 || PrintEntries(list, line->output);
  // The parse check comes after printing, so entries before the bad line have already been shown.
  if (!parse.Ok()) {
    // What came before the bad line is printed, but no file is written from half a list.
    ReportError(kCommand, (file == kStandardStream ? std::string("standard input") : ShownName(file)) +
                              " is not a correct colour list file (line " + std::to_string(parse.badLine) + ")");
    return kExitUnreadable;
  }
  // Every write is attempted even after one fails; `ok` collects the failures into status 1.
  for (const TWrite &write : writes) {
    ok &= WriteWhole(kCommand, write.target, write.writer->render(list, line->output, ListName(write.target, file)));
  }
  return ok ? kExitOk : kExitUnreadable;
}

}  // namespace huevane::cli
