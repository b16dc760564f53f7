#pragma once
// Windows virtual-key codes, as stored in a TShortCut, in X keysyms.

#include <cstdint>

namespace huevane {

// The keysym a virtual-key code names (the US layout's for the punctuation keys);
// 0 (NoSymbol) when the code names no key we can grab.
std::uint32_t KeysymOfVirtualKey(unsigned virtualKey);

}  // namespace huevane
