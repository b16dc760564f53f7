// huevane-cli convert: typed colour texts to a notation.

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/usagetext.h"
#include "model/notations.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace huevane::cli {

namespace {

constexpr std::string_view kCommand = "convert";
constexpr std::string_view kUsage =
    "usage: huevane-cli convert [--to FORMAT] [--no-hash] [TEXT ...]\n"
    "  Reads each TEXT as text typed into the current-value box (six hex digits,\n"
    "  optionally after # and/or 0x, three whole numbers 0..255, the program's own\n"
    "  HSB/HSV, HSL, CMYK and RGB [0,1] texts, or a CSS colour: #rgb, rgb(), hsl(),\n"
    "  oklch() or a name) and writes it in FORMAT, one line each. Without TEXT, reads\n"
    "  standard input line by line.\n";

// A line longer than this cannot be a colour anyone typed; it is reported
// without being held in memory.
constexpr std::size_t kLongestLine = 64 * 1024;
// The size of each read from standard input, and also the amount of converted output held before
// it is written.
constexpr std::size_t kChunk = 256 * 1024;

// Converts lines one at a time, numbers them, and gathers the converted output in `FOut` until it
// reaches kChunk. The extra room reserved beyond kChunk holds the line that pushes the buffer past
// that threshold.
class LineConverter {
public:
  explicit LineConverter(OutputOptions options) : FOptions(options) { FOut.reserve(kChunk + 4096); }

  // Converts one line (without its newline); false when it was unreadable.
  bool Convert(std::string_view line, bool tooLong) {
    // The count starts at 1 and includes unreadable and too-long lines, so the numbers in messages
    // match input lines.
    ++FLineNumber;
    // A line known to be too long is never parsed.
    const std::optional<TColor> color = tooLong ? std::nullopt : ParseTypedColor(line, UserDecimalSeparator());
    if (!color) {
      // A trailing CR from CRLF input is dropped only from the message text; the parser was given
      // the line with its CR.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ReportError(kCommand,
                  "line " + std::to_string(FLineNumber) + ": " +
                      (tooLong ? std::string("line too long") : "cannot read a colour from " + QuoteForMessage(line)));
      return false;
    }
    AppendForOutput(FOut, *color, FOptions.format, FOptions.showHash);
    FOut += '\n';
    // Flush's result is ignored here; a failed write is caught later through FinishOutput's ferror
    // check.
    if (FOut.size() >= kChunk) Flush();
    return true;
  }

  bool Flush() {
    const bool ok = WriteOut(FOut);
    FOut.clear();
    return ok;
  }

private:
  OutputOptions FOptions;
  std::string FOut;
  std::size_t FLineNumber = 0;
};

// Reads standard input in large chunks and converts it line by line; only a
// line that crosses a chunk boundary is copied.
int ConvertStandardInput(OutputOptions options) {
  LineConverter converter(options);
  std::string buffer(kChunk, '\0');
  std::string pending;  // the start of a line split across chunks
  bool pendingTooLong = false;
  bool allRead = true;
  for (;;) {
    // Reads the raw descriptor in kChunk pieces, bypassing stdio buffering for input.
    const ssize_t n = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0) {
      // A read interrupted by a signal is retried rather than treated as an error.
      if (errno == EINTR) continue;
      ReportError(kCommand, std::string("cannot read standard input: ") + std::strerror(errno));
      // Lines already converted are written out before the read error ends the command.
      converter.Flush();
      return kExitUnreadable;
    }
    if (n == 0) break;
    std::string_view chunk(buffer.data(), std::size_t(n));
    while (!chunk.empty()) {
      const std::size_t newline = chunk.find('\n');
      const std::string_view piece = chunk.substr(0, newline);
      // There is no newline left in this chunk, so the rest is the start of a line that continues
      // in the next read.
      if (newline == std::string_view::npos) {
        // Keep the unfinished line for the next chunk, up to the limit.
        if (!pendingTooLong && pending.size() + piece.size() <= kLongestLine) {
          pending.append(piece);
        } else {
          pendingTooLong = true;
          pending.clear();
        }
        break;
      }
      // The whole line lies inside this chunk, so it is converted in place without copying.
      if (pending.empty() && !pendingTooLong) {
        allRead &= converter.Convert(piece, piece.size() > kLongestLine);
      } else {
        // The length check counts the carried part and this piece together. For example, 60 KiB
        // carried over plus a 10 KiB piece is over the 64 KiB limit, so the line is reported as
        // too long.
        const bool tooLong = pendingTooLong || pending.size() + piece.size() > kLongestLine;
        if (!tooLong) pending.append(piece);
        allRead &= converter.Convert(pending, tooLong);
        pending.clear();
        pendingTooLong = false;
      }
      // `newline + 1` also skips the newline itself.
      chunk.remove_prefix(newline + 1);
    }
  }
  // A last line without a trailing newline is still converted. Input that ends with "\n" leaves
  // nothing pending, so no empty line is added.
  if (!pending.empty() || pendingTooLong) allRead &= converter.Convert(pending, pendingTooLong);
  converter.Flush();
  // An output failure and an unreadable line both give status 1.
  if (!FinishOutput(kCommand)) return kExitUnreadable;
  return allRead ? kExitOk : kExitUnreadable;
}

}  // namespace

int RunConvert(const Args &args) {
  int status = kExitOk;
  const std::optional<CommandLine> line = ReadCommandLine(args, {}, kCommand, WithFormats(kUsage), status);
  if (!line) return status;

  // With no TEXT operands, lines are read from standard input instead.
  if (line->args.operands.empty()) return ConvertStandardInput(line->output);

  bool allRead = true;
  std::vector<TColor> colors;
  // Every operand is tried. Unreadable ones are reported and skipped, readable ones are still
  // printed, and the status becomes 1.
  for (const std::string &text : line->args.operands) {
    if (const std::optional<TColor> color = ReadColor(kCommand, text)) {
      colors.push_back(*color);
    } else {
      allRead = false;
    }
  }
  status = PrintColors(kCommand, colors, line->output);
  if (status != kExitOk) return status;
  return allRead ? kExitOk : kExitUnreadable;
}

}  // namespace huevane::cli
