#pragma once
// What the sub-commands share: the FORMAT option and writing a colour in it.

#include "model/colormodel.h"

#include <optional>
#include <string>
#include <string_view>

namespace huevane::cli {

// FORMAT names are the model's notation keys (html ... cmyk, css-rgb, css-hsl,
// oklch), mapping to their notation indices; "all" is kAllFormats.
inline constexpr int kAllFormats = -2;
std::optional<int> ParseFormatName(std::string_view name);

// The colour in `format`; kAllFormats gives the nine notations separated by TABs.
// Decimal separators follow the user's LC_NUMERIC (see UseUserNumericLocale).
std::string FormatForOutput(TColor color, int format, bool showHash);
// The same text appended to `out`, for commands that write many colours.
void AppendForOutput(std::string &out, TColor color, int format, bool showHash);

// The decimal separator of the user's LC_NUMERIC ("." until UseUserNumericLocale).
const std::string &UserDecimalSeparator();

// Adopts the user's LC_NUMERIC; call once at start.
void UseUserNumericLocale();

}  // namespace huevane::cli
