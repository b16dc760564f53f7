/*
 * Turns a sub-command's words into options and operands, checks them against that command's option
 * list, and reads the `--to` and `--no-hash` settings that every colour-printing command shares. A
 * command usually calls ReadCommandLine, then ReadColor or ReadOneColor, then PrintColors.
 * ReadCommandLine parses, answers help and reads the output settings, and on failure sets the exit
 * status and gives nothing. Errors go to stderr through ReportError, with user text quoted by
 * QuoteForMessage. Output to stdout goes through WriteOut and ends with FinishOutput, whose flush
 * check decides whether the status is 0 or 1.
 */
#include "cli/arguments.h"

#include "cli/output.h"
#include "model/notations.h"

#include <cstdio>

namespace huevane::cli {

// The loop never stops early, so the last match wins: "--to hex --to rgb" gives "rgb". A flag is
// stored with an empty value, so a non-null pointer to an empty string still means the option was
// given.
const std::string *ParsedArgs::Find(std::string_view name) const {
  const std::string *value = nullptr;
  for (const auto &[option, v] : options) {
    if (option == name) value = &v;
  }
  return value;
}

// Words are handled in order, and an option that takes a separate value consumes the next word.
// The first unknown option or missing value stops parsing and leaves the message in `error`.
std::optional<ParsedArgs> ParseArgs(const Args &args, const std::vector<OptionSpec> &specs, std::string &error) {
  ParsedArgs parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &word = args[i];
    // A word is an operand once "--" has been seen, when it is shorter than two characters, or
    // when it lacks the "--" prefix. So "-", "-5" and "-x" are operands, and "-h" is the only
    // single-dash word treated specially. After "--", even "-h" and "--help" are operands.
    if (optionsEnded || word.size() < 2 || word.compare(0, 2, "--") != 0) {
      if (!optionsEnded && word == "-h") {
        parsed.help = true;
      } else {
        parsed.operands.push_back(word);
      }
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    if (word == "--help") {
      parsed.help = true;
      continue;
    }
    // With no '=' in the word, `equals` is npos and the name is the whole word.
    const std::size_t equals = word.find('=');
    const std::string_view name = std::string_view(word).substr(0, equals);
    const OptionSpec *option = nullptr;
    // Names must match exactly, so there is no abbreviation: "--t" is unknown. If a name appears
    // twice in `specs`, the later entry decides.
    for (const OptionSpec &known : specs) {
      if (known.name == name) option = &known;
    }
    if (option == nullptr) {
      error = "unknown option " + QuoteForMessage(name);
      return std::nullopt;
    }
    if (!option->takesValue) {
      // "--no-hash=1" is refused rather than having its value ignored.
      if (equals != std::string::npos) {
        error = "option " + QuoteForMessage(name) + " takes no value";
        return std::nullopt;
      }
      parsed.options.emplace_back(name, std::string());
    } else if (equals != std::string::npos) {
      // "--to=" gives an empty value here; whether that value is acceptable is left to the reader
      // of the option.
      parsed.options.emplace_back(name, word.substr(equals + 1));
    } else if (i + 1 < args.size()) {
      // The next word is taken as the value whatever it looks like, so in "--to --json" the value
      // is "--json". `++i` keeps that word from being read again.
      parsed.options.emplace_back(name, args[++i]);
    } else {
      error = "option " + QuoteForMessage(name) + " needs a value";
      return std::nullopt;
    }
  }
  return parsed;
}

// Without `--to`, `format` keeps its default of 0. `--no-hash` only turns `showHash` off; there is
// no option that turns it on.
std::optional<OutputOptions> ReadOutputOptions(const ParsedArgs &args, std::string &error) {
  OutputOptions options;
  if (const std::string *name = args.Find(kToOption.name)) {
    const std::optional<int> format = ParseFormatName(*name);
    if (!format) {
      error = "unknown FORMAT " + QuoteForMessage(*name);
      return std::nullopt;
    }
    options.format = *format;
  }
  options.showHash = !args.Has(kNoHashOption.name);
  return options;
}

// `options` is taken by value, so appending the shared options leaves the caller's list untouched.
// Parse errors are checked before help, so "--bogus --help" ends with status 2. Help is checked
// before `--to`, so "--to junk --help" still prints the usage.
std::optional<CommandLine> ReadCommandLine(const Args &args, std::vector<OptionSpec> options, std::string_view command,
                                           std::string_view usage, int &status) {
  options.push_back(kToOption);
  options.push_back(kNoHashOption);
  std::string error;
  std::optional<ParsedArgs> parsed = ParseArgs(args, options, error);
  if (!parsed) {
    status = UsageError(command, error, usage);
    return std::nullopt;
  }
  if (parsed->help) {
    status = PrintUsage(usage);
    return std::nullopt;
  }
  const std::optional<OutputOptions> output = ReadOutputOptions(*parsed, error);
  if (!output) {
    status = UsageError(command, error, usage);
    return std::nullopt;
  }
  return CommandLine{std::move(*parsed), *output};
}

std::optional<TColor> ReadColor(std::string_view command, std::string_view text) {
  // The text is read with the user's decimal separator, so a value such as 0,78 is read under a
  // locale that uses a comma.
  const std::optional<TColor> color = ParseTypedColor(text, UserDecimalSeparator());
  if (!color) ReportError(command, "cannot read a colour from " + QuoteForMessage(text));
  return color;
}

std::optional<TColor> ReadOneColor(const ParsedArgs &args, std::string_view command, std::string_view usage,
                                   int &status) {
  // Zero or two operands are a usage error (status 2). A single operand that cannot be read gives
  // status 1, and ReadColor has already reported it.
  if (args.operands.size() != 1) {
    status = UsageError(command, "one colour TEXT is needed", usage);
    return std::nullopt;
  }
  const std::optional<TColor> color = ReadColor(command, args.operands.front());
  if (!color) status = kExitUnreadable;
  return color;
}

void ReportError(std::string_view command, std::string_view message) {
  // Messages name files and quote other programs' texts: none may drive the terminal.
  std::string line = "huevane-cli: ";
  // The whole line is built first and written with one fwrite; the result of that write is not
  // checked.
  AppendUserText(line, command, {.forTerminal = true});
  line += ": ";
  AppendUserText(line, message, {.forTerminal = true});
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

int UsageError(std::string_view command, std::string_view message, std::string_view usage) {
  ReportError(command, message);
  // The usage follows the error on stderr, so stdout receives nothing when usage is wrong.
  std::fwrite(usage.data(), 1, usage.size(), stderr);
  return kExitUsage;
}

int PrintUsage(std::string_view usage) {
  WriteOut(usage);
  // Even help ends with status 1 when stdout cannot be flushed.
  return FinishOutput("help") ? kExitOk : kExitUnreadable;
}

std::string QuoteForMessage(std::string_view text) {
  constexpr std::size_t kLongest = 80;
  std::string quoted = "\"";
  // The limit counts bytes. A 100-byte text keeps its first 80 bytes and ends with `"...`. Bytes
  // below space and DEL become '?', while bytes from 0x80 up pass through unchanged.
  for (std::size_t i = 0; i < text.size() && i < kLongest; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    quoted += (c < ' ' || c == 0x7F) ? '?' : char(c);
  }
  quoted += text.size() > kLongest ? "\"..." : "\"";
  return quoted;
}

// This is true only when stdio accepted every byte. The data may still sit in the buffer, which is
// why FinishOutput must follow.
bool WriteOut(std::string_view text) { return std::fwrite(text.data(), 1, text.size(), stdout) == text.size(); }

bool FinishOutput(std::string_view command) {
  // ferror also catches an error from an earlier fwrite whose result was ignored, even when this
  // flush succeeds.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
  ReportError(command, "cannot write the output");
  return false;
}

int PrintColors(std::string_view command, std::span<const TColor> colors, const OutputOptions &output,
                std::span<const std::string> labels) {
  std::string out;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const TColor color = colors[i];
    // Labels pair with colours by index. When there are fewer labels than colours, the later lines
    // have no label.
    if (i < labels.size()) out.append(labels[i]).append(1, '\t');
    AppendForOutput(out, color, output.format, output.showHash);
    out += '\n';
  }
  // The write result is not checked here because FinishOutput's error check reports a failed
  // write.
  WriteOut(out);
  return FinishOutput(command) ? kExitOk : kExitUnreadable;
}

}  // namespace huevane::cli
