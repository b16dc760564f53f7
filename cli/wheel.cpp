#include "cli/commands.h"

#include <cstdio>

namespace huevane::cli {

int RunWheel(const Args &) {
  std::fputs("huevane-cli: wheel is not available yet\n", stderr);
  return 2;
}

}  // namespace huevane::cli
