// huevane-cli convert, run as a user would.

#include "tests/support/clirunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using huevane::test::CliResult;
using huevane::test::CliRun;
using huevane::test::RunCli;
using huevane::test::TGermanLocale;

// Each worked colour in all nine notations, tab-separated, in list order.
TEST(CliConvert, WorkedColoursInAllNotations) {
  // Nine texts in the forms the reader accepts: #-hex, 0x-hex, bare hex, and decimals separated by
  // blanks or commas, with or without spaces. One output line comes out per text, in argument
  // order.
  const CliResult r = RunCli({"convert", "--to", "all", "#FF0000", "0x00FF00", "0000ff", "255 255 255", "0,0,0",
                              "128, 128, 128", "#C86432", "255, 128, 0", "255, 0, 1"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The columns are HTML, RGB, RGB 0–1, 0x hex, HSV, HSL, two scaled HSL triples and CMYK. In the
  // last row, 255, 0, 1 has hue 360 − 60·(1/255) ≈ 359.76°. It prints as 360° rather than wrapping
  // to 0°, and becomes 255 and 240 on the scaled columns.
  EXPECT_EQ(
      r.out,
      "#FF0000\t255, 0, 0\t1.00, 0.00, 0.00\t0xFF0000\t0° 100% 100%\t0°, 100%, 50%\t0, 255, 128\t0, 240, 120\t0 100 100 0\n"
      "#00FF00\t0, 255, 0\t0.00, 1.00, 0.00\t0x00FF00\t120° 100% 100%\t120°, 100%, 50%\t85, 255, 128\t80, 240, 120\t100 0 100 0\n"
      "#0000FF\t0, 0, 255\t0.00, 0.00, 1.00\t0x0000FF\t240° 100% 100%\t240°, 100%, 50%\t170, 255, 128\t160, 240, 120\t100 100 0 0\n"
      "#FFFFFF\t255, 255, 255\t1.00, 1.00, 1.00\t0xFFFFFF\t0° 0% 100%\t0°, 0%, 100%\t0, 0, 255\t0, 0, 240\t0 0 0 0\n"
      "#000000\t0, 0, 0\t0.00, 0.00, 0.00\t0x000000\t0° 0% 0%\t0°, 0%, 0%\t0, 0, 0\t0, 0, 0\t0 0 0 100\n"
      "#808080\t128, 128, 128\t0.50, 0.50, 0.50\t0x808080\t0° 0% 50%\t0°, 0%, 50%\t0, 0, 128\t0, 0, 120\t0 0 0 50\n"
      "#C86432\t200, 100, 50\t0.78, 0.39, 0.20\t0xC86432\t20° 75% 78%\t20°, 60%, 49%\t14, 153, 125\t13, 144, 118\t0 50 75 22\n"
      "#FF8000\t255, 128, 0\t1.00, 0.50, 0.00\t0xFF8000\t30° 100% 100%\t30°, 100%, 50%\t21, 255, 128\t20, 240, 120\t0 50 100 0\n"
      "#FF0001\t255, 0, 1\t1.00, 0.00, 0.00\t0xFF0001\t360° 100% 100%\t360°, 100%, 50%\t255, 255, 128\t240, 240, 120\t0 100 100 0\n");
}

TEST(CliConvert, RoundingEdgeCases) {
  // hsl255 scales each HSL part to 0–255. For 1, 0, 0 the lightness is 0.5 and becomes 0; for 3,
  // 0, 0 it is 1.5 and becomes 2, so both halves land on the even neighbour. In the hsv cases,
  // 23/40 = 57.5% saturation is expected as 58 and 109/200 = 54.5% as 54. In 1, 2, 3 black is 1 −
  // 3/255 ≈ 98.8% → 99 and cyan is (3 − 1)/3 ≈ 66.7% → 67.
  const struct {
    const char *format, *text, *expected;
  } cases[] = {
      {"hsl255", "1, 0, 0", "0, 255, 0"},  // lightness 0.5 -> 0
      {"hsl255", "3, 0, 0", "0, 255, 2"},  // 1.5 -> 2
      {"hsl255", "255, 254, 254", "0, 128, 254"},
      {"hsv", "40, 17, 17", "0° 58% 16%"},
      {"hsv", "200, 91, 91", "0° 54% 78%"},
      {"cmyk", "2, 1, 0", "0 0 0 99"},  // black ink only
      {"cmyk", "3, 0, 0", "0 100 100 99"},
      {"cmyk", "1, 2, 3", "67 33 0 99"},
      {"html", "#C86432", "#C86432"},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"convert", "--to", c.format, c.text});
    EXPECT_EQ(r.exitCode, 0) << c.text;
    EXPECT_EQ(r.out, std::string(c.expected) + "\n") << c.format << " " << c.text;
  }
  // --no-hash drops the # from the default HTML notation.
  const CliResult noHash = RunCli({"convert", "--no-hash", "200, 100, 50"});
  EXPECT_EQ(noHash.out, "C86432\n");
}

