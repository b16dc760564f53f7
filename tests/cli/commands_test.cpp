// huevane-cli mix, harmonious and wheel, and the top-level usage, run as a user would.

#include "tests/support/clirunner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using huevane::test::CliResult;
using huevane::test::RunCli;

namespace {

std::string Lines(std::initializer_list<const char *> lines) {
  std::string text;
  for (const char *line : lines) text += std::string(line) + "\n";
  return text;
}

}  // namespace

TEST(CliMix, SliderPositions) {
  const struct {
    const char *mode, *a, *b, *c, *expected;
  } cases[] = {
      {"rgb", "200", "100", "50", "200, 100, 50"},
      {"hsv", "20", "75", "78", "199, 99, 50"},
      {"hsv", "0", "25", "40", "102, 77, 77"},
      {"hsv", "360", "50", "50", "128, 64, 64"},
      {"hsv", "0", "50", "50", "128, 64, 64"},
      {"hsv", "200", "100", "50", "0, 85, 128"},
      {"hsv", "40", "75", "78", "199, 149, 50"},
      {"hsl", "20", "60", "49", "200, 100, 50"},
      {"hsl", "120", "100", "25", "0, 128, 0"},
      {"hsl", "360", "100", "50", "255, 0, 0"},
      {"hsl", "0", "0", "30", "76, 76, 76"},
      {"hsl", "0", "50", "20", "77, 25, 25"},
      {"hsl", "360", "50", "20", "77, 25, 26"},  // the arithmetic, not a special case
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"mix", "--mode", c.mode, c.a, c.b, c.c, "--to", "rgb"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, std::string(c.expected) + "\n") << c.mode << " " << c.a << " " << c.b << " " << c.c;
  }
  EXPECT_EQ(RunCli({"mix", "--mode=hsl", "20", "60", "49"}).out, "#C86432\n");
}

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
    EXPECT_EQ(r.exitCode, c.status) << c.args[2] << " " << c.args[3];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
}

TEST(CliHarmonious, CellTables) {
  const struct {
    const char *text;
    std::string expected;
  } cases[] = {
      {"200, 100, 50",
       Lines({"66, 33, 16", "133, 66, 33", "200, 100, 50", "218, 151, 118", "236, 203, 186",
              "117, 117, 117", "27, 77, 102", "55, 155, 205", "155, 205, 230", "50, 100, 25",
              "100, 200, 50", "177, 227, 152"})},
      {"#FF0000",
       Lines({"85, 0, 0", "170, 0, 0", "255, 0, 0", "255, 85, 85", "255, 170, 170", "54, 54, 54",
              "0, 127, 127", "0, 255, 255", "127, 255, 255", "0, 127, 0", "0, 255, 0",
              "127, 255, 127"})},
      {"0 0 0",
       Lines({"0, 0, 0", "0, 0, 0", "0, 0, 0", "85, 85, 85", "170, 170, 170", "0, 0, 0",
              "127, 127, 127", "255, 255, 255", "255, 255, 255", "0, 0, 0", "0, 0, 0",
              "127, 127, 127"})},
      {"ffffff",
       Lines({"85, 85, 85", "170, 170, 170", "255, 255, 255", "255, 255, 255", "255, 255, 255",
              "255, 255, 255", "0, 0, 0", "0, 0, 0", "127, 127, 127", "127, 127, 127",
              "255, 255, 255", "255, 255, 255"})},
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
      {"30, 30, 200", 10, "200, 30, 30"},  {"10, 200, 30", 10, "10, 30, 200"},
      {"255, 255, 0", 10, "255, 0, 255"},  {"255, 0, 255", 10, "0, 255, 255"},
      {"0, 255, 255", 10, "255, 255, 0"},  {"55, 55, 55", 5, "54, 54, 54"},
      {"56, 56, 56", 5, "56, 56, 56"},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"harmonious", "--to", "rgb", c.text});
    std::size_t start = 0;
    for (int i = 0; i < c.cell; ++i) start = r.out.find('\n', start) + 1;
    EXPECT_EQ(r.out.substr(start, r.out.find('\n', start) - start), c.expected) << c.text;
  }
}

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
      {"rgb", "#FF0000",
       Lines({"255, 0, 0", "255, 255, 0", "0, 255, 0", "0, 255, 255", "0, 0, 255", "255, 0, 255"})},
      {"ryb", "#FF0000",
       Lines({"255, 0, 0", "255, 128, 0", "255, 255, 0", "0, 255, 0", "0, 0, 255", "255, 0, 255"})},
      {"rgb", "200, 100, 50",
       Lines({"200, 100, 50", "149, 199, 50", "50, 200, 100", "50, 149, 199", "100, 50, 200",
              "199, 50, 149"})},
      {"rgb", "254, 254, 255",
       Lines({"254, 254, 255", "255, 255, 255", "255, 254, 254", "255, 255, 255", "254, 255, 254",
              "255, 255, 255"})},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"wheel", "--kind", c.kind, "--count", "6", "--to", "rgb", c.text});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.expected) << c.kind << " " << c.text;
  }
  const CliResult r = RunCli({"wheel", "--kind", "ryb", "#FF0000"});  // 18 by default
  EXPECT_EQ(r.outLines, 18u);
  EXPECT_EQ(r.out.substr(0, 8), "#FF0000\n");
}

