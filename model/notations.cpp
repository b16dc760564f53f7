#include "model/notations.h"

#include "model/csscolor.h"
#include "model/extended.h"

#include <charconv>
#include <cstring>

namespace huevane {

namespace {

constexpr std::string_view kDegree = "\xC2\xB0";  // U+00B0 in UTF-8

// Writes a notation's text straight into the end of a string: the string grows once
// by the most the text can take and is cut back to what was written at the end, so
// the many short pieces cost no bounds checks or copies of their own.
class TTextWriter {
public:
  TTextWriter(std::string &out, std::size_t most) : FOut(out), FStart(out.size()) {
    out.resize(FStart + most);
    FEnd = out.data() + FStart;
  }
  ~TTextWriter() { FOut.resize(static_cast<std::size_t>(FEnd - FOut.data())); }
  TTextWriter(const TTextWriter &) = delete;
  TTextWriter &operator=(const TTextWriter &) = delete;

  void Put(char c) { *FEnd++ = c; }
  void Put(std::string_view text) {
    std::memcpy(FEnd, text.data(), text.size());
    FEnd += text.size();
  }
  void PutInt(std::int64_t n) { FEnd = std::to_chars(FEnd, FOut.data() + FOut.size(), n).ptr; }
  // Two upper-case hexadecimal digits.
  void PutHexByte(std::uint8_t byte) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    FEnd[0] = kHexDigits[byte >> 4];
    FEnd[1] = kHexDigits[byte & 0xF];
    FEnd += 2;
  }

private:
  std::string &FOut;
  std::size_t FStart;
  char *FEnd;
};

// Room for any text of the Format functions: at most four 64-bit numbers and punctuation.
constexpr std::size_t kMostText = 4 * 20 + 24;
// Room for any notation of a colour: at most four numbers of three digits (four with a
// sign, to spare), punctuation and three decimal separators.
std::size_t MostColorText(std::string_view decimalSeparator) { return 4 * 4 + 16 + 3 * decimalSeparator.size(); }

void PutRounded(TTextWriter &out, long double x) { out.PutInt(RoundHalfEven(x)); }

// "%.2f" of byte / 255. The hundredths are Round(100 byte / 255) computed
// exactly: 100 byte / 255 never lies on a half, so the rounding mode of a
// printf would not matter either.
void PutFraction(TTextWriter &out, std::uint8_t byte, std::string_view separator) {
  const unsigned hundredths = (unsigned(byte) * 200 + 255) / 510;
  out.Put(char('0' + hundredths / 100));
  out.Put(separator);
  out.Put(char('0' + hundredths / 10 % 10));
  out.Put(char('0' + hundredths % 10));
}

void PutTriple(TTextWriter &out, std::int64_t a, std::int64_t b, std::int64_t c) {
  out.PutInt(a);
  out.Put(", ");
  out.PutInt(b);
  out.Put(", ");
  out.PutInt(c);
}

void PutHSV(TTextWriter &out, const THSV &hsv) {
  PutRounded(out, hsv.hue);
  out.Put(kDegree);
  out.Put(' ');
  PutRounded(out, hsv.saturation);
  out.Put("% ");
  PutRounded(out, hsv.value);
  out.Put('%');
}

void PutHSL(TTextWriter &out, const THSL &hsl) {
  PutRounded(out, hsl.hue);
  out.Put(kDegree);
  out.Put(", ");
  PutRounded(out, detail::Ext(hsl.saturation) * 100);
  out.Put("%, ");
  PutRounded(out, detail::Ext(hsl.lightness) * 100);
  out.Put('%');
}

void PutHSLBytes(TTextWriter &out, const THSLBytes &hsl) { PutTriple(out, hsl.hue, hsl.saturation, hsl.lightness); }

void PutCMYK(TTextWriter &out, const TCMYK &cmyk) {
  PutRounded(out, detail::Ext(cmyk.cyan) * 100);
  out.Put(' ');
  PutRounded(out, detail::Ext(cmyk.magenta) * 100);
  out.Put(' ');
  PutRounded(out, detail::Ext(cmyk.yellow) * 100);
  out.Put(' ');
  PutRounded(out, detail::Ext(cmyk.black) * 100);
}

// What `put` writes for `value`, as a string of its own.
template <typename T>
std::string Formatted(void (*put)(TTextWriter &, const T &), const T &value) {
  std::string out;
  {
    TTextWriter writer(out, kMostText);
    put(writer, value);
  }
  return out;
}

}  // namespace

std::string FormatHSV(const THSV &hsv) { return Formatted(PutHSV, hsv); }
std::string FormatHSL(const THSL &hsl) { return Formatted(PutHSL, hsl); }
std::string FormatHSLBytes(const THSLBytes &hsl) { return Formatted(PutHSLBytes, hsl); }
std::string FormatCMYK(const TCMYK &cmyk) { return Formatted(PutCMYK, cmyk); }

namespace {

void PutColorText(TTextWriter &text, TColorBytes bytes, int notation, bool showHash,
                  std::string_view decimalSeparator) {
  switch (notation) {
    case ntHtml:
      if (showHash) text.Put('#');
      text.PutHexByte(bytes.red);
      text.PutHexByte(bytes.green);
      text.PutHexByte(bytes.blue);
      break;
    case ntRgb: PutTriple(text, bytes.red, bytes.green, bytes.blue); break;
    case ntRgb01:
      PutFraction(text, bytes.red, decimalSeparator);
      text.Put(", ");
      PutFraction(text, bytes.green, decimalSeparator);
      text.Put(", ");
      PutFraction(text, bytes.blue, decimalSeparator);
      break;
    case ntHex:
      text.Put("0x");
      text.PutHexByte(bytes.red);
      text.PutHexByte(bytes.green);
      text.PutHexByte(bytes.blue);
      break;
    case ntHsv: PutHSV(text, RGBToHSV(bytes)); break;
    case ntHsl: PutHSL(text, RGBToHSL(bytes)); break;
    case ntHsl255: PutHSLBytes(text, RGBToHSL255(bytes)); break;
    case ntHsl240: PutHSLBytes(text, RGBToHSL240(bytes)); break;
    case ntCmyk: PutCMYK(text, RGBToCMYK(bytes)); break;
    default:  // no notation selected
      break;
  }
}

}  // namespace

void AppendColorText(std::string &out, TColor color, int notation, bool showHash, std::string_view decimalSeparator) {
  switch (notation) {
    case ntCssRgb: return AppendCssRgb(out, ColorToBytes(color));
    case ntCssHsl: return AppendCssHsl(out, ColorToBytes(color));
    case ntOklch: return AppendOklch(out, ColorToBytes(color));
    default: break;
  }
  TTextWriter text(out, MostColorText(decimalSeparator));
  PutColorText(text, ColorToBytes(color), notation, showHash, decimalSeparator);
}

void AppendAllColorTexts(std::string &out, TColor color, bool showHash, std::string_view decimalSeparator) {
  const TColorBytes bytes = ColorToBytes(color);
  TTextWriter text(out, kNotationCount * (MostColorText(decimalSeparator) + 1));
  for (int notation = 0; notation < kNotationCount; ++notation) {
    if (notation > 0) text.Put('\t');
    PutColorText(text, bytes, notation, showHash, decimalSeparator);
  }
}

std::string FormatColorText(TColor color, int notation, bool showHash, std::string_view decimalSeparator) {
  std::string out;
  AppendColorText(out, color, notation, showHash, decimalSeparator);
  return out;
}

}  // namespace huevane
