// Any argument list given to the huevane-cli commands that need neither the screen nor
// files (the bytes split at NUL, the first byte choosing the command): each ends with
// status 0, 1 or 2, and never crashes.

#include "cli/commands.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // Colours go nowhere, and convert without TEXT finds standard input at its end.
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(null, 0);
  ::dup2(null, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  using namespace huevane::cli;
  if (size == 0) return 0;
  static constexpr int (*kCommands[])(const Args &) = {RunConvert, RunMix, RunHarmonious, RunWheel, RunContrast};
  const auto command = kCommands[data[0] % std::size(kCommands)];
  Args args;
  std::string word;
  for (std::size_t i = 1; i < size; ++i) {
    if (data[i] == 0) {
      args.push_back(std::exchange(word, std::string()));
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (size > 1) args.push_back(word);

  int status = kExitUsage;
  try {
    status = command(args);
  } catch (const std::exception &) {
    status = kExitUnreadable;  // as the program's main reports it
  }
  if (status != kExitOk && status != kExitUnreadable && status != kExitUsage) std::abort();
  return 0;
}
