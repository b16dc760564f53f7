/*
 * Tests the colour-list storage. The CRLF text form round-trips colours and comments. Loading
 * reports Loaded, NoFile or Failed with an entry count. The HTML page escapes comments. A failed
 * save names the target and leaves old files alone. The GIMP palette, CSS and JSON forms are
 * written byte for byte, and a palette is read back by its content. The fixture builds four
 * entries: a repeated colour, a zero colour with no comment, and a markup comment. Loads go into
 * lists seeded with an entry of their own, which shows whether the load replaced them.
 */
#include "storage/colorlistfile.h"
#include "tests/support/files.h"
#include "tests/support/filesizelimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace huevane;
using huevane::test::ReadAll;
using huevane::test::TFileSizeLimit;
using huevane::test::WriteAll;

namespace {

// Red sits in the low byte: this value is written as "FF 80 00" and kBlue as "00 00 FF".
constexpr TColor kOrange = 0x000080FF;
constexpr TColor kBlue = 0x00FF0000;

std::vector<TColor> Colors(const TColorList &list) { return {list.begin(), list.end()}; }

// Gives only the low byte in decimal, so kOrange becomes "#255"; the HTML test finds that text to
// show the page uses the notation passed in.
std::string Notation(TColor color) {
  std::string text = "#";
  text += std::to_string(color & 0xFF);
  return text;
}

class ColorListFile : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // kOrange twice shows a repeated colour written with its comment each time; TColor{0} has no
    // comment and is written bare as "00 00 00".
    for (TColor c : {kOrange, kBlue, kOrange, TColor{0}}) list.Append(c);
    comments.SetComment(kOrange, "Sky");
    comments.SetComment(kBlue, "<script>alert(1)</script>");
  }
  QString Path(const QString &name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  TColorList list;
  TComments comments;
};

}  // namespace

TEST_F(ColorListFile, TextSaveAndLoadRoundTrip) {
  QString error;
  ASSERT_TRUE(SaveColorListAsText(Path("list.txt"), list, comments, &error)) << error.toStdString();
  EXPECT_EQ(ReadAll(Path("list.txt")),
            "FF 80 00 Sky\r\n00 00 FF <script>alert(1)</script>\r\nFF 80 00 Sky\r\n00 00 00\r\n");

  TColorList loaded;
  TComments loadedComments;
  // Seeded with a colour and comment of its own, so the checks below show that a good load
  // replaces both rather than adding to them.
  loaded.Append(0x123456);
  loadedComments.SetComment(0x123456, "replaced");
  const TColorListLoad result = LoadColorList(Path("list.txt"), loaded, loadedComments);
  EXPECT_EQ(result.status, TLoadStatus::Loaded);
  // Counts every line read, the repeated orange included.
  EXPECT_EQ(result.entries, 4u);
  EXPECT_EQ(Colors(loaded), Colors(list));
  EXPECT_EQ(loadedComments.GetComment(kOrange), "Sky");
  EXPECT_EQ(loadedComments.GetComment(kBlue), "<script>alert(1)</script>");
  EXPECT_EQ(loadedComments.GetComment(0x123456), "");
}

TEST_F(ColorListFile, NoFileChangesNothing) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
  // A missing file, a folder and an empty path all count as no file, and each leaves the fixture's
  // four entries and comments untouched.
  for (const QString &name : {Path("missing.txt"), Path("folder.txt"), QString()}) {
    const TColorListLoad result = LoadColorList(name, list, comments);
    EXPECT_EQ(result.status, TLoadStatus::NoFile);
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(comments.GetComment(kOrange), "Sky");
  }
}

// A bad line stops the load after the entries before it; a file of which not one entry
// can be read is no colour list at all and leaves the list and comments as they were.
TEST_F(ColorListFile, BadLineKeepsTheEntriesBeforeItAndABadFirstLineKeepsTheList) {
  constexpr TColor kMine = 0x123456;
  struct Case {
    QByteArray bytes;
    std::vector<TColor> kept;
    std::size_t entries;
  };
  // In the first case two good lines come before the bad one; the load stops there and keeps 2,
  // though good lines follow it.
  const Case cases[] = {
      {"FF 80 00 one\r\n00 00 FF two\r\nno colour here\r\n00 00 00\r\n11 11 11\r\n", {kOrange, kBlue}, 2},
      {"\xEF\xBB\xBF"
       "FF 80 00\r\n",
       {kMine},
       0},                                             // a BOM fails on line 1
      {" FF 80 00\r\n", {kMine}, 0},                   // so does a leading blank
      {"short\r\nnot a colour list\r\n", {kMine}, 0},  // skipped lines read no entry either
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes.toStdString());
    WriteAll(Path("bad.txt"), c.bytes);
    TColorList loaded;
    TComments loadedComments;
    loaded.Append(kMine);
    loadedComments.SetComment(kMine, "mine");
    const TColorListLoad result = LoadColorList(Path("bad.txt"), loaded, loadedComments);
    EXPECT_EQ(result.status, TLoadStatus::Failed);
    EXPECT_EQ(result.error, Path("bad.txt") + " is not a correct colour list file");
    EXPECT_EQ(result.entries, c.entries);
    // Replaced() here follows whether any entry was read, which is also when the seeded kMine and
    // its comment are gone.
    EXPECT_EQ(result.Replaced(), c.entries > 0);
    EXPECT_EQ(Colors(loaded), c.kept);
    EXPECT_EQ(loadedComments.GetComment(kMine), c.entries > 0 ? "" : "mine");
  }
}

