/*
 * Sets SIGXFSZ to ignored, so an oversized write returns an error instead of ending the process.
 */
#include "storage/filesizesignal.h"

#include <csignal>

namespace huevane {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace huevane
