#include "cli/commands.h"

#include <cstdio>

namespace huevane::cli {

int RunConvert(const Args &) {
  std::fputs("huevane-cli: convert is not available yet\n", stderr);
  return 2;
}

}  // namespace huevane::cli
