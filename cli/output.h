#pragma once
// What the sub-commands share: the FORMAT option and writing a colour in it.

#include "model/colormodel.h"

#include <optional>
#include <string>
#include <string_view>

namespace huevane::cli {

// A FORMAT is a notation's name from the model's table, in any case, or "all"
// (kAllFormats) for the drop-down's notations.
inline constexpr int kAllFormats = -2;
inline constexpr std::string_view kAllFormatsName = "all";
std::optional<int> ParseFormatName(std::string_view name);

// The colour in `format`; kAllFormats gives the drop-down's notations, separated by TABs.
// Decimal separators follow the user's LC_NUMERIC (see UseUserNumericLocale).
std::string FormatForOutput(TColor color, int format, bool showHash);
// The same text appended to `out`, for commands that write many colours.
void AppendForOutput(std::string &out, TColor color, int format, bool showHash);

// Appends a user's text (a comment) to `out`. For a terminal, control characters
// (C0, DEL, C1 and bytes that are not UTF-8) become '?', as ls shows them, so a file
// cannot drive the terminal; `noTabs` turns TABs into blanks so a TAB-separated line
// keeps its fields.
struct TextShown {
  bool forTerminal = false;
  bool noTabs = false;
};
void AppendUserText(std::string &out, std::string_view text, TextShown shown);

// The decimal separator of the user's LC_NUMERIC ("." until UseUserNumericLocale).
const std::string &UserDecimalSeparator();

// Adopts the user's LC_NUMERIC; call once at start.
void UseUserNumericLocale();

}  // namespace huevane::cli
