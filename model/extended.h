#pragma once
// Helpers for the colour arithmetic: each step is evaluated in 80-bit extended
// precision and its result narrowed to a double. Write a step as one expression
// whose first operand is `Ext`, so every operation in it happens in extended
// precision, and wrap it in Step().

#include <cfloat>

namespace huevane::detail {

static_assert(LDBL_MANT_DIG == 64, "the colour arithmetic needs 80-bit extended long double");

using Ext = long double;

// The constants of the arithmetic, as the nearest extended values.
inline constexpr Ext kOneThird = 1.0L / 3;
inline constexpr Ext kOneSixth = 1.0L / 6;
inline constexpr Ext kTwoThirds = 2.0L / 3;
inline constexpr Ext kOneHundredth = 0.01L;

// Narrows the extended result of a step to the double that is stored.
inline double Step(Ext x) { return static_cast<double>(x); }

}  // namespace huevane::detail
