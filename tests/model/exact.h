#pragma once
// Exact rational arithmetic for checking the floating-point conversions.

#include <cstdint>

namespace huevane::exact {

// num / den with den > 0.
struct Fraction {
  std::int64_t num;
  std::int64_t den;
};

// Round half to even of an exact fraction.
inline std::int64_t RoundExact(Fraction f) {
  std::int64_t q = f.num / f.den;
  std::int64_t r = f.num % f.den;
  if (r < 0) {
    r += f.den;
    --q;
  }
  if (2 * r > f.den || (2 * r == f.den && (q & 1) != 0)) ++q;
  return q;
}

inline bool IsHalf(Fraction f) {
  std::int64_t r = f.num % f.den;
  if (r < 0) r += f.den;
  return 2 * r == f.den;
}

// A rounded floating result agrees with the exact value: equal to its rounding,
// or, when the exact value lies on a half, either neighbour (the floating steps
// decide those, and the example tables pin them down).
inline bool AgreesWithExact(std::int64_t got, Fraction exact) {
  if (!IsHalf(exact)) return got == RoundExact(exact);
  const std::int64_t below = RoundExact({exact.num - exact.den / 2, exact.den});
  return got == below || got == below + 1;
}

}  // namespace huevane::exact
