/*
 * Tests TColorList and TComments together with the text and HTML formats built on them. The list
 * keeps order and duplicates, while comments are keyed by colour in a separate table, so a comment
 * outlives its entries. ColorListText writes one line per entry with its colour's comment, and
 * ParseColorListText reads such text back into a list and a comment table. ColorListHtml renders a
 * page whose code column comes from a caller-supplied notation function.
 */
#include "model/colorlist.h"
#include "model/colorlistformat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace huevane;

namespace {

// Lines print red first, so kOrange reads "FF 80 00" and kBlue reads "00 00 FF", the reverse of
// their hex values.
constexpr TColor kOrange = 0x000080FF;  // red FF, green 80, blue 00
constexpr TColor kBlue = 0x00FF0000;

// Copies the list through its iterators so whole contents compare in one EXPECT_EQ.
std::vector<TColor> Colors(const TColorList &list) { return {list.begin(), list.end()}; }

}  // namespace

TEST(ColorList, NewestFirstWithDuplicatesAndCommentsPerColour) {
  TColorList list;
  TComments comments;
  // InsertTop puts each colour in front, so the last one inserted comes first and the repeated
  // orange stays twice.
  list.InsertTop(kBlue);
  list.InsertTop(kOrange);
  list.InsertTop(kOrange);
  EXPECT_EQ(Colors(list), (std::vector<TColor>{kOrange, kOrange, kBlue}));

  comments.SetComment(kOrange, "Sky");
  // Removes only the first orange; the second remains ahead of blue.
  list.Delete(0);
  list.Delete(99);  // out of range: ignored
  EXPECT_EQ(Colors(list), (std::vector<TColor>{kOrange, kBlue}));
  list.Clear();
  list.InsertTop(kOrange);
  EXPECT_EQ(comments.GetComment(kOrange), "Sky");  // comments outlive the entries
  // An emptied comment reads back as "", the same as a colour that never had one.
  comments.SetComment(kOrange, "");
  EXPECT_EQ(comments.GetComment(kOrange), "");
  EXPECT_EQ(comments.GetComment(kBlue), "");
}

TEST(ColorListFormat, WritesUpperCaseHexAndOptionalComment) {
  EXPECT_EQ(FormatColorListLine(kOrange, ""), "FF 80 00");
  EXPECT_EQ(FormatColorListLine(kOrange, "Sky"), "FF 80 00 Sky");
  // 0x00ABCDEF prints as red EF, green CD, blue AB. The comment follows one space exactly as
  // given, and in the next case CR and LF each become a space, giving "a  b".
  EXPECT_EQ(FormatColorListLine(0x00ABCDEF, " a  b "), "EF CD AB  a  b ");
  // A line break would split the entry and make the file unloadable.
  EXPECT_EQ(FormatColorListLine(kBlue, "a\r\nb"), "00 00 FF a  b");

  TColorList list;
  TComments comments;
  list.Append(kOrange);
  list.Append(kBlue);
  comments.SetComment(kBlue, "Deep");
  // Every line ends with CR LF, including the last. The comment is looked up per colour, so only
  // blue's line carries one.
  EXPECT_EQ(ColorListText(list, comments), "FF 80 00\r\n00 00 FF Deep\r\n");
}

