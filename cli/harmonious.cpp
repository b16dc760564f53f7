#include "cli/commands.h"

#include <cstdio>

namespace huevane::cli {

int RunHarmonious(const Args &) {
  std::fputs("huevane-cli: harmonious is not available yet\n", stderr);
  return 2;
}

}  // namespace huevane::cli
