// The notations that round (HSB/HSV, HSL, CMYK, RGB [0,1]) read back by their form.
#include "model/notationreader.h"

#include "model/extended.h"
#include "model/textbits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace huevane {

namespace {

using detail::Ext;
using detail::IsBlank;

using TFigures = std::array<std::int64_t, 4>;  // what a notation writes, unused ones 0
using TPoint = std::array<long double, 3>;     // an exact colour on the 0..255 scale

// The figures of each notation, as its writer rounds them.
TFigures HsvFigures(TColorBytes bytes) {
  const THSV hsv = RGBToHSV(bytes);
  return {RoundHalfEven(hsv.hue), RoundHalfEven(hsv.saturation), RoundHalfEven(hsv.value), 0};
}
TFigures HslFigures(TColorBytes bytes) {
  const THSL hsl = RGBToHSL(bytes);
  return {RoundHalfEven(hsl.hue), RoundHalfEven(Ext(hsl.saturation) * 100), RoundHalfEven(Ext(hsl.lightness) * 100), 0};
}
TFigures CmykFigures(TColorBytes bytes) {
  const TCMYK cmyk = RGBToCMYK(bytes);
  return {RoundHalfEven(Ext(cmyk.cyan) * 100), RoundHalfEven(Ext(cmyk.magenta) * 100),
          RoundHalfEven(Ext(cmyk.yellow) * 100), RoundHalfEven(Ext(cmyk.black) * 100)};
}
std::int64_t Hundredths(std::uint8_t byte) { return (std::int64_t(byte) * 200 + 255) / 510; }
TFigures Rgb01Figures(TColorBytes bytes) {
  return {Hundredths(bytes.red), Hundredths(bytes.green), Hundredths(bytes.blue), 0};
}

// The exact colours of the figures.
TPoint HsvPoint(long double h, long double s, long double v) {
  s /= 100;
  v = v / 100 * 255;
  const long double sector = std::fmod(h, 360) / 60;
  const long double c = v * s;
  const long double x = c * (1 - std::fabs(std::fmod(sector, 2) - 1));
  const long double m = v - c;
  switch (int(sector)) {
    case 0: return {v, x + m, m};
    case 1: return {x + m, v, m};
    case 2: return {m, v, x + m};
    case 3: return {m, x + m, v};
    case 4: return {x + m, m, v};
    default: return {v, m, x + m};
  }
}
TPoint HslPoint(long double h, long double s, long double l) {
  s /= 100;
  l /= 100;
  TPoint out;
  const int ns[3] = {0, 8, 4};
  for (int i = 0; i < 3; ++i) {
    const long double k = std::fmod(ns[i] + h / 30, 12);
    out[i] = 255 * (l - s * std::min(l, 1 - l) * std::max(-1.0L, std::min({k - 3, 9 - k, 1.0L})));
  }
  return out;
}

// Box offsets out to this many bytes, nearest first. A written text's colour lies
// within 4 of its exact value on every channel (hue, saturation and value each
// rounded by at most a half).
constexpr int kReach = 6;
struct TOffset {
  int dr, dg, db, norm2;
};
const std::vector<TOffset> &Offsets() {
  static const std::vector<TOffset> offsets = [] {
    std::vector<TOffset> list;
    for (int r = -kReach; r <= kReach; ++r) {
      for (int g = -kReach; g <= kReach; ++g) {
        for (int b = -kReach; b <= kReach; ++b) list.push_back({r, g, b, r * r + g * g + b * b});
      }
    }
    std::stable_sort(list.begin(), list.end(), [](const TOffset &a, const TOffset &b) { return a.norm2 < b.norm2; });
    return list;
  }();
  return offsets;
}

int ClampByte(long double x) { return int(std::clamp(std::lround(x), 0L, 255L)); }

// Of the colours round `point` whose figures are `wanted`, the nearest to it; the
// point rounded when there is none.
TColor NearestWriting(const TPoint &point, const TFigures &wanted, TFigures (*figures)(TColorBytes)) {
  const int centre[3] = {ClampByte(point[0]), ClampByte(point[1]), ClampByte(point[2])};
  const TColorBytes rounded{std::uint8_t(centre[0]), std::uint8_t(centre[1]), std::uint8_t(centre[2])};
  // The rounded point is the nearest colour of all: most texts end here.
  if (figures(rounded) == wanted) return BytesToColor(rounded);
  const auto distance2 = [&](int r, int g, int b) {
    return (r - point[0]) * (r - point[0]) + (g - point[1]) * (g - point[1]) + (b - point[2]) * (b - point[2]);
  };
  // A colour at offset o from the centre lies at least |o| - |centre - point| from
  // the point: once one matches at distance d, offsets beyond d + |centre - point|
  // cannot be nearer.
  const long double centreOff = std::sqrt(distance2(centre[0], centre[1], centre[2]));
  long double best = -1, limit = 0;
  TColor found = BytesToColor(rounded);
  for (const TOffset &o : Offsets()) {
    if (best >= 0 && o.norm2 > limit) break;
    const int r = centre[0] + o.dr, g = centre[1] + o.dg, b = centre[2] + o.db;
    if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) continue;
    const long double d2 = distance2(r, g, b);
    if (best >= 0 && d2 >= best) continue;
    const TColorBytes bytes{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
    if (figures(bytes) != wanted) continue;
    best = d2;
    const long double reach = std::sqrt(best) + centreOff;
    limit = reach * reach;
    found = BytesToColor(bytes);
  }
  return found;
}

// A small scanner over the text of one notation.
class TScanner {
public:
  TScanner(std::string_view text, std::string_view separator) : FText(text), FSeparator(separator) {}

