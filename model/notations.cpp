#include "model/notations.h"

namespace huevane {

std::string FormatColorText(TColor, int, bool, std::string_view) { return {}; }

std::optional<TColor> ParseTypedColor(std::string_view) { return std::nullopt; }

}  // namespace huevane
