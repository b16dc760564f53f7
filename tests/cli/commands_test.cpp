// huevane-cli mix, harmonious and wheel, and the top-level usage, run as a user would.

#include "tests/support/clirunner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using huevane::test::CliResult;
using huevane::test::RunCli;

namespace {

// Joins the lines, each ending in a newline as the CLI prints them; for example, {"a", "b"} gives
// "a\nb\n".
std::string Lines(std::initializer_list<const char *> lines) {
  std::string text;
  for (const char *line : lines) text += std::string(line) + "\n";
  return text;
}

}  // namespace

// Slider positions for each mode converted to RGB. Hue 360 usually equals 0 (hsv gives 128, 64, 64
// both times), but the last hsl pair shows rounding can change blue by one.
TEST(CliMix, SliderPositions) {
  const struct {
    const char *mode, *a, *b, *c, *expected;
  } cases[] = {
      {"rgb", "200", "100", "50", "200, 100, 50"}, {"hsv", "20", "75", "78", "199, 99, 50"},
      {"hsv", "0", "25", "40", "102, 77, 77"},     {"hsv", "360", "50", "50", "128, 64, 64"},
      {"hsv", "0", "50", "50", "128, 64, 64"},     {"hsv", "200", "100", "50", "0, 85, 128"},
      {"hsv", "40", "75", "78", "199, 149, 50"},   {"hsl", "20", "60", "49", "200, 100, 50"},
      {"hsl", "120", "100", "25", "0, 128, 0"},    {"hsl", "360", "100", "50", "255, 0, 0"},
      {"hsl", "0", "0", "30", "76, 76, 76"},       {"hsl", "0", "50", "20", "77, 25, 25"},
      {"hsl", "360", "50", "20", "77, 25, 26"},  // the arithmetic, not a special case
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"mix", "--mode", c.mode, c.a, c.b, c.c, "--to", "rgb"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, std::string(c.expected) + "\n") << c.mode << " " << c.a << " " << c.b << " " << c.c;
  }
  // Without --to the output is a hex code with a hash; hsl 20, 60, 49 gives #C86432, the 200, 100,
  // 50 of the first hsl row.
  EXPECT_EQ(RunCli({"mix", "--mode=hsl", "20", "60", "49"}).out, "#C86432\n");
}

// Values out of range or not whole numbers exit with 1. Too few numbers, a missing --mode, an
// unknown mode or an unknown format are wrong usage and exit with 2.
TEST(CliMix, ExitStatus) {
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"mix", "--mode", "rgb", "256", "0", "0"}, 1},
      {{"mix", "--mode", "hsv", "361", "0", "0"}, 1},
      {{"mix", "--mode", "hsl", "0", "101", "0"}, 1},
      {{"mix", "--mode", "hsl", "0", "0", "-1"}, 1},
      {{"mix", "--mode", "rgb", "1.5", "0", "0"}, 1},
      {{"mix", "--mode", "rgb", "0", "0"}, 2},
      {{"mix", "0", "0", "0"}, 2},
      {{"mix", "--mode", "lab", "0", "0", "0"}, 2},
      {{"mix", "--mode", "rgb", "0", "0", "0", "--to", "nope"}, 2},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli(c.args);
    // Each case has at least four arguments, so indexes 2 and 3 exist.
    EXPECT_EQ(r.exitCode, c.status) << c.args[2] << " " << c.args[3];
    // Failures print nothing on stdout but always something on stderr.
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
}

// The twelve cells in order. The shades are a third and two thirds of each channel, truncated:
// 200, 100, 50 gives 66, 33, 16 and 133, 66, 33. The tints add a third of the distance to 255: 200
// + 55/3 gives 218.
TEST(CliHarmonious, CellTables) {
  const struct {
    const char *text;
    std::string expected;
  } cases[] = {
      {"200, 100, 50",
       Lines({"66, 33, 16", "133, 66, 33", "200, 100, 50", "218, 151, 118", "236, 203, 186", "117, 117, 117",
              "27, 77, 102", "55, 155, 205", "155, 205, 230", "50, 100, 25", "100, 200, 50", "177, 227, 152"})},
      {"#FF0000", Lines({"85, 0, 0", "170, 0, 0", "255, 0, 0", "255, 85, 85", "255, 170, 170", "54, 54, 54",
                         "0, 127, 127", "0, 255, 255", "127, 255, 255", "0, 127, 0", "0, 255, 0", "127, 255, 127"})},
      {"0 0 0", Lines({"0, 0, 0", "0, 0, 0", "0, 0, 0", "85, 85, 85", "170, 170, 170", "0, 0, 0", "127, 127, 127",
                       "255, 255, 255", "255, 255, 255", "0, 0, 0", "0, 0, 0", "127, 127, 127"})},
      {"ffffff",
       Lines({"85, 85, 85", "170, 170, 170", "255, 255, 255", "255, 255, 255", "255, 255, 255", "255, 255, 255",
              "0, 0, 0", "0, 0, 0", "127, 127, 127", "127, 127, 127", "255, 255, 255", "255, 255, 255"})},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"harmonious", "--to", "rgb", c.text});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.expected) << c.text;
  }
}