  bool AtEnd() const { return FPos == FText.size(); }
  bool Take(std::string_view s) {
    if (FText.substr(FPos, s.size()) != s) return false;
    FPos += s.size();
    return true;
  }
  // Blanks and at most one comma between two figures; what it was.
  enum TGap { None, Blanks, Comma };
  TGap Gap() {
    const std::size_t start = FPos;
    SkipBlanks();
    bool comma = false;
    if (FPos < FText.size() && FText[FPos] == ',') {
      comma = true;
      ++FPos;
      SkipBlanks();
    }
    if (comma) return Comma;
    return FPos > start ? Blanks : None;
  }
  // A whole number of up to four digits.
  std::optional<std::int64_t> Whole() {
    std::int64_t value = 0;
    const std::size_t start = FPos;
    while (FPos < FText.size() && Digit(FText[FPos]) && FPos - start < 4) value = value * 10 + (FText[FPos++] - '0');
    if (FPos == start || (FPos < FText.size() && Digit(FText[FPos]))) return std::nullopt;
    return value;
  }
  // Digits with an optional fraction after the point or the user's separator, as
  // numerator over a power of ten; `fraction` tells whether there was one.
  struct TDecimal {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    bool fraction = false;
  };
  std::optional<TDecimal> Decimal() {
    const std::optional<std::int64_t> whole = Whole();
    if (!whole) return std::nullopt;
    TDecimal value{*whole, 1, false};
    for (std::string_view point : {std::string_view("."), FSeparator}) {
      if (point.empty() || FText.substr(FPos, point.size()) != point) continue;
      const std::size_t digits = FPos + point.size();
      if (digits >= FText.size() || !Digit(FText[digits])) continue;
      FPos = digits;
      value.fraction = true;
      // Up to twelve decimals; a longer fraction is no figure anyone writes.
      while (FPos < FText.size() && Digit(FText[FPos])) {
        if (value.denominator == 1'000'000'000'000) return std::nullopt;
        value.numerator = value.numerator * 10 + (FText[FPos++] - '0');
        value.denominator *= 10;
      }
      break;
    }
    return value;
  }

private:
  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  void SkipBlanks() {
    while (FPos < FText.size() && IsBlank(FText[FPos])) ++FPos;
  }
  std::string_view FText;
  std::string_view FSeparator;
  std::size_t FPos = 0;
};

constexpr std::string_view kDegree = "\xC2\xB0";

// "H° S% V%" (HSB/HSV, blanks between) or "H°, S%, L%" (HSL, commas between).
std::optional<TColor> ReadHueForm(std::string_view text) {
  TScanner scan(text, {});
  std::int64_t figures[3];
  TScanner::TGap gaps[2];
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      gaps[i - 1] = scan.Gap();
      if (gaps[i - 1] == TScanner::None) return std::nullopt;
    }
    const std::optional<std::int64_t> figure = scan.Whole();
    if (!figure) return std::nullopt;
    figures[i] = *figure;
    if (i == 0) {
      scan.Take(kDegree);  // the hue's sign may be left out
    } else if (!scan.Take("%")) {
      return std::nullopt;
    }
  }
  if (!scan.AtEnd() || gaps[0] != gaps[1]) return std::nullopt;
  if (figures[0] > 360 || figures[1] > 100 || figures[2] > 100) return std::nullopt;
  const TFigures wanted = {figures[0], figures[1], figures[2], 0};
  if (gaps[0] == TScanner::Blanks) {
    return NearestWriting(HsvPoint(figures[0], figures[1], figures[2]), wanted, HsvFigures);
  }
  return NearestWriting(HslPoint(figures[0], figures[1], figures[2]), wanted, HslFigures);
}

