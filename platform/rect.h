#pragma once
// Screen and canvas rectangles: Left, Top, Right, Bottom with Right and Bottom
// exclusive, as the sampler and the paint handlers use them.

#include <cstdint>

namespace huevane {

struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  friend bool operator==(const TRect &, const TRect &) = default;
};

inline std::int32_t RectWidth(const TRect &r) { return r.Right - r.Left; }
inline std::int32_t RectHeight(const TRect &r) { return r.Bottom - r.Top; }

// A negative dx or dy shrinks the rectangle.
inline void GrowRect(TRect &r, std::int32_t dx, std::int32_t dy) {
  r.Left -= dx;
  r.Right += dx;
  r.Top -= dy;
  r.Bottom += dy;
}

inline void ShiftRect(TRect &r, std::int32_t dx, std::int32_t dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

inline bool RectIsEmpty(const TRect &r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// The common part of two rectangles; empty (all zero) when they do not meet.
inline TRect IntersectRect(const TRect &a, const TRect &b) {
  TRect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top, a.Right < b.Right ? a.Right : b.Right,
          a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
  return RectIsEmpty(r) ? TRect{} : r;
}

}  // namespace huevane
