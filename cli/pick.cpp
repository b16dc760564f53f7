#include "cli/commands.h"

#include <cstdio>

namespace huevane::cli {

int RunPick(const Args &) {
  std::fputs("huevane-cli: pick is not available yet\n", stderr);
  return 2;
}

}  // namespace huevane::cli
