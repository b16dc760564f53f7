#pragma once
// A full disk for the tests: while the object lives, writes that would make a
// file larger than `bytes` fail with EFBIG, as writes to a full disk fail with
// ENOSPC. Needs no privileges and no special file system.

#include <csignal>

#include <sys/resource.h>

namespace huevane::test {

class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes) {
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
    getrlimit(RLIMIT_FSIZE, &FOld);
    rlimit limit = FOld;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit &) = delete;
  TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
  rlimit FOld{};
  void (*FOldHandler)(int) = nullptr;
};

}  // namespace huevane::test
