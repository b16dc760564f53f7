#pragma once
// A write past the file-size limit (ulimit -f) fails with "File too large" like any
// other failed save, instead of killing the program halfway through it.

namespace huevane {

// Call first thing in main().
void IgnoreFileSizeSignal();

}  // namespace huevane
