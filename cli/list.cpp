// huevane-cli list FILE: prints a colour list file as the list view labels its
// entries, and converts it with --text / --html using the program's own writers.

#include "cli/commands.h"
#include "cli/output.h"

#include "storage/colorlistfile.h"

#include <QFile>

#include <cstdio>
#include <optional>
#include <string>

namespace huevane::cli {

namespace {

constexpr const char *kUsage =
    "usage: huevane-cli list FILE [--to FORMAT] [--no-hash] [--text OUT] [--html OUT]\n";

struct ListOptions {
  std::string file;
  int format = 0;
  bool showHash = true;
  std::optional<std::string> textOut;
  std::optional<std::string> htmlOut;
};

int UsageError(const std::string &message) {
  std::fprintf(stderr, "huevane-cli list: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Returns the exit status of a usage error, or nothing when the options are good.
std::optional<int> ParseOptions(const Args &args, ListOptions &options) {
  bool haveFile = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    const bool takesValue = arg == "--to" || arg == "--text" || arg == "--html";
    if (takesValue && i + 1 >= args.size()) return UsageError(arg + " needs a value");
    if (arg == "--to") {
      const auto format = ParseFormatName(args[++i]);
      if (!format) return UsageError("unknown FORMAT '" + args[i] + "'");
      options.format = *format;
    } else if (arg == "--text") {
      options.textOut = args[++i];
    } else if (arg == "--html") {
      options.htmlOut = args[++i];
    } else if (arg == "--no-hash") {
      options.showHash = false;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option '" + arg + "'");
    } else if (haveFile) {
      return UsageError("only one FILE");
    } else {
      options.file = arg;
      haveFile = true;
    }
  }
  if (!haveFile) return UsageError("FILE missing");
  return std::nullopt;
}

void PrintEntries(const TColorList &list, const TComments &comments, const ListOptions &options) {
  std::string out;
  for (TColor color : list) {
    out += FormatForOutput(color, options.format, options.showHash);
    if (const std::string &comment = comments.GetComment(color); !comment.empty()) {
      out += ' ';
      out += comment;
    }
    out += '\n';
    if (out.size() >= 1 << 16) {
      std::fwrite(out.data(), 1, out.size(), stdout);
      out.clear();
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

int RunList(const Args &args) {
  ListOptions options;
  if (const auto usage = ParseOptions(args, options)) return *usage;

  const QString fileName = QFile::decodeName(options.file.c_str());
  TColorList list;
  TComments comments;
  const TColorListLoad load = LoadColorList(fileName, list, comments);
  if (load.status == TLoadStatus::NoFile) {
    std::fprintf(stderr, "huevane-cli: %s: no such file\n", options.file.c_str());
    return 1;
  }
  PrintEntries(list, comments, options);
  if (load.status == TLoadStatus::Failed) {
    std::fprintf(stderr, "%s\n", load.error.toLocal8Bit().constData());
    return 1;
  }

  const TColorFormatter formatColor = [&options](TColor color) {
    return FormatForOutput(color, options.format, options.showHash);
  };
  int status = 0;
  QString error;
  if (options.textOut &&
      !SaveColorListAsText(QFile::decodeName(options.textOut->c_str()), list, comments, &error)) {
    std::fprintf(stderr, "huevane-cli: %s\n", error.toLocal8Bit().constData());
    status = 1;
  }
  if (options.htmlOut && !SaveColorListAsHtml(QFile::decodeName(options.htmlOut->c_str()), list,
                                              comments, formatColor, &error)) {
    std::fprintf(stderr, "huevane-cli: %s\n", error.toLocal8Bit().constData());
    status = 1;
  }
  return status;
}

}  // namespace huevane::cli