TEST_F(ColorListFile, HtmlPageEscapesComments) {
  QString error;
  ASSERT_TRUE(SaveColorListAsHtml(Path("list.htm"), list, comments, Notation, &error));
  const QByteArray page = ReadAll(Path("list.htm"));
  EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\r\n"));
  EXPECT_TRUE(page.contains("<td>&lt;script&gt;alert(1)&lt;/script&gt;</td>\r\n"));
  EXPECT_FALSE(page.contains("<script>"));
  // Each row has a swatch cell with the colour as uppercase hex, then the notation's text, then
  // the comment.
  EXPECT_TRUE(page.contains("<td style=\"background-color:#FF8000\"></td>\r\n<td>#255</td>\r\n<td>Sky</td>"));
  // The chosen form decides, not the name typed.
  ASSERT_TRUE(SaveColorList(Path("typed.htm"), false, list, comments, Notation, &error));
  EXPECT_TRUE(ReadAll(Path("typed.htm")).startsWith("FF 80 00 Sky\r\n"));
}

TEST_F(ColorListFile, FailedSaveNamesTheFileAndKeepsTheOldOne) {
  const QString old = Path("old.txt");
  WriteAll(old, "old contents\r\n");
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
  // The limit holds to the end of the test. Each target fails differently: too large, a folder, a
  // missing folder. Both forms are tried, and the error must contain the path.
  const TFileSizeLimit fullDisk(16);  // room for the old file, not for the new one
  for (const QString &target : {old, Path("folder.txt"), Path("no/such/folder/list.txt")}) {
    for (bool html : {false, true}) {
      QString error;
      EXPECT_FALSE(SaveColorList(target, html, list, comments, Notation, &error));
      EXPECT_TRUE(error.contains(target)) << error.toStdString();
    }
  }
  EXPECT_EQ(ReadAll(old), "old contents\r\n");
  EXPECT_TRUE(QFileInfo(Path("folder.txt")).isDir());
  EXPECT_EQ(list.Count(), 4u);
}

// The three palette forms go through the same safe writer; the GIMP palette takes its
// name from the file, and opening reads a palette by its content, whatever its name.
TEST_F(ColorListFile, PalettesSaveAndAPaletteLoadsByContent) {
  QString error;
  // The Name line drops only the final ".gpl" and keeps ".v2" and the space. Values are
  // right-aligned in three columns. Black has no comment, so its label is its hex "#000000".
  ASSERT_TRUE(SaveColorListAsGimpPalette(Path("My colours.v2.gpl"), list, comments, &error)) << error.toStdString();
  EXPECT_EQ(ReadAll(Path("My colours.v2.gpl")),
            "GIMP Palette\nName: My colours.v2\nColumns: 0\n#\n"
            "255 128   0\tSky\n  0   0 255\t<script>alert(1)</script>\n255 128   0\tSky\n  0   0   0\t#000000\n");
  ASSERT_TRUE(SaveColorListAsCssProperties(Path("list.css"), list, comments, &error));
  // Names come from comments lowercased with other characters turned to hyphens, and a second
  // "sky" gets "-2". The uncommented entry takes "color-" and its position, 4, counted from 1.
  EXPECT_EQ(ReadAll(Path("list.css")),
            ":root {\n  --sky: #ff8000;\n  --script-alert-1-script: #0000ff;\n  --sky-2: #ff8000;\n"
            "  --color-4: #000000;\n}\n");
  ASSERT_TRUE(SaveColorListAsJson(Path("list.json"), list, comments, &error));
  EXPECT_TRUE(ReadAll(Path("list.json"))
                  .startsWith("[\n  {\"hex\": \"#FF8000\", \"rgb\": [255, 128, 0], \"comment\": \"Sky\"},\n"));

  // Copied to a .txt name, so only the content can mark it as a palette.
  ASSERT_TRUE(QFile::copy(Path("My colours.v2.gpl"), Path("palette.txt")));
  TColorList loaded;
  TComments loadedComments;
  const TColorListLoad result = LoadColorList(Path("palette.txt"), loaded, loadedComments);
  EXPECT_EQ(result.status, TLoadStatus::Loaded);
  EXPECT_EQ(Colors(loaded), Colors(list));
  EXPECT_EQ(loadedComments.GetComment(kBlue), "<script>alert(1)</script>");
  // The "#000000" label the writer put on black is not read back as a comment.
  EXPECT_EQ(loadedComments.GetComment(0), "");

  // The second colour line is bad, so the load stops after orange even though a good line follows.
  WriteAll(Path("bad.gpl"), "GIMP Palette\n255 128 0 Sky\nnot a colour\n0 0 255\n");
  const TColorListLoad bad = LoadColorList(Path("bad.gpl"), loaded, loadedComments);
  EXPECT_EQ(bad.status, TLoadStatus::Failed);
  EXPECT_EQ(bad.error, Path("bad.gpl") + " is not a correct colour list file");
  EXPECT_EQ(Colors(loaded), std::vector<TColor>{kOrange});

  // A failed save names the file, as for a list.
  EXPECT_FALSE(SaveColorListAsJson(Path("missing/list.json"), list, comments, &error));
  EXPECT_TRUE(error.contains("list.json")) << error.toStdString();
}
