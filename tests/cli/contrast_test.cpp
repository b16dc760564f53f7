// huevane-cli contrast, run as a user would.

#include "tests/support/clirunner.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using huevane::test::CliResult;
using huevane::test::CliRun;
using huevane::test::RunCli;
using huevane::test::TGermanLocale;

// Each case checks the printed ratio and all four verdicts against limits the expected lines bear
// out: AA normal needs 4.5, AA large 3, AAA large 4.5. #777777 on white is 4.478, shown as 4.48,
// which fails AA normal but passes AA large. 2.99 falls just short of the large-text 3. With white
// named first, the third case still gives 4.54 and not its inverse.
TEST(CliContrast, RatioAndVerdicts) {
  const struct {
    const char *a, *b;
    std::string expected;
  } cases[] = {
      {"#000000", "#FFFFFF", "Contrast 21:1\nNormal text: AA Pass, AAA Pass\nLarge text: AA Pass, AAA Pass\n"},
      {"#777777", "#FFFFFF", "Contrast 4.48:1\nNormal text: AA Fail, AAA Fail\nLarge text: AA Pass, AAA Fail\n"},
      {"255,255,255", "767676", "Contrast 4.54:1\nNormal text: AA Pass, AAA Fail\nLarge text: AA Pass, AAA Pass\n"},
      {"#959595", "#FFFFFF", "Contrast 2.99:1\nNormal text: AA Fail, AAA Fail\nLarge text: AA Fail, AAA Fail\n"},
  };
  for (const auto &c : cases) {
    const CliResult r = RunCli({"contrast", c.a, c.b});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.expected) << c.a << " " << c.b;
  }
}

// --json: one object with the verdicts, the ratio in full (which they judge) and as the
// text shows it.
TEST(CliContrast, Json) {
  const struct {
    const char *a, *b;
    std::string expected;
  } cases[] = {
      {"#000000", "#FFFFFF",
       R"({"large":{"aa":true,"aaa":true},"normal":{"aa":true,"aaa":true},"ratio":21,"shown":"21"})"},
      {"#777777", "#FFFFFF",
       R"({"large":{"aa":true,"aaa":false},"normal":{"aa":false,"aaa":false},"ratio":4.478089453577214,"shown":"4.48"})"},
      {"#FFFFFF", "#767676",
       R"({"large":{"aa":true,"aaa":true},"normal":{"aa":true,"aaa":false},"ratio":4.542224959605253,"shown":"4.54"})"},
      {"#C86432", "#C86432",
       R"({"large":{"aa":false,"aaa":false},"normal":{"aa":false,"aaa":false},"ratio":1,"shown":"1"})"},
  };
  // The full ratio is printed with as many digits as it needs, so the #777777 case shows the 4.478
  // that fails AA normal, even though "shown" rounds it to 4.48. Equal colours give exactly 1,
  // printed without a fraction.
  for (const auto &c : cases) {
    const CliResult r = RunCli({"contrast", "--json", c.a, c.b});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, c.expected + "\n") << c.a << " " << c.b;
  }
}

TEST(CliContrast, ExitStatus) {
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"contrast", "#000000", "nope"}, 1},
      {{"contrast", "#12345", "#FFFFFF"}, 1},
      {{"contrast", "#000000"}, 2},
      {{"contrast", "#000000", "#FFFFFF", "#777777"}, 2},
      {{"contrast", "--to", "rgb", "#000000", "#FFFFFF"}, 2},
      {{"contrast", "--json", "#000000"}, 2},
  };
  // Status 1 is for a colour text that cannot be read, such as a word or five hex digits. Status 2
  // is for usage faults: one or three colours, an option contrast does not take, or --json with
  // one colour. Every case leaves stdout empty and writes to stderr.
  for (const auto &c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, c.status) << c.args[1] << " " << c.args.back();
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
  const CliResult help = RunCli({"contrast", "--help"});
  EXPECT_EQ(help.exitCode, 0);
  // rfind starting at 0 only tries position 0, so this checks that the help text begins with the
  // usage line.
  EXPECT_EQ(help.out.rfind("usage: huevane-cli contrast", 0), 0u);
  EXPECT_NE(RunCli({"--help"}).out.find("  contrast [--json] A B"), std::string::npos);
}

// The ratio's decimal separator is the user's, as in RGB [0,1]. The test builds a
// German locale of its own when the system has the locale sources.
TEST(CliContrast, DecimalSeparatorFollowsTheLocale) {
  const TGermanLocale german;
  if (!german.Ok()) GTEST_SKIP() << "no locale sources to build de_DE.UTF-8 from";
  CliRun run;
  run.args = {"contrast", "#777777", "#FFFFFF"};
  run.environment = {german.LocPath(), "LC_ALL=de_DE.UTF-8"};
  const CliResult r = RunCli(run);
  // Only the first line is compared; 4,48 is the 4.478 ratio rounded and written with the German
  // comma.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Contrast 4,48:1") << r.err;
  // JSON is JSON in any locale.
  run.args.insert(run.args.begin() + 1, "--json");
  // With --json placed right after the subcommand, the full ratio and the shown 4.48 keep the
  // point under the same German locale.
  EXPECT_NE(RunCli(run).out.find(R"("ratio":4.478089453577214,"shown":"4.48")"), std::string::npos);
}
