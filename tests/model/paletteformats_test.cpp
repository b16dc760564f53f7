/*
 * Checks the palette writers and the GIMP reader against exact text. Each test builds a colour
 * list with per-colour comments, either by hand through Make or by parsing. It then feeds the list
 * to GimpPaletteText, CssPropertiesText or JsonPaletteText, or parses GIMP text back with
 * ParseGimpPalette and checks the colours, entry count, first bad line and comments it leaves.
 * Comments are keyed by colour, so a colour listed twice shares one comment.
 */
#include "model/paletteformats.h"

#include <gtest/gtest.h>

#include <vector>

using namespace huevane;

namespace {

// Packs red into the low byte, green into the next and blue into the third, so Rgb(200, 100, 50)
// is 0x3264C8.
constexpr TColor Rgb(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

struct TPalette {
  TColorList list;
  TComments comments;
};

// Appends every colour in order, duplicates included, and sets a comment only where one is given.
TPalette Make(std::initializer_list<std::pair<TColor, const char *>> entries) {
  TPalette p;
  for (const auto &[color, comment] : entries) {
    p.list.Append(color);
    if (comment) p.comments.SetComment(color, comment);
  }
  return p;
}

std::vector<TColor> Colors(const TColorList &list) { return {list.begin(), list.end()}; }

}  // namespace

TEST(GimpPalette, WritesGimpsOwnForm) {
  const TPalette p = Make({{Rgb(200, 100, 50), "Header background"},
                           {Rgb(0, 8, 255), nullptr},
                           {Rgb(200, 100, 50), nullptr},
                           {Rgb(1, 2, 3), "two\r\nlines\tand a tab"}});
  // Each row right-aligns the three channels in width 3, then a tab and the comment. A colour with
  // no comment gets its own uppercase hex instead. The repeated colour prints its shared comment,
  // and CR LF becomes two blanks while the tab stays.
  EXPECT_EQ(GimpPaletteText(p.list, p.comments, "Site"),
            "GIMP Palette\n"
            "Name: Site\n"
            "Columns: 0\n"
            "#\n"
            "200 100  50\tHeader background\n"
            "  0   8 255\t#0008FF\n"
            "200 100  50\tHeader background\n"
            "  1   2   3\ttwo  lines\tand a tab\n");
  // An empty list gives only the four header lines, and a line break in the name becomes a blank.
  EXPECT_EQ(GimpPaletteText({}, {}, "a\nb"), "GIMP Palette\nName: a b\nColumns: 0\n#\n");
}

// The first line must be exactly the header, in this case, at the very start of the text; trailing
// blanks and CR are allowed, and so is text with no line end.
TEST(GimpPalette, RecognisedByItsFirstLine) {
  EXPECT_TRUE(IsGimpPalette("GIMP Palette\nName: x\n"));
  EXPECT_TRUE(IsGimpPalette("GIMP Palette \r\n"));
  EXPECT_TRUE(IsGimpPalette("GIMP Palette"));
  EXPECT_FALSE(IsGimpPalette("GIMP Palettes\n"));
  EXPECT_FALSE(IsGimpPalette("gimp palette\n"));
  EXPECT_FALSE(IsGimpPalette("FF 80 00 GIMP Palette\r\n"));
}

// badLine is the 1-based number of the first line that is not a header, remark, blank or entry, or
// 0 when there is none. Reading stops there and keeps the entries before it, so 4 5 6 after the
// bad third line is never read.
TEST(GimpPalette, ReadsEntriesSkipsTheRestStopsAtABadLine) {
  const struct {
    const char *text;
    std::vector<TColor> colors;
    std::size_t badLine;
  } cases[] = {
      {"GIMP Palette\r\nName: x\r\nColumns: 16\r\n#\r\n# a remark\r\n\r\n  255 128   0\tOrange\r\n0 0 255\r\n",
       {Rgb(255, 128, 0), Rgb(0, 0, 255)},
       0},
      {"GIMP Palette\n1 2 3\t\t\tlabel after tabs\n4\t5 6 label after a blank\n7 8 9",
       {Rgb(1, 2, 3), Rgb(4, 5, 6), Rgb(7, 8, 9)},
       0},
      {"GIMP Palette\n1 2 3\n256 0 0\n4 5 6\n", {Rgb(1, 2, 3)}, 3},  // out of range
      {"GIMP Palette\n1 2 3\n1 2\n", {Rgb(1, 2, 3)}, 3},             // two numbers
      {"GIMP Palette\n1 2 3x\n", {}, 2},                             // label not set off
      {"GIMP Palette\n1,2,3\n", {}, 2},
      {"GIMP Palette\n-1 2 3\n", {}, 2},
      {"GIMP Palette\nRed 255 0 0\n", {}, 2},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    TColorList list;
    TComments comments;
    const TColorListParse parse = ParseGimpPalette(c.text, list, comments);
    EXPECT_EQ(Colors(list), c.colors);
    EXPECT_EQ(parse.entries, c.colors.size());
    EXPECT_EQ(parse.badLine, c.badLine);
  }
}

TEST(GimpPalette, LabelsBecomeCommentsByTheListsRules) {
  TColorList list;
  TComments comments;
  // Labels are trimmed at both ends. A label equal to the line's own hex, in any case, leaves no
  // comment. Each later line of a colour sets its comment again, and an unlabelled one clears it.
  ParseGimpPalette(
      "GIMP Palette\n"
      "255 128   0\t  Orange  \n"
      "  0   0 255\t#0000ff\n"  // its own hex, any case: no comment
      "  1   1   1\t#FFFFFF\n"  // someone else's hex: a comment
      "255 128   0\tLater\n"    // the last line of a colour wins...
      "  2   2   2\tGrey\n"
      "  2   2   2\n",  // ...even without a label
      list, comments);
  // All six lines are entries, because duplicates stay in the list.
  EXPECT_EQ(list.Count(), 6u);
  EXPECT_EQ(comments.GetComment(Rgb(255, 128, 0)), "Later");
  EXPECT_EQ(comments.GetComment(Rgb(0, 0, 255)), "");
  EXPECT_EQ(comments.GetComment(Rgb(1, 1, 1)), "#FFFFFF");
  EXPECT_EQ(comments.GetComment(Rgb(2, 2, 2)), "");
}

// Text list -> GIMP palette -> text list keeps every colour and comment as the text
// writer keeps them (line breaks as blanks, blanks at the ends trimmed by reading).
TEST(GimpPalette, TextRoundTripThroughAPalette) {
  TColorList list;
  TComments comments;
  ASSERT_TRUE(ParseColorListText("FF 80 00 Sky\r\n00 00 FF\r\nFF 80 00 Sky\r\n01 02 03 a\tb\r\n", list, comments).Ok());
  // Gives one comment a line break and a trailing blank to see how both survive the trip.
  comments.SetComment(Rgb(0, 0, 255), "line\nbreak ");
  TColorList back;
  TComments backComments;
  ASSERT_TRUE(ParseGimpPalette(GimpPaletteText(list, comments, "x"), back, backComments).Ok());
  EXPECT_EQ(Colors(back), Colors(list));
  // For each colour, the comment after the GIMP trip must equal the one after writing and reading
  // the text format.
  for (TColor c : list) {
    TColorList viaText;
    TComments textComments;
    ParseColorListText(ColorListText(list, comments), viaText, textComments);
    EXPECT_EQ(backComments.GetComment(c), textComments.GetComment(c));
  }
  // The tab inside a comment survives, while the line break becomes a blank and the trailing blank
  // is trimmed.
  EXPECT_EQ(backComments.GetComment(Rgb(1, 2, 3)), "a\tb");
  EXPECT_EQ(backComments.GetComment(Rgb(0, 0, 255)), "line break");
}

TEST(CssProperties, NamesFromComments) {
  const TPalette p = Make({
      {Rgb(200, 100, 50), "Header Background!"},
      {Rgb(1, 1, 1), "--Header  background--"},  // same name: numbered
      {Rgb(2, 2, 2), "header-background-2"},     // taken by the numbering already
      {Rgb(3, 3, 3), nullptr},                   // no comment: its position
      {Rgb(4, 4, 4), "2nd accent"},              // a digit first
      {Rgb(5, 5, 5), "Grün € blue"},             // non-ASCII letters are gaps
      {Rgb(6, 6, 6), "Color 4"},                 // collides with a position name
      {Rgb(7, 7, 7), "color-4"},
  });
  // Names are lower-cased, each run of non-alphanumeric characters becomes one hyphen and the ends
  // are stripped. A colour with no comment, or a comment starting with a digit, takes color- and
  // its 1-based position. A taken name gets the smallest free suffix from -2 up, so color-4 ends
  // as color-4-3 once color-4-2 exists. Values are lowercase hex.
  EXPECT_EQ(CssPropertiesText(p.list, p.comments),
            ":root {\n"
            "  --header-background: #c86432;\n"
            "  --header-background-2: #010101;\n"
            "  --header-background-2-2: #020202;\n"
            "  --color-4: #030303;\n"
            "  --color-5: #040404;\n"
            "  --gr-n-blue: #050505;\n"
            "  --color-4-2: #060606;\n"
            "  --color-4-3: #070707;\n"
            "}\n");
  EXPECT_EQ(CssPropertiesText({}, {}), ":root {\n}\n");
}

TEST(JsonPalette, EntriesAndEscapes) {
  const TPalette p = Make({{Rgb(200, 100, 50), "Sky \"blue\" \\ \t\n\x01 Grün"},
                           {Rgb(0, 0, 0), nullptr},
                           {Rgb(1, 2, 3), "bad \xFF\xC3 byte \xED\xA0\x80"}});
  EXPECT_EQ(
      JsonPaletteText(p.list, p.comments),
      "[\n"
      "  {\"hex\": \"#C86432\", \"rgb\": [200, 100, 50], \"comment\": \"Sky \\\"blue\\\" \\\\ \\t\\n\\u0001 Grün\"},\n"
      "  {\"hex\": \"#000000\", \"rgb\": [0, 0, 0], \"comment\": \"\"},\n"
      "  {\"hex\": \"#010203\", \"rgb\": [1, 2, 3], \"comment\": \"bad \xEF\xBF\xBD\xEF\xBF\xBD byte "
      "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"}\n"
      "]\n");
  // An empty list writes an empty array.
  EXPECT_EQ(JsonPaletteText({}, {}), "[]\n");
}
