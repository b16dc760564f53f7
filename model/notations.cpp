#include "model/notations.h"

#include "model/extended.h"
#include "model/textbits.h"

#include <charconv>

namespace huevane {

namespace {

using detail::AppendHexByte;

constexpr std::string_view kDegree = "\xC2\xB0";  // U+00B0 in UTF-8

void AppendInt(std::string &out, std::int64_t n) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  out.append(buffer, result.ptr);
}

void AppendRounded(std::string &out, long double x) { AppendInt(out, RoundHalfEven(x)); }

// "%.2f" of byte / 255. The hundredths are Round(100 byte / 255) computed
// exactly: 100 byte / 255 never lies on a half, so the rounding mode of a
// printf would not matter either.
void AppendFraction(std::string &out, std::uint8_t byte, std::string_view separator) {
  const unsigned hundredths = (unsigned(byte) * 200 + 255) / 510;
  out += char('0' + hundredths / 100);
  out += separator;
  out += char('0' + hundredths / 10 % 10);
  out += char('0' + hundredths % 10);
}

void AppendTriple(std::string &out, std::int64_t a, std::int64_t b, std::int64_t c) {
  AppendInt(out, a);
  out += ", ";
  AppendInt(out, b);
  out += ", ";
  AppendInt(out, c);
}

void AppendHSV(std::string &out, const THSV &hsv) {
  AppendRounded(out, hsv.hue);
  out += kDegree;
  out += ' ';
  AppendRounded(out, hsv.saturation);
  out += "% ";
  AppendRounded(out, hsv.value);
  out += '%';
}

void AppendHSL(std::string &out, const THSL &hsl) {
  AppendRounded(out, hsl.hue);
  out += kDegree;
  out += ", ";
  AppendRounded(out, detail::Ext(hsl.saturation) * 100);
  out += "%, ";
  AppendRounded(out, detail::Ext(hsl.lightness) * 100);
  out += '%';
}

void AppendHSLBytes(std::string &out, const THSLBytes &hsl) {
  AppendTriple(out, hsl.hue, hsl.saturation, hsl.lightness);
}

void AppendCMYK(std::string &out, const TCMYK &cmyk) {
  AppendRounded(out, detail::Ext(cmyk.cyan) * 100);
  out += ' ';
  AppendRounded(out, detail::Ext(cmyk.magenta) * 100);
  out += ' ';
  AppendRounded(out, detail::Ext(cmyk.yellow) * 100);
  out += ' ';
  AppendRounded(out, detail::Ext(cmyk.black) * 100);
}

// What `append` writes for `value`, as a string of its own.
template <typename T>
std::string Formatted(void (*append)(std::string &, const T &), const T &value) {
  std::string out;
  append(out, value);
  return out;
}

}  // namespace

std::string FormatHSV(const THSV &hsv) { return Formatted(AppendHSV, hsv); }
std::string FormatHSL(const THSL &hsl) { return Formatted(AppendHSL, hsl); }
std::string FormatHSLBytes(const THSLBytes &hsl) { return Formatted(AppendHSLBytes, hsl); }
std::string FormatCMYK(const TCMYK &cmyk) { return Formatted(AppendCMYK, cmyk); }

void AppendColorText(std::string &out, TColor color, int notation, bool showHash,
                     std::string_view decimalSeparator) {
  const TColorBytes bytes = ColorToBytes(color);
  switch (notation) {
    case ntHtml:
      if (showHash) out += '#';
      AppendHexByte(out, bytes.red);
      AppendHexByte(out, bytes.green);
      AppendHexByte(out, bytes.blue);
      break;
    case ntRgb:
      AppendTriple(out, bytes.red, bytes.green, bytes.blue);
      break;
    case ntRgb01:
      AppendFraction(out, bytes.red, decimalSeparator);
      out += ", ";
      AppendFraction(out, bytes.green, decimalSeparator);
      out += ", ";
      AppendFraction(out, bytes.blue, decimalSeparator);
      break;
    case ntHex:
      out += "0x";
      AppendHexByte(out, bytes.red);
      AppendHexByte(out, bytes.green);
      AppendHexByte(out, bytes.blue);
      break;
    case ntHsv:
      AppendHSV(out, RGBToHSV(bytes));
      break;
    case ntHsl:
      AppendHSL(out, RGBToHSL(bytes));
      break;
    case ntHsl255:
      AppendHSLBytes(out, RGBToHSL255(bytes));
      break;
    case ntHsl240:
      AppendHSLBytes(out, RGBToHSL240(bytes));
      break;
    case ntCmyk:
      AppendCMYK(out, RGBToCMYK(bytes));
      break;
    default:  // no notation selected
      break;
  }
}

std::string FormatColorText(TColor color, int notation, bool showHash,
                            std::string_view decimalSeparator) {
  std::string out;
  AppendColorText(out, color, notation, showHash, decimalSeparator);
  return out;
}

}  // namespace huevane
