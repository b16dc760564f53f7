#pragma once
// Text helpers the notations, the typed-colour reader and the colour list format
// share: hexadecimal bytes and the blanks that are trimmed.

#include <cstdint>
#include <string>
#include <string_view>

namespace huevane::detail {

// Two upper-case hexadecimal digits.
inline void AppendHexByte(std::string &out, std::uint8_t byte) {
  constexpr char kHexDigits[] = "0123456789ABCDEF";
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xF];
}

// 0..15 for a hexadecimal digit of either case, else -1.
inline int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Bytes 0..32 (controls and the space) count as blanks.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace huevane::detail
