#include "cli/commands.h"

#include <cstdio>

namespace huevane::cli {

int RunMix(const Args &) {
  std::fputs("huevane-cli: mix is not available yet\n", stderr);
  return 2;
}

}  // namespace huevane::cli
