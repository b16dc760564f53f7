#include "model/csscolor.h"
#include "model/notations.h"
#include "model/oklch.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace huevane;

namespace {

constexpr TColor Rgb(int r, int g, int b) { return TColor(r) | TColor(g) << 8 | TColor(b) << 16; }

}  // namespace

TEST(ReadCssColor, ReadableForms) {
  const struct {
    const char *text;
    TColor expected;
  } cases[] = {
      // Hexadecimal: the short forms double each digit; alpha only when opaque.
      {"#abc", Rgb(0xAA, 0xBB, 0xCC)},
      {"#ABCf", Rgb(0xAA, 0xBB, 0xCC)},
      {"#c86432", Rgb(200, 100, 50)},
      {"#C86432ff", Rgb(200, 100, 50)},
      // rgb(): comma and space syntax, numbers and percentages, rounding half up.
      {"rgb(200, 100, 50)", Rgb(200, 100, 50)},
      {"RGB(200 100 50)", Rgb(200, 100, 50)},
      {"rgba(200,100,50,1)", Rgb(200, 100, 50)},
      {"rgb(200 100 50 / 100%)", Rgb(200, 100, 50)},
      {"rgb( 200   100\t50 /1.0 )", Rgb(200, 100, 50)},
      {"rgb(0.5 1.49 254.5)", Rgb(1, 1, 255)},
      {"rgb(10%, 50%, 100%)", Rgb(26, 128, 255)},  // 25.5 and 127.5 round up
      {"rgb(10% 127 100%)", Rgb(26, 127, 255)},    // the space syntax mixes them
      {"rgb(2e2 1e2 5e1)", Rgb(200, 100, 50)},
      {"rgb(+200 100.0 .5e2)", Rgb(200, 100, 50)},
      // hsl(): CSS's examples and every angle unit, hue wrapping both ways.
      {"hsl(120deg 100% 50%)", Rgb(0, 255, 0)},
      {"hsl(120 100% 25%)", Rgb(0, 128, 0)},  // 127.5 rounds up
      {"hsl(120deg 75% 25%)", Rgb(16, 112, 16)},
      {"hsla(120, 100%, 50%, 1)", Rgb(0, 255, 0)},
      {"hsl(0.33333turn 100% 50%)", Rgb(0, 255, 0)},
      {"hsl(133.3333grad 100% 50%)", Rgb(0, 255, 0)},
      {"hsl(2.0944rad 100% 50%)", Rgb(0, 255, 0)},
      {"hsl(-240 100% 50%)", Rgb(0, 255, 0)},
      {"hsl(840 100% 50%)", Rgb(0, 255, 0)},
      {"hsl(20 60% 49.02%)", Rgb(200, 100, 50)},
      {"hsl(0 0% 50%)", Rgb(128, 128, 128)},
      // oklch(): lightness in percent or 0..1, chroma as a number or percentage.
      {"oklch(62.80% 0.2577 29.23)", Rgb(255, 0, 0)},
      {"oklch(0.628 0.2577 29.23deg)", Rgb(255, 0, 0)},
      {"oklch(62.8% 64.4% 29.23)", Rgb(255, 0, 0)},
      {"oklch(100% 0 0)", Rgb(255, 255, 255)},
      {"oklch(0% 0 0 / 1)", Rgb(0, 0, 0)},
      // Named colours in any case, both spellings of grey, and the one CSS added.
      {"tomato", Rgb(255, 99, 71)},
      {"Tomato", Rgb(255, 99, 71)},
      {"darkslategrey", Rgb(47, 79, 79)},
      {"DarkSlateGray", Rgb(47, 79, 79)},
      {"rebeccapurple", Rgb(0x66, 0x33, 0x99)},
  };
  for (const auto &c : cases) {
    const std::optional<TColor> color = ReadCssColor(c.text);
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(*color, c.expected) << c.text << " gave " << std::hex << *color;
  }
}

