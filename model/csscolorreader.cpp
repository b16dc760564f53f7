// Reading the sRGB colour forms of CSS Color 4. Numbers are kept exact to nine
// decimals, so rgb() and hsl() round on exact values as CSS defines them.
#include "model/csscolor.h"

#include "model/oklch.h"
#include "model/textbits.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace huevane {

namespace {

using detail::HexDigitValue;
using detail::IsAsciiLetter;
using detail::IsBlank;

using Int = __int128;
constexpr Int kUnit = 1'000'000'000;  // numbers are held in units of 1e-9
// Beyond this a number is no colour figure anyone writes; it is refused.
constexpr Int kLargest = Int(1'000'000'000'000'000'000) * 1'000'000'000'000;  // 1e30 units

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char &c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Int Pow10(int n) {
  Int p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// a / b rounded half to even, a >= 0, b > 0.
Int DivideRounded(Int a, Int b) {
  const Int q = a / b, r = a % b;
  return (2 * r > b || (2 * r == b && q % 2 != 0)) ? q + 1 : q;
}

// A CSS number at the start of `text`, consumed, in units of 1e-9; digits past
// the ninth decimal are rounded into it.
std::optional<Int> ReadNumber(std::string_view &text) {
  std::size_t pos = 0;
  const std::size_t n = text.size();
  bool negative = false;
  if (pos < n && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  Int mantissa = 0;
  int exponent = 0;  // of ten, applied to the mantissa
  bool anyDigit = false;
  const auto addDigit = [&](char c, bool fraction) {
    anyDigit = true;
    if (mantissa < kLargest) {
      mantissa = mantissa * 10 + (c - '0');
      if (fraction) --exponent;
    } else if (!fraction) {
      ++exponent;  // too many digits to keep: only their count matters
    }
  };
  while (pos < n && IsDigit(text[pos])) addDigit(text[pos++], false);
  if (pos + 1 < n && text[pos] == '.' && IsDigit(text[pos + 1])) {
    ++pos;
    while (pos < n && IsDigit(text[pos])) addDigit(text[pos++], true);
  }
  if (!anyDigit) return std::nullopt;
  if (pos < n && text[pos] == 'e') {
    std::size_t e = pos + 1;
    bool negativeExponent = false;
    if (e < n && (text[e] == '+' || text[e] == '-')) negativeExponent = text[e++] == '-';
    if (e < n && IsDigit(text[e])) {
      int value = 0;
      while (e < n && IsDigit(text[e])) {
        if (value < 1000) value = value * 10 + (text[e] - '0');
        ++e;
      }
      exponent += negativeExponent ? -value : value;
      pos = e;
    }
  }
  text.remove_prefix(pos);
  Int units = mantissa;
  const int shift = exponent + 9;
  if (mantissa != 0 && shift > 0) {
    for (int i = 0; i < shift; ++i) {
      if (units >= kLargest) return std::nullopt;
      units *= 10;
    }
  } else if (shift < 0) {
    units = -shift > 38 ? 0 : DivideRounded(mantissa, Pow10(-shift));
  }
  if (units > kLargest) return std::nullopt;
  return negative ? -units : units;
}

struct TToken {
  enum Kind { Number, Comma, Slash } kind = Number;
  Int value = 0;
  std::string_view unit;  // "", "%" or a unit name
};

// The arguments between the parentheses, or nothing for anything CSS would not
// take as numbers, commas and slashes.
std::optional<std::vector<TToken>> Tokens(std::string_view text) {
  std::vector<TToken> tokens;
  for (;;) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    if (text.empty()) return tokens;
    if (text.front() == ',' || text.front() == '/') {
      tokens.push_back({text.front() == ',' ? TToken::Comma : TToken::Slash, 0, {}});
      text.remove_prefix(1);
      continue;
    }
    TToken token;
    const std::optional<Int> value = ReadNumber(text);
    if (!value) return std::nullopt;
    token.value = *value;
    std::size_t unit = 0;
    if (!text.empty() && text.front() == '%') {
      unit = 1;
    } else {
      while (unit < text.size() && text[unit] >= 'a' && text[unit] <= 'z') ++unit;
    }
    token.unit = text.substr(0, unit);
    text.remove_prefix(unit);
    tokens.push_back(token);
  }
}

// The colour figures of a function and whether an alpha came after them.
struct TArguments {
  std::vector<TToken> figures;
  std::optional<TToken> alpha;
  bool legacy = false;  // separated by commas
};

// "A, B, C[, alpha]" or "A B C[ / alpha]".
std::optional<TArguments> Arguments(const std::vector<TToken> &tokens, bool legacyAllowed) {
  TArguments args;
  bool commas = false;
  for (const TToken &t : tokens) commas |= t.kind == TToken::Comma;
  args.legacy = commas;
  if (commas) {
    if (!legacyAllowed || tokens.size() % 2 == 0) return std::nullopt;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if ((i % 2 == 0) != (tokens[i].kind == TToken::Number)) return std::nullopt;
      if (i % 2 == 1 && tokens[i].kind != TToken::Comma) return std::nullopt;
      if (i % 2 == 0) args.figures.push_back(tokens[i]);
    }
    if (args.figures.size() == 4) {
      args.alpha = args.figures.back();
      args.figures.pop_back();
    }
  } else {
    std::size_t i = 0;
    while (i < tokens.size() && tokens[i].kind == TToken::Number) args.figures.push_back(tokens[i++]);
    if (i < tokens.size()) {
      if (tokens[i].kind != TToken::Slash || i + 2 != tokens.size() || tokens[i + 1].kind != TToken::Number) {
        return std::nullopt;
      }
      args.alpha = tokens[i + 1];
    }
  }
  if (args.figures.size() != 3) return std::nullopt;
  return args;
}

// Only a fully opaque colour can be a colour of the list.
bool Opaque(const std::optional<TToken> &alpha) {
  if (!alpha) return true;
  if (alpha->unit.empty()) return alpha->value == kUnit;
  return alpha->unit == "%" && alpha->value == 100 * kUnit;
}

// n.5 rounds up; `value` >= 0 in units of `unit`.
Int RoundHalfUp(Int value, Int unit) { return (2 * value + unit) / (2 * unit); }

std::optional<TColor> ReadRgb(const TArguments &args) {
  std::uint8_t bytes[3];
  for (int i = 0; i < 3; ++i) {
    const TToken &t = args.figures[i];
    // The legacy form does not mix numbers and percentages.
    if (args.legacy && t.unit != args.figures[0].unit) return std::nullopt;
    if (t.value < 0) return std::nullopt;
    if (t.unit.empty()) {
      if (t.value > 255 * kUnit) return std::nullopt;
      bytes[i] = std::uint8_t(RoundHalfUp(t.value, kUnit));
    } else if (t.unit == "%") {
      if (t.value > 100 * kUnit) return std::nullopt;
      bytes[i] = std::uint8_t(RoundHalfUp(t.value * 255, 100 * kUnit));
    } else {
      return std::nullopt;
    }
  }
  return BytesToColor({bytes[0], bytes[1], bytes[2]});
}

// Hue in units of 1e-10 degrees; nothing for a unit that is no angle.
std::optional<Int> HueTenths(const TToken &t) {
  if (t.unit.empty() || t.unit == "deg") return t.value * 10;
  if (t.unit == "grad") return t.value * 9;  // 400 grad a turn
  if (t.unit == "turn") return t.value * 3600;
  if (t.unit == "rad") {
    // Not exact in any case; a whole turn more or less changes nothing.
    const long double degrees =
        std::fmod(static_cast<long double>(t.value) / kUnit * 180 / std::numbers::pi_v<long double>, 360.0L);
    return Int(std::llround(degrees * 1e6L)) * 10'000;
  }
  return std::nullopt;
}

// hsl() by CSS's algorithm, f(n) = l - s min(l, 1 - l) max(-1, min(k - 3, 9 - k, 1)),
// k = (n + hue / 30) mod 12, in exact integers: hue in 1e-10 degrees, s and l in
// 1e-11 (percent figures in 1e-9).
std::optional<TColor> ReadHsl(const TArguments &args) {
  const std::optional<Int> hue = HueTenths(args.figures[0]);
  if (!hue) return std::nullopt;
  const TToken &sat = args.figures[1], &light = args.figures[2];
  if (sat.unit != "%" || light.unit != "%") return std::nullopt;
  const Int full = 100 * kUnit;  // 1 in units of 1e-11
  if (sat.value < 0 || sat.value > full || light.value < 0 || light.value > full) return std::nullopt;
  const Int turn = 360 * Int(10'000'000'000);
  const Int h = ((*hue % turn) + turn) % turn;
  const Int w = 30 * Int(10'000'000'000);  // 1 in units of k
  const Int s = sat.value, l = light.value;
  const Int m = std::min(l, full - l);
  const Int q = full * full * w;  // f's denominator
  std::uint8_t bytes[3];
  const int ns[3] = {0, 8, 4};
  for (int i = 0; i < 3; ++i) {
    const Int k = (ns[i] * w + h) % (12 * w);
    const Int t = std::clamp(std::min(k - 3 * w, 9 * w - k), -w, w);
    const Int f = l * full * w - s * m * t;  // f x q
    bytes[i] = std::uint8_t(RoundHalfUp(f * 255, q));
  }
  return BytesToColor({bytes[0], bytes[1], bytes[2]});
}

long double Real(Int units) { return static_cast<long double>(units) / kUnit; }

std::optional<TColor> ReadOklch(const TArguments &args) {
  const TToken &l = args.figures[0], &c = args.figures[1];
  TOklch oklch;
  if (l.unit == "%") {
    if (l.value < 0 || l.value > 100 * kUnit) return std::nullopt;
    oklch.lightness = double(Real(l.value) / 100);
  } else if (l.unit.empty()) {
    if (l.value < 0 || l.value > kUnit) return std::nullopt;
    oklch.lightness = double(Real(l.value));
  } else {
    return std::nullopt;
  }
  if (c.value < 0) return std::nullopt;
  if (c.unit == "%") {
    oklch.chroma = double(Real(c.value) * 0.4L / 100);  // 100% is 0.4
  } else if (c.unit.empty()) {
    oklch.chroma = double(Real(c.value));
  } else {
    return std::nullopt;
  }
  const std::optional<Int> hue = HueTenths(args.figures[2]);
  if (!hue) return std::nullopt;
  oklch.hue = double(static_cast<long double>(*hue % (360 * Int(10'000'000'000))) / 1e10L);
  const std::optional<TColorBytes> bytes = OklchToRGB(oklch);
  if (!bytes) return std::nullopt;
  return BytesToColor(*bytes);
}

std::optional<TColor> ReadHash(std::string_view digits) {
  int values[8];
  if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    values[i] = HexDigitValue(digits[i]);
    if (values[i] < 0) return std::nullopt;
  }
  int rgba[4] = {0, 0, 0, 255};
  const bool shortForm = digits.size() <= 4;
  for (std::size_t i = 0; i < (shortForm ? digits.size() : digits.size() / 2); ++i) {
    rgba[i] = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
  }
  if (rgba[3] != 255) return std::nullopt;
  return BytesToColor({std::uint8_t(rgba[0]), std::uint8_t(rgba[1]), std::uint8_t(rgba[2])});
}

}  // namespace

std::optional<TColor> ReadCssColor(std::string_view text) {
  // Every CSS form starts with '#' or a letter: other texts (the common three numbers)
  // are turned away before the lower-case copy, which would cost an allocation a line.
  if (text.empty() || (text.front() != '#' && !IsAsciiLetter(text.front()))) return std::nullopt;
  const std::string lower = Lower(text);
  std::string_view t = lower;
  if (!t.empty() && t.front() == '#') return ReadHash(t.substr(1));
  const std::size_t open = t.find('(');
  if (open == std::string_view::npos) return CssNamedColor(t);
  if (t.back() != ')') return std::nullopt;
  const std::string_view name = t.substr(0, open);
  const std::optional<std::vector<TToken>> tokens = Tokens(t.substr(open + 1, t.size() - open - 2));
  if (!tokens) return std::nullopt;
  const bool oklch = name == "oklch";
  const std::optional<TArguments> args = Arguments(*tokens, !oklch);
  if (!args || !Opaque(args->alpha)) return std::nullopt;
  if (name == "rgb" || name == "rgba") return ReadRgb(*args);
  if (name == "hsl" || name == "hsla") return ReadHsl(*args);
  if (oklch) return ReadOklch(*args);
  return std::nullopt;
}

}  // namespace huevane
