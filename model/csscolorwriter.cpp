// Writing a colour as CSS: rgb(), hsl() and oklch().
#include "model/csscolor.h"

#include "model/oklch.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace huevane {

namespace {

void AppendInt(std::string &out, long long n) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// num / den rounded to hundredths, halves up (num, den > 0), written without
// trailing zeros or a bare point: 49.02, 60, 0.5.
void AppendHundredths(std::string &out, long long num, long long den) {
  const long long hundredths = (200 * num + den) / (2 * den);
  AppendInt(out, hundredths / 100);
  const long long fraction = hundredths % 100;
  if (fraction == 0) return;
  out += '.';
  out += char('0' + fraction / 10);
  if (fraction % 10 != 0) out += char('0' + fraction % 10);
}

// A figure with a fixed number of decimals, a point, never a minus sign on zero.
void AppendFixed(std::string &out, double value, int decimals) {
  char text[64];
  const char *end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  std::string_view written(text, std::size_t(end - text));
  if (written.front() == '-' && written.find_first_not_of("-0.") == std::string_view::npos) written.remove_prefix(1);
  out += written;
}

}  // namespace

void AppendCssRgb(std::string &out, TColorBytes bytes) {
  out += "rgb(";
  AppendInt(out, bytes.red);
  out += ' ';
  AppendInt(out, bytes.green);
  out += ' ';
  AppendInt(out, bytes.blue);
  out += ')';
}

void AppendCssHsl(std::string &out, TColorBytes bytes) {
  // Exact figures from the bytes, so that the rounding to hundredths sees true halves.
  const int r = bytes.red, g = bytes.green, b = bytes.blue;
  const int max = std::max({r, g, b}), min = std::min({r, g, b});
  const int d = max - min, sum = max + min;
  out += "hsl(";
  if (d == 0) {
    out += "0 0% ";
  } else {
    // Hue in sixths of a turn: the numerator over d.
    long long sixths;
    if (r == max) {
      sixths = g - b + (g < b ? 6 * d : 0);
    } else if (g == max) {
      sixths = b - r + 2 * d;
    } else {
      sixths = r - g + 4 * d;
    }
    AppendHundredths(out, 60 * sixths, d);
    out += ' ';
    AppendHundredths(out, 100LL * d, 255 - std::abs(sum - 255));
    out += "% ";
  }
  AppendHundredths(out, 100LL * sum, 510);
  out += "%)";
}

void AppendOklch(std::string &out, TColorBytes bytes) {
  const TOklch oklch = RGBToOklch(bytes);
  out += "oklch(";
  AppendFixed(out, oklch.lightness * 100, 2);
  out += "% ";
  const std::size_t chroma = out.size();
  AppendFixed(out, oklch.chroma, 4);
  out += ' ';
  // No hue for a chroma that rounds to nothing, nor 360 for one that rounds up.
  const bool grey = out.compare(chroma, 6, "0.0000") == 0;
  const std::size_t hue = out.size();
  AppendFixed(out, grey ? 0.0 : oklch.hue, 2);
  if (out.compare(hue, std::string::npos, "360.00") == 0) out.replace(hue, std::string::npos, "0.00");
  out += ')';
}

}  // namespace huevane
