// CSS Color 4's conversion: sRGB transfer, linear sRGB to XYZ (D65), XYZ to LMS,
// cube root, LMS to OKLab; back through the inverse matrices.
#include "model/oklch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace huevane {

namespace {

using Real = long double;
using Matrix = std::array<std::array<Real, 3>, 3>;
using Vector = std::array<Real, 3>;

const Matrix kLinearToXyz = {{
    {506752.0L / 1228815, 87881.0L / 245763, 12673.0L / 70218},
    {87098.0L / 409605, 175762.0L / 245763, 12673.0L / 175545},
    {7918.0L / 409605, 87881.0L / 737289, 1001167.0L / 1053270},
}};
const Matrix kXyzToLms = {{
    {0.8190224379967030L, 0.3619062600528904L, -0.1288737815209879L},
    {0.0329836539323885L, 0.9292868615863434L, 0.0361446663506424L},
    {0.0481771893596242L, 0.2642395317527308L, 0.6335478284694309L},
}};
const Matrix kLmsToOklab = {{
    {0.2104542683093140L, 0.7936177747023054L, -0.0040720430116193L},
    {1.9779985324311684L, -2.4285922420485799L, 0.4505937096174110L},
    {0.0259040424655478L, 0.7827717124575296L, -0.8086757549230774L},
}};

Vector Times(const Matrix &m, const Vector &v) {
  Vector out{};
  for (int i = 0; i < 3; ++i) out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
  return out;
}

Matrix Inverse(const Matrix &m) {
  Matrix out{};
  const Real det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                   m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Cofactor of (j, i), by cyclic indices.
      const int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
      out[i][j] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
    }
  }
  return out;
}

Real ToLinear(Real c) {
  const Real a = std::fabs(c);
  return a <= 0.04045L ? c / 12.92L : std::copysign(std::pow((a + 0.055L) / 1.055L, 2.4L), c);
}

Real FromLinear(Real c) {
  const Real a = std::fabs(c);
  return a <= 0.0031308L ? 12.92L * c : std::copysign(1.055L * std::pow(a, 1 / 2.4L) - 0.055L, c);
}

}  // namespace

TOklch RGBToOklch(TColorBytes bytes) {
  const Vector linear = {ToLinear(bytes.red / 255.0L), ToLinear(bytes.green / 255.0L), ToLinear(bytes.blue / 255.0L)};
  Vector lms = Times(kXyzToLms, Times(kLinearToXyz, linear));
  for (Real &x : lms) x = std::cbrt(x);
  const Vector lab = Times(kLmsToOklab, lms);
  Real hue = std::atan2(lab[2], lab[1]) * 180 / std::numbers::pi_v<Real>;
  if (hue < 0) hue += 360;
  if (hue >= 360) hue -= 360;
  return {double(lab[0]), double(std::hypot(lab[1], lab[2])), double(hue)};
}

std::optional<TColorBytes> OklchToRGB(const TOklch &oklch) {
  static const Matrix kOklabToLms = Inverse(kLmsToOklab);
  static const Matrix kLmsToXyz = Inverse(kXyzToLms);
  static const Matrix kXyzToLinear = Inverse(kLinearToXyz);
  const Real hue = Real(oklch.hue) * std::numbers::pi_v<Real> / 180;
  const Vector lab = {Real(oklch.lightness), oklch.chroma * std::cos(hue), oklch.chroma * std::sin(hue)};
  Vector lms = Times(kOklabToLms, lab);
  for (Real &x : lms) x = x * x * x;
  const Vector linear = Times(kXyzToLinear, Times(kLmsToXyz, lms));
  std::uint8_t out[3];
  for (int i = 0; i < 3; ++i) {
    const Real scaled = FromLinear(linear[i]) * 255;
    // Rounding may bring a channel just outside 0..255 back, and so may the rounding
    // of the text's own figures (up to 0.27 past the half byte for every colour
    // written as oklch()); more may not.
    if (!(scaled >= -1 && scaled <= 256)) return std::nullopt;
    out[i] = static_cast<std::uint8_t>(std::lround(std::clamp(scaled, 0.0L, 255.0L)));
  }
  return TColorBytes{out[0], out[1], out[2]};
}

}  // namespace huevane
