#pragma once
// The values the picker's options choose among: the magnifier's zooms, the sample
// areas and the colour wheels' sizes. Menus, the settings file and the magnifier all
// take them from here, so a new choice is one more entry.

#include <array>
#include <cstddef>

namespace huevane {

// Screen pixels per magnified block.
inline constexpr std::array<int, 3> kZoomFactors = {3, 9, 15};
// Side of the square of screen pixels whose mean is the sampled colour.
inline constexpr std::array<int, 3> kSampleAreas = {1, 3, 5};
// Segments a colour wheel shows.
inline constexpr std::array<int, 4> kWheelColourCounts = {6, 18, 36, 54};

// The place of `value` in `table`, or -1.
template <std::size_t N>
constexpr int PlaceIn(const std::array<int, N> &table, int value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i] == value) return static_cast<int>(i);
  }
  return -1;
}

constexpr bool IsZoomFactor(int factor) { return PlaceIn(kZoomFactors, factor) >= 0; }
constexpr bool IsSampleArea(int area) { return PlaceIn(kSampleAreas, area) >= 0; }
constexpr bool IsWheelColourCount(int count) { return PlaceIn(kWheelColourCounts, count) >= 0; }

}  // namespace huevane
