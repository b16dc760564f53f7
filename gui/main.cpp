/*
 * Ignores the file-size signal first, then returns what the picker run returns.
 */
#include "gui/startup.h"
#include "storage/filesizesignal.h"

int main(int argc, char *argv[]) {
  huevane::IgnoreFileSizeSignal();
  return huevane::RunPicker(argc, argv);
}
