#pragma once
// The twelve harmonious colours of the editor's strip.

#include "model/colormodel.h"

#include <array>

namespace huevane {

inline constexpr int kHarmoniousCount = 12;

// Cells 0..11: two shades, the colour itself (cell 2, unchanged, top byte
// included), two tints, its grey, the inverse halved, the inverse, the inverse
// halfway to white, and the colour with two channels exchanged (by its dominant
// channel) halved, as it is, and halfway to white.
std::array<TColor, kHarmoniousCount> HarmoniousColors(TColor color);

// Trunc(R 0.2126 + G 0.7152 + B 0.0722) in extended precision: white gives 255.
std::uint8_t GreyLevel(TColorBytes bytes);

}  // namespace huevane
