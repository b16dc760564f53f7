// Runs `huevane-cli list` as a user would.

#include "tests/support/clirunner.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using huevane::test::CliResult;
using huevane::test::CliRun;
using huevane::test::ReadAll;
using huevane::test::WriteAll;

// Runs huevane-cli list, turning each argument into bytes with QFile::encodeName so that paths
// reach the program as the file system names them.
CliResult List(const QStringList &args) {
  std::vector<std::string> words{"list"};
  for (const QString &arg : args) words.push_back(QFile::encodeName(arg).toStdString());
  return huevane::test::RunCli(words);
}

class CliList : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The list has a doubled and a trailing blank around Sky, an empty line, a CRLF ending,
    // lowercase hex and dash-separated bytes, and every test below expects all of these to read.
    WriteAll(Path("list.txt"), "ff 80 00  Sky \n\n00 00 FF <i>deep</i>\r\nff-80-00 Sky\r\n");
  }
  QString Path(const QString &name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(CliList, PrintsEntriesAsTheListShowsThem) {
  CliResult run = List({Path("list.txt")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The blanks around the comment are dropped and the empty line gives no entry. The HTML tags in
  // the comment pass through plain output unchanged.
  EXPECT_EQ(run.out, "#FF8000 Sky\n#0000FF <i>deep</i>\n#FF8000 Sky\n");

  run = List({"--to", "rgb", Path("list.txt")});
  EXPECT_EQ(run.out, "255, 128, 0 Sky\n0, 0, 255 <i>deep</i>\n255, 128, 0 Sky\n");
  run = List({Path("list.txt"), "--no-hash"});
  // Twelve characters cover the whole first line and the start of the second, enough to show the #
  // is gone from both.
  EXPECT_EQ(run.out.substr(0, 12), "FF8000 Sky\n0");
}

TEST_F(CliList, ConvertsWithTheProgramsWriters) {
  // Two writers run in one pass. The text file holds spaced hex pairs with CRLF endings, and the
  // HTML cell holds the hex without # and escapes the comment's < and >.
  const CliResult run = List({Path("list.txt"), "--no-hash", "--text", Path("out.txt"), "--html", Path("out.htm")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadAll(Path("out.txt")), "FF 80 00 Sky\r\n00 00 FF <i>deep</i>\r\nFF 80 00 Sky\r\n");
  const QByteArray page = ReadAll(Path("out.htm"));
  EXPECT_TRUE(page.contains("<td>0000FF</td>\r\n<td>&lt;i&gt;deep&lt;/i&gt;</td>\r\n")) << page.toStdString();
}

// A GIMP palette is read by its content; the palette forms are written.
TEST_F(CliList, ReadsAndWritesPalettes) {
  WriteAll(Path("in.gpl"), "GIMP Palette\nName: In\n#\n255 128   0\tSky\n  0   0 255\t#0000FF\n");
  const CliResult run = List({Path("in.gpl"), "--to", "css-rgb", "--gpl", Path("Out.gpl"), "--css", Path("out.css"),
                              "--json", Path("out.json")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "rgb(255 128 0) Sky\nrgb(0 0 255)\n");
  // The palette's Name is the output file's base name with its case, Out. A Columns: 0 line and a
  // # line come before the entries.
  EXPECT_EQ(ReadAll(Path("Out.gpl")),
            "GIMP Palette\nName: Out\nColumns: 0\n#\n255 128   0\tSky\n  0   0 255\t#0000FF\n");
  // CSS variable names come from the comment in lower case. An entry without a comment is named by
  // its position, --color-2.
  EXPECT_EQ(ReadAll(Path("out.css")), ":root {\n  --sky: #ff8000;\n  --color-2: #0000ff;\n}\n");
  EXPECT_EQ(ReadAll(Path("out.json")),
            "[\n  {\"hex\": \"#FF8000\", \"rgb\": [255, 128, 0], \"comment\": \"Sky\"},\n"
            "  {\"hex\": \"#0000FF\", \"rgb\": [0, 0, 255], \"comment\": \"\"}\n]\n");

  // Text -> palette -> text keeps every colour and comment.
  ASSERT_EQ(List({Path("list.txt"), "--gpl", Path("list.gpl")}).exitCode, 0);
  // Sent through a palette and read back, list.txt gives the same three text lines.
  ASSERT_EQ(List({Path("list.gpl"), "--text", Path("again.txt")}).exitCode, 0);
  EXPECT_EQ(ReadAll(Path("again.txt")), "FF 80 00 Sky\r\n00 00 FF <i>deep</i>\r\nFF 80 00 Sky\r\n");

  // A palette on standard input, read by its content too; the FORMAT in any case. Written
  // back to standard output, nothing names it.
  CliRun piped;
  // The notation name is matched without regard to case.
  piped.args = {"list", "-", "--to", "OKLCH"};
  piped.input = ReadAll(Path("in.gpl")).toStdString();
  CliResult r = huevane::test::RunCli(piped);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "oklch(73.19% 0.1858 52.98) Sky\noklch(45.20% 0.3132 264.05)\n");
  piped.args = {"list", "-", "--gpl", "-"};
  r = huevane::test::RunCli(piped);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // With the palette on stdout there is no output file to name it after, so Name: is left empty.
  EXPECT_EQ(r.out, "GIMP Palette\nName: \nColumns: 0\n#\n255 128   0\tSky\n  0   0 255\t#0000FF\n");

  // A bad palette line: the entries before it, the list file's message, nothing written.
  piped.args = {"list", "-", "--json", Path("never.json").toStdString()};
  piped.input = "GIMP Palette\nName: In\n255 128 0\tSky\n300 0 0\tToo red\n1 2 3\n";
  r = huevane::test::RunCli(piped);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "#FF8000 Sky\n");
  EXPECT_EQ(r.err, "huevane-cli: list: standard input is not a correct colour list file (line 4)\n");
  EXPECT_FALSE(QFile::exists(Path("never.json")));

  // A writer whose folder does not exist fails the run with status 1. Its message starts with the
  // program and subcommand and names the file.
  const CliResult failed = List({Path("in.gpl"), "--json", Path("missing/out.json")});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.err.rfind("huevane-cli: list: ", 0), 0u) << failed.err;
  EXPECT_NE(failed.err.find("out.json"), std::string::npos) << failed.err;
}

// The files written are named on stderr only when QT_LOGGING_RULES asks for them.
TEST_F(CliList, NamesFilesWrittenOnlyWhenLoggingIsOn) {
  huevane::test::CliRun run;
  run.args = {"list", Path("list.txt").toStdString(), "--text", Path("out.txt").toStdString()};
  run.environment = {"QT_LOGGING_RULES", "QT_MESSAGE_PATTERN"};
  const CliResult quiet = huevane::test::RunCli(run);
  EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");

  run.environment = {"QT_LOGGING_RULES=huevane.files=true", "QT_MESSAGE_PATTERN"};
  const CliResult logged = huevane::test::RunCli(run);
  EXPECT_EQ(logged.exitCode, 0) << logged.err;
  // The huevane.files category logs one line per file with its size. The three CRLF lines are 14 +
  // 22 + 14 = 50 bytes.
  EXPECT_EQ(logged.err, "huevane.files: wrote " + Path("out.txt").toStdString() + " (50 bytes)\n");
}

TEST_F(CliList, BadFilePrintsWhatCameBeforeAndFails) {
  WriteAll(Path("bad.txt"), "FF 80 00 one\r\n00 00 FF two\r\nnot a colour\r\n11 11 11\r\n");
  const CliResult run = List({Path("bad.txt"), "--text", Path("out.txt")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "#FF8000 one\n#0000FF two\n");
  EXPECT_EQ(run.err,
            ("huevane-cli: list: " + Path("bad.txt") + " is not a correct colour list file (line 3)\n").toStdString());
  EXPECT_FALSE(QFile::exists(Path("out.txt")));  // nothing half-read is written
}

TEST_F(CliList, RefusesBadUsageAndMissingFiles) {
  // No FILE, a bad or missing notation, an unknown option and a second FILE are usage faults with
  // status 2. A missing input file or a missing output folder gives 1.
  const std::pair<QStringList, int> cases[] = {
      {{}, 2},
      {{Path("list.txt"), "--to", "purple"}, 2},
      {{Path("list.txt"), "--to"}, 2},
      {{Path("list.txt"), "--bogus"}, 2},
      {{Path("list.txt"), Path("list.txt")}, 2},
      {{Path("missing.txt")}, 1},
      {{Path("list.txt"), "--text", Path("no/such/folder/out.txt")}, 1},
  };
  for (const auto &[args, status] : cases) {
    const CliResult run = List(args);
    EXPECT_EQ(run.exitCode, status) << args.join(' ').toStdString();
    EXPECT_FALSE(run.err.empty());
  }
}

// With every notation a line is ten TAB-separated fields, the comment last, so cut
// and awk can split it; the CMYK field keeps its blanks, a TAB in a comment becomes one.
TEST_F(CliList, AllNotationsGiveTenFieldsWithTheCommentLast) {
  // The second entry has no comment, and the third has a TAB inside its comment.
  WriteAll(Path("fields.txt"), "FF 80 00 Header background\r\n00 00 FF\r\n11 22 33 a\tb\r\n");
  const CliResult run = List({"--to", "all", Path("fields.txt")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The entry without a comment still ends in a TAB, so its tenth field is empty rather than
  // missing. In the third line, the TAB between a and b becomes a blank.
  EXPECT_EQ(run.out,
            "#FF8000\t255, 128, 0\t1.00, 0.50, 0.00\t0xFF8000\t30° 100% 100%\t30°, 100%, 50%\t21, 255, 128\t"
            "20, 240, 120\t0 50 100 0\tHeader background\n"
            "#0000FF\t0, 0, 255\t0.00, 0.00, 1.00\t0x0000FF\t240° 100% 100%\t240°, 100%, 50%\t170, 255, 128\t"
            "160, 240, 120\t100 100 0 0\t\n"
            "#112233\t17, 34, 51\t0.07, 0.13, 0.20\t0x112233\t210° 67% 20%\t210°, 50%, 13%\t149, 128, 34\t"
            "140, 120, 32\t67 33 0 80\ta b\n");
  // The other notations keep "colour, blank, comment", the TAB as it is.
  EXPECT_EQ(List({"--to", "cmyk", Path("fields.txt")}).out,
            "0 50 100 0 Header background\n100 100 0 0\n67 33 0 80 a\tb\n");
}

// "-" is standard input for FILE and standard output for every writer; a writer on
// standard output has it to itself, and no file called "-" appears.
TEST_F(CliList, DashIsTheStandardStream) {
  const QByteArray file = ReadAll(Path("list.txt"));
  // The page written to a file here is what every --html - case must then print byte for byte.
  ASSERT_EQ(List({Path("list.txt"), "--html", Path("page.htm")}).exitCode, 0);
  const std::string text = "FF 80 00 Sky\r\n00 00 FF <i>deep</i>\r\nFF 80 00 Sky\r\n";
  const std::string page = ReadAll(Path("page.htm")).toStdString();
  // In the CSS case, <i>deep</i> becomes --i-deep-i and the repeated Sky becomes --sky-2.
  const struct {
    QStringList args;
    bool input;  // the list on standard input
    std::string out;
  } cases[] = {
      {{"-"}, true, "#FF8000 Sky\n#0000FF <i>deep</i>\n#FF8000 Sky\n"},
      {{"-", "--to", "rgb"}, true, "255, 128, 0 Sky\n0, 0, 255 <i>deep</i>\n255, 128, 0 Sky\n"},
      {{"-", "--text", "-"}, true, text},
      {{Path("list.txt"), "--text=-"}, false, text},
      {{Path("list.txt"), "--html", "-"}, false, page},
      {{"-", "--html", "-", "--text", Path("copy.txt")}, true, page},
      // A palette on standard output is named after the file read.
      {{Path("list.txt"), "--gpl", "-"},
       false,
       "GIMP Palette\nName: list\nColumns: 0\n#\n255 128   0\tSky\n  0   0 255\t<i>deep</i>\n255 128   0\tSky\n"},
      {{"-", "--css", "-"}, true, ":root {\n  --sky: #ff8000;\n  --i-deep-i: #0000ff;\n  --sky-2: #ff8000;\n}\n"},
      {{"-", "--json=-"},
       true,
       "[\n  {\"hex\": \"#FF8000\", \"rgb\": [255, 128, 0], \"comment\": \"Sky\"},\n"
       "  {\"hex\": \"#0000FF\", \"rgb\": [0, 0, 255], \"comment\": \"<i>deep</i>\"},\n"
       "  {\"hex\": \"#FF8000\", \"rgb\": [255, 128, 0], \"comment\": \"Sky\"}\n]\n"},
  };
  for (const auto &c : cases) {
    CliRun run;
    run.args = {"list"};
    for (const QString &arg : c.args) run.args.push_back(arg.toStdString());
    if (c.input) run.input = file.toStdString();
    // Every case runs in the temporary folder, so a file named - made by any of them would appear
    // there and fail the check below.
    run.workingDirectory = dir.path().toStdString();
    const CliResult r = huevane::test::RunCli(run);
    EXPECT_EQ(r.exitCode, 0) << c.args.join(' ').toStdString() << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
  }
  // copy.txt comes from the case that sent --html to stdout and --text to a file in the same run.
  EXPECT_EQ(ReadAll(Path("copy.txt")).toStdString(), text);
  EXPECT_FALSE(QFile::exists(Path("-")));

  const CliResult both = List({Path("list.txt"), "--text", "-", "--html", "-"});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_EQ(both.out, "");
  EXPECT_EQ(both.err.substr(0, both.err.find('\n')), "huevane-cli: list: only one OUT can be -");

  CliRun bad;
  bad.args = {"list", "-", "--text", Path("never.txt").toStdString()};
  bad.input = "FF 80 00 one\nnonsense\n";
  const CliResult r = huevane::test::RunCli(bad);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "#FF8000 one\n");
  EXPECT_EQ(r.err, "huevane-cli: list: standard input is not a correct colour list file (line 2)\n");
  EXPECT_FALSE(QFile::exists(Path("never.txt")));
}

// A list file cannot drive the terminal it is printed on: control characters in
// comments show as '?' there, as ls shows them, and pass unchanged into a pipe.
TEST_F(CliList, CommentsOnATerminalShowControlCharactersAsQuestionMarks) {
  // The cases cover CSI and OSC escapes with BEL, TAB and DEL, and the C1 CSI both as UTF-8 and as
  // a lone byte. They also cover bad UTF-8, where each bad byte becomes one ?, and printable
  // non-ASCII, including a no-break space, which must pass untouched.
  const struct {
    const char *comment, *onTerminal;
  } cases[] = {
      {"red \x1B[31mtext", "red ?[31mtext"},
      {"title \x1B]0;owned\x07 end", "title ?]0;owned? end"},
      {"tab\there, del\x7F", "tab?here, del?"},
      {"C1 \xC2\x9B"
       "2J, lone \x9B"
       "2J",
       "C1 ?2J, lone ?2J"},
      {"bad \xE0\x80\xAF, \xED\xA0\x80", "bad ???, ???"},  // overlong, surrogate
      {"Grün, 緑, \xC2\xA0nbsp, 🎨", "Grün, 緑, \xC2\xA0nbsp, 🎨"},
  };
  for (const auto &c : cases) {
    WriteAll(Path("controls.txt"), QByteArray("FF 80 00 ") + c.comment + "\r\n");
    CliRun run;
    run.args = {"list", Path("controls.txt").toStdString()};
    // The runner gives the program a terminal as stdout, and that is what switches the replacement
    // on.
    run.stdoutTerminal = true;
    const CliResult terminal = huevane::test::RunCli(run);
    EXPECT_EQ(terminal.exitCode, 0) << terminal.err;
    EXPECT_EQ(terminal.out, std::string("#FF8000 ") + c.onTerminal + "\n") << c.comment;
    run.stdoutTerminal = false;
    EXPECT_EQ(huevane::test::RunCli(run).out, std::string("#FF8000 ") + c.comment + "\n") << c.comment;
  }
}