// "C M Y K": four whole numbers 0..100, with or without per cent signs.
std::optional<TColor> ReadCmyk(std::string_view text) {
  TScanner scan(text, {});
  long double inks[4];
  TFigures wanted;
  for (int i = 0; i < 4; ++i) {
    if (i > 0 && scan.Gap() == TScanner::None) return std::nullopt;
    const std::optional<std::int64_t> figure = scan.Whole();
    if (!figure || *figure > 100) return std::nullopt;
    scan.Take("%");
    wanted[i] = *figure;
    inks[i] = static_cast<long double>(*figure) / 100;
  }
  if (!scan.AtEnd()) return std::nullopt;
  TPoint point;
  for (int i = 0; i < 3; ++i) point[i] = 255 * (1 - inks[i]) * (1 - inks[3]);
  return NearestWriting(point, wanted, CmykFigures);
}

// "0.78, 0.39, 0.20": three numbers 0..1, at least one with a fraction.
std::optional<TColor> ReadFractions(std::string_view text, std::string_view separator) {
  TScanner scan(text, separator);
  TPoint point;
  TFigures wanted{};
  bool anyFraction = false;
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && scan.Gap() == TScanner::None) return std::nullopt;
    const auto figure = scan.Decimal();
    if (!figure || figure->numerator > figure->denominator) return std::nullopt;
    anyFraction |= figure->fraction;
    point[i] = static_cast<long double>(figure->numerator) * 255 / figure->denominator;
    // A figure of more than two decimals is written by no colour: -1 matches none.
    const std::int64_t hundredths = figure->numerator * 100;
    wanted[i] = hundredths % figure->denominator == 0 ? hundredths / figure->denominator : -1;
  }
  if (!scan.AtEnd() || !anyFraction) return std::nullopt;
  return NearestWriting(point, wanted, Rgb01Figures);
}

}  // namespace

std::optional<TColor> ReadNotationText(std::string_view text, std::string_view decimalSeparator) {
  if (text.find('%') != std::string_view::npos || text.find(kDegree) != std::string_view::npos) {
    if (const std::optional<TColor> color = ReadHueForm(text)) return color;
  }
  if (const std::optional<TColor> color = ReadCmyk(text)) return color;
  return ReadFractions(text, decimalSeparator);
}

}  // namespace huevane