TEST(ColorListFormat, ReadsOneLine) {
  struct Case {
    std::string line;
    TLineKind kind;
    TColor color;
    std::string comment;
  };
  // The digit pairs are read case-insensitively and the separators are not checked. A comment may
  // follow directly or after blanks, and is trimmed of blanks and control characters. A line too
  // short for three pairs is Skipped; a leading blank, a byte-order mark, a non-hex digit or a
  // sign makes it Bad.
  const Case cases[] = {
      {"FF 80 00", TLineKind::Entry, kOrange, ""},
      {"ff 80 00", TLineKind::Entry, kOrange, ""},
      {"ff-80x00", TLineKind::Entry, kOrange, ""},  // positions 3 and 6 are not examined
      {"FF 80 00 Sky", TLineKind::Entry, kOrange, "Sky"},
      {"FF 80 00Sky", TLineKind::Entry, kOrange, "Sky"},
      {"FF 80 00 \t Sky blue \x01 ", TLineKind::Entry, kOrange, "Sky blue"},
      {"FF 80 0", TLineKind::Skipped, 0, ""},
      {"", TLineKind::Skipped, 0, ""},
      {" FF 80 00", TLineKind::Bad, 0, ""},
      {"\xEF\xBB\xBF"
       "FF 80 00",
       TLineKind::Bad, 0, ""},
      {"FF 8G 00", TLineKind::Bad, 0, ""},
      {"FF 80 +0", TLineKind::Bad, 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    const TColorListLine line = ParseColorListLine(c.line);
    EXPECT_EQ(line.kind, c.kind);
    // Colour and comment are compared only for Entry lines; for Skipped and Bad lines those fields
    // are not pinned.
    if (c.kind != TLineKind::Entry) continue;
    EXPECT_EQ(line.color, c.color);
    EXPECT_EQ(line.comment, c.comment);
  }
}

// Entries in file order; the last line of a colour sets its comment; a bad line
// stops reading and keeps what came before it.
TEST(ColorListFormat, ReadsTextInFileOrder) {
  const struct {
    std::string text;
    std::size_t entries, badLine;
    std::vector<TColor> colors;
    std::vector<std::pair<TColor, std::string>> comments;
  } cases[] = {
      // LF, CR and CR LF line ends; a short line is skipped but still counted. The
      // last orange line has no comment, so orange has none.
      {"FF 80 00 first\nshort\r00 00 FF Deep\r\nff 80 00\r\n\r\n",
       3,
       0,
       {kOrange, kBlue, kOrange},
       {{kOrange, ""}, {kBlue, "Deep"}}},
      {"FF 80 00 one\r\n00 00 FF two\r\nXX 00 00\r\n00 00 00\r\n11 11 11\r\n",
       2,
       3,
       {kOrange, kBlue},
       {{kBlue, "two"}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    TColorList list;
    TComments comments;
    const TColorListParse result = ParseColorListText(c.text, list, comments);
    EXPECT_EQ(result.entries, c.entries);
    EXPECT_EQ(result.badLine, c.badLine);
    EXPECT_EQ(Colors(list), c.colors);
    for (const auto &[color, comment] : c.comments) EXPECT_EQ(comments.GetComment(color), comment);
  }
}

TEST(ColorListFormat, TextRoundTripKeepsOrderDuplicatesAndComments) {
  TColorList list;
  TComments comments;
  // Mixes a duplicate orange, black (0) and white, so order, repeats and both extreme values pass
  // through the text.
  for (TColor c : {kOrange, kBlue, kOrange, TColor{0}, TColor{0x00FFFFFF}}) list.Append(c);
  comments.SetComment(kOrange, "  Sky = blue ;x  ");
  comments.SetComment(0x00FFFFFF, "white");
  // The list never holds this colour, so no line carries its comment and it reads back empty.
  comments.SetComment(0x00123456, "not in the list");

  TColorList loaded;
  TComments loadedComments;
  // Text written by ColorListText must parse with Ok() true. The '=' and ';' in the comment come
  // back as plain text.
  ASSERT_TRUE(ParseColorListText(ColorListText(list, comments), loaded, loadedComments).Ok());
  EXPECT_EQ(Colors(loaded), Colors(list));
  EXPECT_EQ(loadedComments.GetComment(kOrange), "Sky = blue ;x");  // blanks trimmed on reading
  EXPECT_EQ(loadedComments.GetComment(0x00FFFFFF), "white");
  EXPECT_EQ(loadedComments.GetComment(0x00123456), "");
}

TEST(ColorListHtml, WritesThePageLineByLine) {
  TColorList list;
  TComments comments;
  list.Append(kOrange);
  list.Append(kBlue);
  comments.SetComment(kBlue, "Deep");
  // The notation writes the decimal TColor plus '#', so kOrange shows "33023#" in the code column
  // while its sample style still uses #FF8000.
  const std::string page = ColorListHtml(list, comments, [](TColor c) { return std::to_string(c) + "#"; });
  EXPECT_EQ(page,
            "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"UTF-8\">\r\n"
            "<title>Huevane - Colour List</title>\r\n</head>\r\n<body>\r\n"
            "<table style=\"text-align:left; font-family:Verdana, Courier, monospace; "
            "border-collapse:separate; border-spacing:2ex 0.5ex;\">\r\n"
            "<tr>\r\n<th>Colour Sample</th>\r\n<th>Colour Code</th>\r\n<th>Comment</th>\r\n</tr>\r\n"
            "<tr>\r\n<td style=\"background-color:#FF8000\"></td>\r\n<td>33023#</td>\r\n<td></td>\r\n</tr>\r\n"
            "<tr>\r\n<td style=\"background-color:#0000FF\"></td>\r\n<td>16711680#</td>\r\n<td>Deep</td>\r\n</tr>\r\n"
            "</table>\r\n</body>\r\n</html>\r\n");
}

TEST(ColorListHtml, EscapesNotationTextAndComment) {
  TColorList list;
  TComments comments;
  list.Append(kOrange);
  comments.SetComment(kOrange, "<script>alert(1)</script> & \"q\" 'a'");
  // Both the comment and the notation text are escaped: <, >, &, double and single quotes become
  // entities, and no raw "<script>" remains anywhere in the page.
  const std::string page = ColorListHtml(list, comments, [](TColor) { return "<b>&'\"</b>"; });
  EXPECT_NE(page.find("<td>&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;q&quot; &#39;a&#39;</td>"),
            std::string::npos);
  EXPECT_NE(page.find("<td>&lt;b&gt;&amp;&#39;&quot;&lt;/b&gt;</td>"), std::string::npos);
  EXPECT_EQ(page.find("<script>"), std::string::npos);
}