// Cell 10 exchanges two channels by the dominant one; cell 5 is the grey.
TEST(CliHarmonious, DominantChannelAndGrey) {
  const struct {
    const char *text;
    int cell;
    const char *expected;
  } cases[] = {
      {"30, 30, 200", 10, "200, 30, 30"}, {"10, 200, 30", 10, "10, 30, 200"}, {"255, 255, 0", 10, "255, 0, 255"},
      {"255, 0, 255", 10, "0, 255, 255"}, {"0, 255, 255", 10, "255, 255, 0"}, {"55, 55, 55", 5, "54, 54, 54"},
      {"56, 56, 56", 5, "56, 56, 56"},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"harmonious", "--to", "rgb", c.text});
    std::size_t start = 0;
    // Skipping c.cell newlines lands on 0-based line c.cell; for example, cell 5 is the sixth
    // line, which --labels calls "6 grey".
    for (int i = 0; i < c.cell; ++i) start = r.out.find('\n', start) + 1;
    // The next newline from start ends the line, so the compared text has no newline.
    EXPECT_EQ(r.out.substr(start, r.out.find('\n', start) - start), c.expected) << c.text;
  }
}

// An unreadable colour exits with 1 and this exact message. A missing or extra colour, or an
// option harmonious does not take such as --count, exits with 2.
TEST(CliHarmonious, ExitStatus) {
  CliResult r = RunCli({"harmonious", "bleu"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "huevane-cli: harmonious: cannot read a colour from \"bleu\"\n");
  EXPECT_EQ(RunCli({"harmonious"}).exitCode, 2);
  EXPECT_EQ(RunCli({"harmonious", "#000000", "#FFFFFF"}).exitCode, 2);
  EXPECT_EQ(RunCli({"harmonious", "--count", "6", "#000000"}).exitCode, 2);
}

// Red on both wheels, a triad, and a colour next to the neutral greys.
TEST(CliWheel, SixSegments) {
  const struct {
    const char *kind, *text;
    std::string expected;
  } cases[] = {
      {"rgb", "#FF0000", Lines({"255, 0, 0", "255, 255, 0", "0, 255, 0", "0, 255, 255", "0, 0, 255", "255, 0, 255"})},
      {"ryb", "#FF0000", Lines({"255, 0, 0", "255, 128, 0", "255, 255, 0", "0, 255, 0", "0, 0, 255", "255, 0, 255"})},
      {"rgb", "200, 100, 50",
       Lines({"200, 100, 50", "149, 199, 50", "50, 200, 100", "50, 149, 199", "100, 50, 200", "199, 50, 149"})},
      {"rgb", "254, 254, 255",
       Lines({"254, 254, 255", "255, 255, 255", "255, 254, 254", "255, 255, 255", "254, 255, 254", "255, 255, 255"})},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"wheel", "--kind", c.kind, "--count", "6", "--to", "rgb", c.text});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.expected) << c.kind << " " << c.text;
  }
  // Without --count the wheel has 18 segments, and without --to each line is a hex code, so the
  // first line is the input red.
  const CliResult r = RunCli({"wheel", "--kind", "ryb", "#FF0000"});  // 18 by default
  EXPECT_EQ(r.outLines, 18u);
  EXPECT_EQ(r.out.substr(0, 8), "#FF0000\n");
}

// Black, white and greys have no hue and are refused with exit 1 and a fixed message. An
// unreadable colour also gives 1, while an unknown kind, a count not offered or a missing colour
// give 2.
TEST(CliWheel, RefusalAndExitStatus) {
  for (const char *neutral : {"#000000", "#FFFFFF", "128 128 128"}) {
    const CliResult r = RunCli({"wheel", "--kind", "ryb", neutral});
    EXPECT_EQ(r.exitCode, 1) << neutral;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("huevane-cli: wheel: no colour wheel for \"") + neutral +
                         "\": black, white and neutral greys contain no colour\n");
  }
  EXPECT_EQ(RunCli({"wheel", "--kind", "rgb", "rouge"}).exitCode, 1);
  EXPECT_EQ(RunCli({"wheel", "--kind", "cmy", "#FF0000"}).exitCode, 2);
  EXPECT_EQ(RunCli({"wheel", "--kind", "rgb", "--count", "12", "#FF0000"}).exitCode, 2);
  EXPECT_EQ(RunCli({"wheel", "--kind", "rgb"}).exitCode, 2);
}