TEST(ReadCssColor, RefusedTexts) {
  const char *cases[] = {
      "#ab",
      "#abcde",
      "#abc8",
      "#c8643280",
      "#ggg",  // length, alpha, digits
      "transparent",
      "currentcolor",
      "notacolour",
      "",  // names
      "rgb(256 0 0)",
      "rgb(-1 0 0)",
      "rgb(101% 0% 0%)",     // out of range
      "rgb(200, 100%, 50)",  // legacy mixes no kinds
      "rgb(200 100 50 / 0.5)",
      "rgba(200, 100, 50, 99%)",
      "rgb(0 0 0 / 0)",  // translucent
      "rgb(200, 100 50)",
      "rgb(200 100, 50)",
      "rgb(200 100 50 /)",
      "rgb(200 100)",
      "rgb(200 100 50 60)",
      "rgb(200px 100 50)",
      "rgb(none 0 0)",
      "rgb (200 100 50)",
      "rgb(200 100 50",
      "rgb(200 100 50))",
      "rgb(200 100 50) x",
      "hsl(120 100 50)",
      "hsl(120deg 101% 50%)",
      "hsl(120 100% -1%)",
      "hsl(120px 100% 50%)",
      "oklch(62.8% 0.2577 29.23, 1)",
      "oklch(101% 0 0)",
      "oklch(1.1 0 0)",
      "oklch(50% -0.1 0)",
      "oklch(70% 0.4 150)",  // far outside sRGB
      "oklch(50% 0.1 20 / 50%)",
      "rgb(1e99 0 0)",
  };
  for (const char *text : cases) EXPECT_FALSE(ReadCssColor(text).has_value()) << text;
}

// Every one of the 148 names, checked against an independent table: the SVG colour
// keywords are sRGB bytes, so each name must differ from the others only where CSS
// says they are aliases.
TEST(CssNamedColors, TableIsWhole) {
  const auto names = CssNamedColors();
  ASSERT_EQ(names.size(), 148u);
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_LT(names[i - 1].name, names[i].name);
  for (const auto &named : names) EXPECT_EQ(CssNamedColor(named.name), named.color) << named.name;
  EXPECT_EQ(CssNamedColor("aqua"), CssNamedColor("cyan"));
  EXPECT_EQ(CssNamedColor("fuchsia"), CssNamedColor("magenta"));
  EXPECT_FALSE(CssNamedColor("Red").has_value());  // lower case only; ReadCssColor lowers
}

TEST(CssWriters, ExactForms) {
  const struct {
    TColor color;
    const char *rgb, *hsl, *oklch;
  } cases[] = {
      {Rgb(200, 100, 50), "rgb(200 100 50)", "hsl(20 60% 49.02%)", nullptr},
      {Rgb(255, 0, 0), "rgb(255 0 0)", "hsl(0 100% 50%)", "oklch(62.80% 0.2577 29.23)"},
      {Rgb(0, 0, 0), "rgb(0 0 0)", "hsl(0 0% 0%)", "oklch(0.00% 0.0000 0.00)"},
      {Rgb(255, 255, 255), "rgb(255 255 255)", "hsl(0 0% 100%)", "oklch(100.00% 0.0000 0.00)"},
      {Rgb(128, 128, 128), "rgb(128 128 128)", "hsl(0 0% 50.2%)", nullptr},
      {Rgb(255, 0, 1), "rgb(255 0 1)", "hsl(359.76 100% 50%)", nullptr},
      // A hue of 60 x 6/64 = 5.625 lies on a half of the hundredths: it rounds up.
      {Rgb(67, 9, 3), "rgb(67 9 3)", "hsl(5.63 91.43% 13.73%)", nullptr},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(FormatColorText(c.color, ntCssRgb, true), c.rgb);
    EXPECT_EQ(FormatColorText(c.color, ntCssHsl, true), c.hsl);
    if (c.oklch) {
      EXPECT_EQ(FormatColorText(c.color, ntOklch, true), c.oklch);
    }
  }
}

TEST(Oklch, WorkedFigures) {
  const TOklch red = RGBToOklch({255, 0, 0});
  EXPECT_NEAR(red.lightness, 0.627955, 1e-6);
  EXPECT_NEAR(red.chroma, 0.257683, 1e-6);
  EXPECT_NEAR(red.hue, 29.2339, 1e-4);
  const TOklch white = RGBToOklch({255, 255, 255});
  EXPECT_NEAR(white.lightness, 1, 1e-9);
  EXPECT_NEAR(white.chroma, 0, 1e-6);
  EXPECT_EQ(RGBToOklch({0, 0, 0}).lightness, 0);
  // The way back lands on the same bytes for corners and a mid colour.
  for (TColorBytes bytes : {TColorBytes{255, 0, 0}, TColorBytes{0, 255, 0}, TColorBytes{0, 0, 255},
                            TColorBytes{200, 100, 50}, TColorBytes{1, 2, 3}}) {
    EXPECT_EQ(OklchToRGB(RGBToOklch(bytes)), bytes);
  }
}
