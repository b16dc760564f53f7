#pragma once
// The arithmetic of the editor's three mixing sliders.

#include "model/colormodel.h"

#include <array>

namespace huevane {

// Indices of the mixing-mode radio group.
enum TMixingMode : int { mmRGB = 0, mmHSV = 1, mmHSL = 2 };

using TSliderTriple = std::array<int, 3>;

// The three slider maxima of a mode: 255, 255, 255 or 360, 100, 100.
TSliderTriple SliderMaxima(TMixingMode mode);

// The whole slider positions that show `color` in `mode`.
TSliderTriple SliderPositions(TMixingMode mode, TColor color);

// The colour that the whole positions p1, p2, p3 mix in `mode`: the low bytes
// in RGB, HSVToRGB or HSLToRGB of the positions in HSV and HSL. Positions are
// not checked against the maxima.
TColor MixSliderColor(TMixingMode mode, int p1, int p2, int p3);

}  // namespace huevane