// The typed texts, read from standard input: readable lines give one line
// each; every unreadable one is named on stderr and makes the status 1.
TEST(CliConvert, TypedTextsFromStandardInput) {
  // 123456 is read as hex (0x12, 0x34, 0x56 = 18, 52, 86), while 1,2,34 with commas is decimal.
  // Surrounding blanks, a CRLF ending and a last line without a newline are all accepted.
  const CliResult readable = RunCli({"convert", "--to", "rgb"},
                                    "#C86432\nc86432\n0xC86432\n0XC86432\n#0xc86432\n123456\n1,2,34\n200, 100, 50\n"
                                    "200 100 50\n   200,100,50   \n14, 153, 125\r\n0 0 0");
  EXPECT_EQ(readable.exitCode, 0) << readable.err;
  EXPECT_EQ(readable.out,
            "200, 100, 50\n200, 100, 50\n200, 100, 50\n200, 100, 50\n200, 100, 50\n18, 52, 86\n"
            "1, 2, 34\n200, 100, 50\n200, 100, 50\n200, 100, 50\n14, 153, 125\n0, 0, 0\n");

  const CliResult unreadable = RunCli({"convert"},
                                      "0x#C86432\n#200, 100, 50\n200, 100\n0 50 75 101\n20° 75%\n1.5, 0.39, 0.20\n"
                                      "200,,50\n\n300, 0, 0\n-1, 0, 0\n#FFFFFF\n");
  EXPECT_EQ(unreadable.exitCode, 1);
  EXPECT_EQ(unreadable.out, "#FFFFFF\n");
  EXPECT_NE(unreadable.err.find("line 1: cannot read a colour from \"0x#C86432\""), std::string::npos)
      << unreadable.err;
  // An empty line is not skipped; it is counted and reported with an empty quoted text.
  EXPECT_NE(unreadable.err.find("line 8: cannot read a colour from \"\""), std::string::npos);
  EXPECT_NE(unreadable.err.find("line 10: "), std::string::npos);
  EXPECT_EQ(unreadable.err.find("line 11"), std::string::npos);
}