// The kind is rgb unless --kind says otherwise.
TEST(CliWheel, RgbByDefault) {
  const CliResult plain = RunCli({"wheel", "--count", "6", "#C86432"});
  EXPECT_EQ(plain.exitCode, 0) << plain.err;
  // Both runs must print the same text, which shows the default kind is rgb.
  EXPECT_EQ(plain.out, RunCli({"wheel", "--kind", "rgb", "--count", "6", "#C86432"}).out);
  EXPECT_NE(plain.out, RunCli({"wheel", "--kind", "ryb", "--count", "6", "#C86432"}).out);
}

// --labels names each line as the manual and the wheel window do, numbered from 1.
TEST(CliLabels, CellsAndSegments) {
  const struct {
    std::vector<std::string> args;
    std::string expected;
  } cases[] = {
      {{"harmonious", "--labels", "--to", "rgb", "200, 100, 50"},
       Lines({"1 dark shade\t66, 33, 16", "2 shade\t133, 66, 33", "3 colour\t200, 100, 50", "4 tint\t218, 151, 118",
              "5 light tint\t236, 203, 186", "6 grey\t117, 117, 117", "7 dark inverse\t27, 77, 102",
              "8 inverse\t55, 155, 205", "9 light inverse\t155, 205, 230", "10 dark swap\t50, 100, 25",
              "11 swap\t100, 200, 50", "12 light swap\t177, 227, 152"})},
      {{"wheel", "--labels", "--count", "6", "--to", "rgb", "#FF0000"},
       Lines({"1 Selected Colour\t255, 0, 0", "2\t255, 255, 0", "3 Triad\t0, 255, 0", "4 Complementary\t0, 255, 255",
              "5 Triad\t0, 0, 255", "6\t255, 0, 255"})},
      {{"wheel", "--kind", "ryb", "--labels", "--count", "6", "--no-hash", "#FF0000"},
       Lines({"1 Selected Colour\tFF0000", "2\tFF8000", "3 Triad\tFFFF00", "4 Complementary\t00FF00", "5 Triad\t0000FF",
              "6\tFF00FF"})},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.expected) << c.args.front();
  }
  // The named segments of the larger wheels: the top, the triad and the bottom.
  for (const auto &[count, triad1, complement, triad2] :
       {std::tuple{"18", 7, 10, 13}, std::tuple{"36", 13, 19, 25}, std::tuple{"54", 19, 28, 37}}) {
    const CliResult r = RunCli({"wheel", "--labels", "--count", count, "#C86432"});
    std::vector<std::string> named;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
      const std::string label = line.substr(0, line.find('\t'));
      // Only named segments have a space before the tab; unnamed ones show just their number.
      if (label.find(' ') != std::string::npos) named.push_back(label);
    }
    EXPECT_EQ(named, (std::vector<std::string>{"1 Selected Colour", std::to_string(triad1) + " Triad",
                                               std::to_string(complement) + " Complementary",
                                               std::to_string(triad2) + " Triad"}))
        << count;
  }
  // The help numbers the cells as the labels do.
  const std::string help = RunCli({"harmonious", "--help"}).out;
  // Each label from --labels, up to its tab, must appear word for word in the help text.
  std::istringstream lines(RunCli({"harmonious", "--labels", "#C86432"}).out);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(help.find(line.substr(0, line.find('\t'))), std::string::npos) << line;
  }
}

