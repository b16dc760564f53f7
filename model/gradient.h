#pragma once
// The gradient strip between the newer and the older current colour.

#include "model/colormodel.h"

namespace huevane {

// Column `index` of a gradient `columns` wide: per channel
// from + (to - from) * index / columns, the quotient truncated towards zero.
// Column 0 is `from`; the last column stops one step short of `to`.
// `columns` <= 0 gives `from`.
TColor GradientColor(TColor from, TColor to, int index, int columns);

}  // namespace huevane