// The program's own texts and CSS's forms read; the CSS forms written; --to all
// keeps its nine columns.
TEST(CliConvert, OwnTextsAndCssFormsInAndOut) {
  // The program's own HSV, HSL, CMYK and 0–1 texts are read from their rounded values, so 20° 75%
  // 78% gives 199, 99, 50. #abc doubles each digit (170, 187, 204), and 10% and 50% of 255 are
  // 25.5 and 127.5, read as 26 and 128.
  CliResult r =
      RunCli({"convert", "--to", "rgb", "20° 75% 78%", "20°, 60%, 49%", "0 50 75 22", "0.78, 0.39, 0.20", "#abc",
              "rgb(10% 50% 100%)", "hsla(120, 100%, 25%, 1)", "oklch(62.8% 0.2577 29.23)", "RebeccaPurple"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out,
            "199, 99, 50\n200, 100, 50\n199, 99, 50\n199, 99, 51\n170, 187, 204\n26, 128, 255\n0, 128, 0\n"
            "255, 0, 0\n102, 51, 153\n");

  r = RunCli({"convert", "#C86432", "--to", "css-rgb"});
  EXPECT_EQ(r.out, "rgb(200 100 50)\n");
  r = RunCli({"convert", "#C86432", "--to", "css-hsl"});
  // css-hsl keeps two decimals of lightness, 49.02%, where the plain HSL column rounds it to 49%.
  EXPECT_EQ(r.out, "hsl(20 60% 49.02%)\n");
  r = RunCli({"convert", "#FF0000", "--to", "oklch"});
  EXPECT_EQ(r.out, "oklch(62.80% 0.2577 29.23)\n");
  r = RunCli({"convert", "#C86432", "--to", "all"});
  // Eight TABs mean nine columns, so the CSS and OKLCH forms are not added to all.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\t'), 8);

  // Translucent, out of range or outside sRGB: refused, naming the text.
  r = RunCli({"convert", "rgb(0 0 0 / 50%)", "hsl(0 120% 50%)", "oklch(70% 0.4 150)", "transparent"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "huevane-cli: convert: cannot read a colour from \"rgb(0 0 0 / 50%)\"\n"
            "huevane-cli: convert: cannot read a colour from \"hsl(0 120% 50%)\"\n"
            "huevane-cli: convert: cannot read a colour from \"oklch(70% 0.4 150)\"\n"
            "huevane-cli: convert: cannot read a colour from \"transparent\"\n");
}

TEST(CliConvert, ArgumentsAndExitStatus) {
  // A bad text among good ones does not stop the run: the good texts print and the status becomes
  // 1.
  CliResult r = RunCli({"convert", "#000000", "nonsense", "255 255 255"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "#000000\n#FFFFFF\n");
  EXPECT_EQ(r.err, "huevane-cli: convert: cannot read a colour from \"nonsense\"\n");

  r = RunCli({"convert", "--", "--to"});  // after "--" everything is a TEXT
  EXPECT_EQ(r.exitCode, 1);

  // Usage faults give status 2, no output and the usage on stderr. These are an unknown notation,
  // an unknown option, and --to with no value.
  for (const std::vector<std::string> &args :
       {std::vector<std::string>{"convert", "--to", "xyz", "#000000"},
        std::vector<std::string>{"convert", "--bogus", "#000000"}, std::vector<std::string>{"convert", "--to"}}) {
    r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << args[1];
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("usage: huevane-cli convert"), std::string::npos);
  }
  r = RunCli({"convert", "--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("usage: huevane-cli convert"), std::string::npos);
}

// Standard input is streamed: a million lines (100 MB in, 110 MB out) pass
// through in little memory, and every line gives its line of output.
TEST(CliConvert, StreamsLargeInput) {
  constexpr std::size_t kLines = 1'000'000;
  // Each line is 40 + 4 + 25 + 4 + 25 + 3 = 101 bytes.
  const std::string line =
      std::string(40, ' ') + "200," + std::string(25, ' ') + "100," + std::string(25, ' ') + "50\n";
  std::size_t produced = 0;
  CliRun run;
  run.args = {"convert", "--to", "all"};
  run.keepOutput = false;
  // The runner calls this for more input until it returns false, and each call adds 10,000 lines.
  // The check is for equality, so kLines must stay a multiple of 10,000 or the input never ends.
  run.produceInput = [&](std::string &chunk) {
    if (produced == kLines) return false;
    for (int i = 0; i < 10000; ++i, ++produced) chunk += line;
    return true;
  };
  const CliResult r = RunCli(run);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.outLines, kLines);
  // 64 MiB is well below the roughly 101 MB going in, so this fails if either stream is buffered
  // whole.
  EXPECT_LT(r.maxRssKiB, 64 * 1024) << "standard input or output was held in memory";
}

TEST(CliConvert, OverlongLineIsReportedNotHeld) {
  // The second line is over 200,000 bytes. It is reported by number, and the lines on either side
  // still convert.
  std::string input = "#000000\n" + std::string(200'000, ' ') + "1 2 3\n#FFFFFF";
  const CliResult r = RunCli({"convert"}, input);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "#000000\n#FFFFFF\n");
  EXPECT_EQ(r.err, "huevane-cli: convert: line 2: line too long\n");
}

// "%.2f" follows the user's LC_NUMERIC. The test builds a German locale of its
// own when the system has the locale sources.
TEST(CliConvert, DecimalSeparatorFollowsTheLocale) {
  const TGermanLocale german;
  if (!german.Ok()) GTEST_SKIP() << "no locale sources to build de_DE.UTF-8 from";
  CliRun run;
  run.args = {"convert", "--to", "rgb01", "200, 100, 50"};
  run.environment = {german.LocPath(), "LC_ALL=de_DE.UTF-8"};
  CliResult r = RunCli(run);
  EXPECT_EQ(r.out, "0,78, 0,39, 0,20\n") << r.err;
  // LC_ALL overrides LC_NUMERIC, so for LC_NUMERIC alone to give the comma, the bare LC_ALL entry
  // must leave LC_ALL unset.
  run.environment = {german.LocPath(), "LC_ALL", "LANG=C", "LC_NUMERIC=de_DE.UTF-8"};
  r = RunCli(run);
  EXPECT_EQ(r.out, "0,78, 0,39, 0,20\n") << r.err;
  // The fractions read back in that form too, and with the point.
  for (const char *text : {"0,78, 0,39, 0,20", "0.78, 0.39, 0.20"}) {
    run.args = {"convert", "--to", "rgb", text};
    r = RunCli(run);
    // 0.78, 0.39 and 0.20 of 255 are 198.9, 99.45 and 51, which give 199, 99, 51 in either form.
    EXPECT_EQ(r.out, "199, 99, 51\n") << text << r.err;
  }
  // Only the fractions follow it; an unknown locale leaves the point.
  run.args = {"convert", "--to", "all", "200, 100, 50"};
  r = RunCli(run);
  EXPECT_NE(r.out.find("\t20°, 60%, 49%\t"), std::string::npos);
  // The environment is replaced without the locale path; a locale that cannot be loaded still lets
  // the run succeed, and the fractions keep the point.
  run.environment = {"LC_ALL=xx_NOWHERE.UTF-8"};
  r = RunCli(run);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("\t0.78, 0.39, 0.20\t"), std::string::npos);
}
