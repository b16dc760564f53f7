// Runs `huevane-cli list` as a user would.

#include "tests/support/clirunner.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

using huevane::test::CliResult;
using huevane::test::ReadAll;
using huevane::test::WriteAll;

CliResult List(const QStringList &args) {
  std::vector<std::string> words{"list"};
  for (const QString &arg : args) words.push_back(QFile::encodeName(arg).toStdString());
  return huevane::test::RunCli(words);
}

class CliList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    WriteAll(Path("list.txt"), "ff 80 00  Sky \n\n00 00 FF <i>deep</i>\r\nff-80-00 Sky\r\n");
  }
  QString Path(const QString &name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(CliList, PrintsEntriesAsTheListShowsThem) {
  CliResult run = List({Path("list.txt")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "#FF8000 Sky\n#0000FF <i>deep</i>\n#FF8000 Sky\n");

  run = List({"--to", "rgb", Path("list.txt")});
  EXPECT_EQ(run.out, "255, 128, 0 Sky\n0, 0, 255 <i>deep</i>\n255, 128, 0 Sky\n");
  run = List({Path("list.txt"), "--no-hash"});
  EXPECT_EQ(run.out.substr(0, 12), "FF8000 Sky\n0");
}

TEST_F(CliList, ConvertsWithTheProgramsWriters) {
  const CliResult run = List({Path("list.txt"), "--no-hash", "--text", Path("out.txt"), "--html", Path("out.htm")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadAll(Path("out.txt")), "FF 80 00 Sky\r\n00 00 FF <i>deep</i>\r\nFF 80 00 Sky\r\n");
  const QByteArray page = ReadAll(Path("out.htm"));
  EXPECT_TRUE(page.contains("<td>0000FF</td>\r\n<td>&lt;i&gt;deep&lt;/i&gt;</td>\r\n")) << page.toStdString();
}

// A GIMP palette is read by its content; the palette forms are written.
TEST_F(CliList, ReadsAndWritesPalettes) {
  WriteAll(Path("in.gpl"), "GIMP Palette\nName: In\n#\n255 128   0\tSky\n  0   0 255\t#0000FF\n");
  const CliResult run = List({Path("in.gpl"), "--to", "css-rgb", "--gpl", Path("Out.gpl"), "--css",
                              Path("out.css"), "--json", Path("out.json")});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "rgb(255 128 0) Sky\nrgb(0 0 255)\n");
  EXPECT_EQ(ReadAll(Path("Out.gpl")), "GIMP Palette\nName: Out\nColumns: 0\n#\n255 128   0\tSky\n  0   0 255\t#0000FF\n");
  EXPECT_EQ(ReadAll(Path("out.css")), ":root {\n  --sky: #ff8000;\n  --color-2: #0000ff;\n}\n");
  EXPECT_EQ(ReadAll(Path("out.json")),
            "[\n  {\"hex\": \"#FF8000\", \"rgb\": [255, 128, 0], \"comment\": \"Sky\"},\n"
            "  {\"hex\": \"#0000FF\", \"rgb\": [0, 0, 255], \"comment\": \"\"}\n]\n");

  // Text -> palette -> text keeps every colour and comment.
  ASSERT_EQ(List({Path("list.txt"), "--gpl", Path("list.gpl")}).exitCode, 0);
  ASSERT_EQ(List({Path("list.gpl"), "--text", Path("again.txt")}).exitCode, 0);
  EXPECT_EQ(ReadAll(Path("again.txt")), "FF 80 00 Sky\r\n00 00 FF <i>deep</i>\r\nFF 80 00 Sky\r\n");

  const CliResult failed = List({Path("in.gpl"), "--json", Path("missing/out.json")});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(failed.err.find("out.json"), std::string::npos) << failed.err;
}

TEST_F(CliList, BadFilePrintsWhatCameBeforeAndFails) {
  WriteAll(Path("bad.txt"), "FF 80 00 one\r\n00 00 FF two\r\nnot a colour\r\n11 11 11\r\n");
  const CliResult run = List({Path("bad.txt"), "--text", Path("out.txt")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "#FF8000 one\n#0000FF two\n");
  EXPECT_EQ(run.err, (Path("bad.txt") + " is not a correct colour list file\n").toStdString());
  EXPECT_FALSE(QFile::exists(Path("out.txt")));  // nothing half-read is written
}

TEST_F(CliList, RefusesBadUsageAndMissingFiles) {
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