// The labels use the words of the manual's table of cells and of the wheel window's
// English captions, so a reader finds them in both.
TEST(CliLabels, NamesMatchTheManualAndTheWindow) {
  // HUEVANE_SOURCE_DIR is joined to the path as adjacent string literals, so the manual is read
  // from the source tree.
  std::ifstream manualFile(HUEVANE_SOURCE_DIR "/docs/manual/index.html");
  const std::string manual{std::istreambuf_iterator<char>(manualFile), {}};
  // The search starts at the harmonious table's id, so rows elsewhere in the manual cannot match.
  const std::string table = manual.substr(manual.find("id=\"harmonious\""));
  std::istringstream cells(RunCli({"harmonious", "--labels", "#C86432"}).out);
  for (std::string line; std::getline(cells, line);) {
    const std::string number = line.substr(0, line.find(' '));
    // The name is what lies between the space after the number and the tab; for example, "dark
    // shade" in "1 dark shade\t66, 33, 16".
    const std::string name = line.substr(number.size() + 1, line.find('\t') - number.size() - 1);
    const std::size_t row = table.find("<tr><td>" + number + "</td><td>");
    ASSERT_NE(row, std::string::npos) << number;
    // 17 is the length of "<tr><td>" plus "</td><td>", so text starts at the cell after the
    // number.
    const std::string text = table.substr(row + 17 + number.size());
    // rfind(x, 0) == 0 tests whether text starts with x; the manual may put "the" before the name.
    EXPECT_TRUE(text.rfind(name, 0) == 0 || text.rfind("the " + name, 0) == 0) << line << " / " << text.substr(0, 40);
  }

  std::ifstream languagesFile(HUEVANE_SOURCE_DIR "/resources/languages.ini");
  const std::string languages{std::istreambuf_iterator<char>(languagesFile), {}};
  // The text ends where the next section after [English] begins.
  const std::string english = languages.substr(0, languages.find("\n[", languages.find("[English]")));
  const std::string segments = RunCli({"wheel", "--labels", "--count", "6", "#FF0000"}).out;
  for (const auto &[key, name] : {std::pair{"Current Color", "1 Selected Colour\t"},
                                  std::pair{"Complement", "4 Complementary\t"}, std::pair{"Triad", "3 Triad\t"}}) {
    // Drops the digit, the space and the tab; for example, "4 Complementary\t" (16 characters)
    // gives substr(2, 13), "Complementary".
    const std::string caption = std::string(name).substr(2, std::string(name).size() - 3);
    const std::string entry = std::string("\n") + key + " = " + caption;
    const std::size_t at = english.find(entry);
    ASSERT_NE(at, std::string::npos) << key;
    // The character after the entry must end the line, so a longer caption that starts the same
    // way fails; '\r' allows CRLF files.
    EXPECT_TRUE(english[at + entry.size()] == '\r' || english[at + entry.size()] == '\n') << key;
    EXPECT_NE(segments.find(name), std::string::npos) << name;
  }
}

// --to takes its names in any case; anything else is wrong usage.
TEST(CliFormats, NamesInAnyCase) {
  const struct {
    const char *format, *expected;
  } cases[] = {
      {"HSL", "20°, 60%, 49%\n"},
      {"Rgb01", "0.78, 0.39, 0.20\n"},
      {"CMYK", "0 50 75 22\n"},
      {"hSl240", "13, 144, 118\n"},
      {"Css-Hsl", "hsl(20 60% 49.02%)\n"},
      {"OKLCH", "oklch(61.38% 0.1423 45.08)\n"},
      {"ALL",
       "#C86432\t200, 100, 50\t0.78, 0.39, 0.20\t0xC86432\t20° 75% 78%\t20°, 60%, 49%\t14, 153, 125\t"
       "13, 144, 118\t0 50 75 22\n"},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"convert", "--to", c.format, "200, 100, 50"});
    EXPECT_EQ(r.exitCode, 0) << c.format << ": " << r.err;
    EXPECT_EQ(r.out, c.expected) << c.format;
  }
  // A trailing space, an empty name, an unknown name and fullwidth letters are all refused with 2,
  // and the message quotes what was typed.
  for (const char *wrong : {"hsl ", "", "html5", "ＨＳＬ"}) {
    const CliResult r = RunCli({"convert", "--to", wrong, "200, 100, 50"});
    EXPECT_EQ(r.exitCode, 2) << wrong;
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), std::string("huevane-cli: convert: unknown FORMAT \"") + wrong + "\"");
  }
}