TEST(CliWheel, RefusalAndExitStatus) {
  const std::string refusal =
      "Colour wheel cannot be created for black, white and neutral greys (they do not contain "
      "colour), or if there is no colour picked by the user.\n";
  for (const char *neutral : {"#000000", "#FFFFFF", "128 128 128"}) {
    const CliResult r = RunCli({"wheel", "--kind", "ryb", neutral});
    EXPECT_EQ(r.exitCode, 1) << neutral;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, refusal);
  }
  EXPECT_EQ(RunCli({"wheel", "--kind", "rgb", "rouge"}).exitCode, 1);
  EXPECT_EQ(RunCli({"wheel", "#FF0000"}).exitCode, 2);
  EXPECT_EQ(RunCli({"wheel", "--kind", "cmy", "#FF0000"}).exitCode, 2);
  EXPECT_EQ(RunCli({"wheel", "--kind", "rgb", "--count", "12", "#FF0000"}).exitCode, 2);
  EXPECT_EQ(RunCli({"wheel", "--kind", "rgb"}).exitCode, 2);
}

TEST(CliUsage, TopLevel) {
  CliResult r = RunCli(std::vector<std::string>{});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("Usage: huevane-cli COMMAND"), std::string::npos);
  r = RunCli({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("Usage: huevane-cli COMMAND"), std::string::npos);
  r = RunCli({"--version"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.rfind("huevane-cli (Huevane) ", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nCopyright"), std::string::npos) << r.out;
  r = RunCli({"paint"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("unknown command 'paint'"), std::string::npos);
  for (const char *command : {"mix", "harmonious", "wheel"}) {
    r = RunCli({command, "--help"});
    EXPECT_EQ(r.exitCode, 0) << command;
    EXPECT_EQ(r.out.rfind(std::string("usage: huevane-cli ") + command, 0), 0u) << command;
  }
}

TEST(CliOutput, AFullDiskIsAFailureNotSuccess) {
  const std::filesystem::path listFile =
      std::filesystem::temp_directory_path() / ("huevane-full-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(listFile) << "FF 80 00 Sky\r\n";
  const std::vector<std::vector<std::string>> commands = {
      {"convert", "#C86432"},
      {"mix", "--mode", "rgb", "1", "2", "3"},
      {"harmonious", "#C86432"},
      {"wheel", "--kind", "rgb", "#C86432"},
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
  std::filesystem::remove(listFile);
}
