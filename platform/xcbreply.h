#pragma once
// What libxcb hands over is malloc'ed and the caller frees it.

#include <cstdlib>
#include <memory>

namespace huevane {

struct TXcbFree {
  void operator()(void *p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, TXcbFree>;

}  // namespace huevane