// Every message names the program and the command, and speaks of what was typed
// on the command line; nothing typed reaches the terminal as a control character.
TEST(CliMessages, OneVoice) {
  // Control characters in arguments show as '?' in messages. "x\x9B" "2J" is split so that 2 is
  // not read as part of the hex escape.
  const struct {
    std::vector<std::string> args;
    const char *firstLine;
  } cases[] = {
      {{"harmonious", "--bogus", "#000000"}, "huevane-cli: harmonious: unknown option \"--bogus\""},
      {{"harmonious", "--labels=yes", "#000000"}, "huevane-cli: harmonious: option \"--labels\" takes no value"},
      {{"wheel", "#000000", "--count"}, "huevane-cli: wheel: option \"--count\" needs a value"},
      {{"wheel", "--count", "12", "#FF0000"}, "huevane-cli: wheel: the count must be 6, 18, 36 or 54, not \"12\""},
      {{"wheel", "--kind", "cmy\x1B[2J", "#FF0000"}, "huevane-cli: wheel: unknown kind \"cmy?[2J\""},
      {{"mix", "--mode", "lab", "1", "2", "3"}, "huevane-cli: mix: unknown mode \"lab\""},
      {{"mix", "1", "2", "3"}, "huevane-cli: mix: --mode is needed"},
      {{"convert", "--to",
        "x\x9B"
        "2J",
        "1 2 3"},
       "huevane-cli: convert: unknown FORMAT \"x?2J\""},
      {{"convert", "\x1B]0;t\x07"}, "huevane-cli: convert: cannot read a colour from \"?]0;t?\""},
      {{"list", "/nonexistent/\x1B[31mx"}, "huevane-cli: list: /nonexistent/?[31mx: No such file or directory"},
      {{"list", "/"}, "huevane-cli: list: /: Is a directory"},
      {{"paint"}, "huevane-cli: unknown command \"paint\""},
      {{}, "huevane-cli: no command given"},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
  }
}

// The descriptions of the top-level usage start in one column, also after a line
// too long to hold one.
TEST(CliUsage, CommandDescriptionsAlign) {
  // The block checked starts after "Commands:\n", which is 10 characters, and ends at the next
  // blank line.
  const std::string help = RunCli({"--help"}).out;
  const std::size_t start = help.find("Commands:\n") + 10;
  std::istringstream block(help.substr(start, help.find("\n\n", start) - start));
  std::set<std::size_t> columns;
  int commands = 0;
  for (std::string line; std::getline(block, line);) {
    // Three spaces after the indent mark the gap before a description; a command without them has
    // its description on the next line.
    const std::size_t gap = line.find("   ", 2);
    const std::size_t column = line.find_first_not_of(' ', gap == std::string::npos ? 0 : gap);
    // A line indented past two columns is a description placed on its own line.
    if (line.find_first_not_of(' ') > 2) {
      columns.insert(column);  // a description on a line of its own
    } else {
      ++commands;
      if (gap != std::string::npos) columns.insert(column);
    }
  }
  EXPECT_GT(commands, 0);
  // Every description, on whichever line it sits, starts in the same column.
  EXPECT_EQ(columns.size(), 1u) << help;
}

TEST(CliUsage, TopLevel) {
  // No command is wrong usage, with exit 2 and the usage text on stderr; --help prints it on
  // stdout with exit 0.
  CliResult r = RunCli(std::vector<std::string>{});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("Usage: huevane-cli COMMAND"), std::string::npos);
  r = RunCli({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("Usage: huevane-cli COMMAND"), std::string::npos);
  r = RunCli({"--version"});
  EXPECT_EQ(r.exitCode, 0);
  // rfind(x, 0) == 0 checks that the version text starts with the program's name.
  EXPECT_EQ(r.out.rfind("huevane-cli (Huevane) ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nCopyright"), std::string::npos) << r.out;
  r = RunCli({"paint"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("unknown command \"paint\""), std::string::npos);
  for (const char *command : {"mix", "harmonious", "wheel"}) {
    r = RunCli({command, "--help"});
    EXPECT_EQ(r.exitCode, 0) << command;
    EXPECT_EQ(r.out.rfind(std::string("usage: huevane-cli ") + command, 0), 0u) << command;
  }
}

// Opening /dev/full succeeds but every write to it fails for lack of space, so each command must
// report the failed output with exit 1 and a message.
TEST(CliOutput, AFullDiskIsAFailureNotSuccess) {
  // The process id keeps the temporary name apart from other runs of the test at the same time.
  const std::filesystem::path listFile =
      std::filesystem::temp_directory_path() / ("huevane-full-" + std::to_string(::getpid()) + ".txt");
  // One colour line with a CRLF ending gives the list command something to print.
  std::ofstream(listFile) << "FF 80 00 Sky\r\n";
  const std::vector<std::vector<std::string>> commands = {
      {"convert", "#C86432"},      {"mix", "--mode", "rgb", "1", "2", "3"},
      {"harmonious", "#C86432"},   {"wheel", "--kind", "rgb", "#C86432"},
      {"list", listFile.string()},
  };
  for (const auto &args : commands) {
    huevane::test::CliRun run;
    run.args = args;
    run.stdoutPath = "/dev/full";
    const CliResult r = RunCli(run);
    EXPECT_EQ(r.exitCode, 1) << args.front();
    EXPECT_FALSE(r.err.empty()) << args.front();
  }
  // The list file is removed only after every command has run.
  std::filesystem::remove(listFile);
}
