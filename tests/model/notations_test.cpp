#include "model/notations.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace huevane;

namespace {

constexpr TColor Rgb(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

}  // namespace

TEST(FormatColorText, NineNotationsOfWorkedColours) {
  const struct {
    TColor color;
    const char *texts[kNotationCount];
  } cases[] = {
      {Rgb(200, 100, 50),
       {"#C86432", "200, 100, 50", "0.78, 0.39, 0.20", "0xC86432", "20° 75% 78%", "20°, 60%, 49%", "14, 153, 125",
        "13, 144, 118", "0 50 75 22"}},
      {Rgb(255, 0, 0),
       {"#FF0000", "255, 0, 0", "1.00, 0.00, 0.00", "0xFF0000", "0° 100% 100%", "0°, 100%, 50%", "0, 255, 128",
        "0, 240, 120", "0 100 100 0"}},
      {Rgb(0, 0, 0),
       {"#000000", "0, 0, 0", "0.00, 0.00, 0.00", "0x000000", "0° 0% 0%", "0°, 0%, 0%", "0, 0, 0", "0, 0, 0",
        "0 0 0 100"}},
      // Hues just below 360 round up to 360.
      {Rgb(255, 0, 1),
       {"#FF0001", "255, 0, 1", "1.00, 0.00, 0.00", "0xFF0001", "360° 100% 100%", "360°, 100%, 50%", "255, 255, 128",
        "240, 240, 120", "0 100 100 0"}},
      // HEX keeps the red-first order, not the blue-first order of the value.
      {Rgb(0x12, 0x34, 0x56),
       {"#123456", "18, 52, 86", "0.07, 0.20, 0.34", "0x123456", "210° 79% 34%", "210°, 65%, 20%", "149, 167, 52",
        "140, 157, 49", "79 40 0 66"}},
  };
  for (const auto &c : cases) {
    for (int n = 0; n < kNotationCount; ++n) {
      EXPECT_EQ(FormatColorText(c.color, n, true), c.texts[n]) << "notation " << n;
    }
  }
}

TEST(FormatColorText, OptionsAndIndexOutsideTheList) {
  EXPECT_EQ(FormatColorText(Rgb(200, 100, 50), ntHtml, false), "C86432");
  EXPECT_EQ(FormatColorText(Rgb(200, 100, 50), ntHex, false), "0xC86432");  // HTML only
  EXPECT_EQ(FormatColorText(Rgb(200, 100, 50), ntRgb01, true, ","), "0,78, 0,39, 0,20");
  EXPECT_EQ(FormatColorText(clNoColor, ntHtml, true), "#FFFFFF");
  for (int n : {-1, kWrittenNotationCount, 100}) EXPECT_EQ(FormatColorText(Rgb(1, 2, 3), n, true), "") << n;
}

// "%.2f" of byte / 255, written without printf: compare with printf for all bytes.
TEST(FormatColorText, FractionsMatchPrintf) {
  for (int v = 0; v < 256; ++v) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.2f, %.2f, %.2f", v / 255.0, v / 255.0, v / 255.0);
    EXPECT_EQ(FormatColorText(Rgb(v, v, v), ntRgb01, true), expected);
  }
}

TEST(FormatSteps, RoundHalvesToEven) {
  EXPECT_EQ(FormatHSV({20.5, 57.5, 54.5}), "20° 58% 54%");
  EXPECT_EQ(FormatHSL({359.76, 0.545, 0.125}), "360°, 55%, 12%");
  EXPECT_EQ(FormatHSLBytes({14, 153, 125}), "14, 153, 125");
  EXPECT_EQ(FormatCMYK({0, 0.5, 0.125, 0.375}), "0 50 12 38");
}

TEST(ParseTypedColor, ReadableTexts) {
  const struct {
    const char *text;
    TColor expected;
  } cases[] = {
      {"#C86432", Rgb(200, 100, 50)},
      {"c86432", Rgb(200, 100, 50)},
      {"0xC86432", Rgb(200, 100, 50)},
      {"0XC86432", Rgb(200, 100, 50)},
      {"#0xc86432", Rgb(200, 100, 50)},
      {"123456", Rgb(0x12, 0x34, 0x56)},  // six digits are hexadecimal
      {"1,2,34", Rgb(1, 2, 34)},          // six characters, not hexadecimal
      {"200, 100, 50", Rgb(200, 100, 50)},
      {"200 100 50", Rgb(200, 100, 50)},
      {"  200,100,50 \t", Rgb(200, 100, 50)},
      {"\r\n #C86432\x01", Rgb(200, 100, 50)},  // codes 0..32 trimmed
      {"14, 153, 125", Rgb(14, 153, 125)},
      {"200 ,\t100  , 50", Rgb(200, 100, 50)},  // blanks next to a comma belong to it
      {"+200, -0, 050", Rgb(200, 0, 50)},
      {"0, 255, 0", Rgb(0, 255, 0)},
      {"\"200\", \" 100 \", 50", Rgb(200, 100, 50)},  // quoted items
  };
  for (const auto &c : cases) {
    const std::optional<TColor> color = ParseTypedColor(c.text);
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(*color, c.expected) << c.text;
  }
}

