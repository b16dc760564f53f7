#include "gui/startup.h"

int main(int argc, char *argv[]) { return huevane::RunPicker(argc, argv); }
