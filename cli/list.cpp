#include "cli/commands.h"

#include <cstdio>

namespace huevane::cli {

int RunList(const Args &) {
  std::fputs("huevane-cli: list is not available yet\n", stderr);
  return 2;
}

}  // namespace huevane::cli
