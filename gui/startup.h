#pragma once
// The picker's start: the display checks, the single-instance rule, then the main window.

namespace huevane {

// Runs the program; the process's exit status.
int RunPicker(int argc, char *argv[]);

}  // namespace huevane