TEST(ParseTypedColor, UnreadableTexts) {
  const char *cases[] = {
      "",
      "   ",
      "0x#C86432",      // prefixes in the wrong order
      "#200, 100, 50",  // prefixed, not six hex digits
      "#C8643",         // five digits
      "C864321",        // seven
      "#C8643G",
      "200, 100",       // two numbers
      "200,,50",        // empty middle item
      "200, 100, 50,",  // empty last item
      ",200, 100, 50",
      "300, 0, 0",  // outside 0..255
      "-1, 0, 0",
      "99999999999999999999, 0, 0",
      "$FF, 0, 0",  // no other integer forms
      "1e2, 0, 0",
      "+, 0, 0",
      "\"200, 100, 50\"",   // one quoted item holding commas
      "\"200\"\"\", 1, 2",  // "" inside a quote is a quote character
      "\"200, 1, 2",        // unterminated quote runs to the end
      "# C86432",
      "20° 75%",  // the notations that round, short or out of range
      "361° 75% 78%",
      "20° 101% 78%",
      "20°, 75% 78%",  // HSL's commas and HSB's blanks mixed
      "20° 75 78%",
      "0 50 75 101",
      "0 50 75 22 1",
      "1.01, 0.39, 0.20",
      "0.78; 0.39; 0.20",
      "0,78, 0,39, 0,20",  // a comma is no decimal separator unless the user's
  };
  for (const char *text : cases) EXPECT_FALSE(ParseTypedColor(text).has_value()) << text;
}

TEST(ParseTypedColor, ReadsWhatFormatWrites) {
  for (TColor c : {Rgb(0, 0, 0), Rgb(200, 100, 50), Rgb(255, 255, 255), Rgb(1, 2, 3)}) {
    for (int n : {ntHtml, ntRgb, ntHex}) {
      EXPECT_EQ(ParseTypedColor(FormatColorText(c, n, true)), c) << n;
      EXPECT_EQ(ParseTypedColor(FormatColorText(c, n, false)), c) << n;
    }
  }
}

// The notations that round are read back by their form. Where several colours write
// a text, the one nearest its exact value wins: HSB 20° 75% 78% is exactly
// (198.9, 99.45, 49.7), so (199, 99, 50) rather than the (200, 100, 50) that wrote it.
TEST(ParseTypedColor, NotationsThatRoundByTheirForm) {
  const struct {
    const char *text;
    const char *separator;
    TColor expected;
  } cases[] = {
      {"20° 75% 78%", ".", Rgb(199, 99, 50)},
      {"20°, 60%, 49%", ".", Rgb(200, 100, 50)},
      {"20, 60%, 49%", ".", Rgb(200, 100, 50)},  // the degree sign may be left out
      {"0 50 75 22", ".", Rgb(199, 99, 50)},
      {"0% 50% 75% 22%", ".", Rgb(199, 99, 50)},
      {"0.78, 0.39, 0.20", ".", Rgb(199, 99, 51)},
      {"0,78, 0,39, 0,20", ",", Rgb(199, 99, 51)},
      {"0.78, 0,39, 0.2", ",", Rgb(199, 99, 51)},  // either separator
      {"1, 0.5, 0", ".", Rgb(255, 128, 0)},
      // No colour writes 360° with hue 0's bytes: the nearest that does.
      {"360° 100% 100%", ".", Rgb(255, 0, 1)},
      {"0° 0% 0%", ".", Rgb(0, 0, 0)},
      {"0 0 0 100", ".", Rgb(0, 0, 0)},
      // A text no colour writes gives its exact value rounded.
      {"0.784, 0, 0", ".", Rgb(200, 0, 0)},
  };
  for (const auto &c : cases) {
    const std::optional<TColor> color = ParseTypedColor(c.text, c.separator);
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(*color, c.expected) << c.text << " gave " << std::hex << *color;
  }
}

// A few colours of each notation through the text and back (but the byte scales of
// HSL, which read as RGB); the whole cube is
// checked by notation_roundtrip_check.
TEST(ParseTypedColor, ReadsBackEveryNotation) {
  for (TColor c : {Rgb(0, 0, 0), Rgb(200, 100, 50), Rgb(255, 0, 1), Rgb(1, 2, 3), Rgb(254, 255, 255)}) {
    for (int n = 0; n < kWrittenNotationCount; ++n) {
      if (n == ntHsl255 || n == ntHsl240) continue;  // three whole numbers stay RGB
      for (const char *separator : {".", ","}) {
        const std::string text = FormatColorText(c, n, true, separator);
        const std::optional<TColor> back = ParseTypedColor(text, separator);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(FormatColorText(*back, n, true, separator), text);
      }
    }
  }
}
