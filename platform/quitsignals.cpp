/*
 * Turns SIGTERM, SIGHUP and SIGINT into the Received signal. The handler writes the signal number
 * into a non-blocking pipe whose ends live in globals shared with the object. A QSocketNotifier on
 * the read end calls ReadPipe from the event loop once Start() has enabled it.
 */
#include "platform/quitsignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace huevane {

namespace {

constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's ends; -1 while no object is installed.
int gReadEnd = -1;
int gWriteEnd = -1;

extern "C" void OnQuitSignal(int signalNumber) {
  // write may change errno, so the interrupted code gets its own value back.
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signalNumber);
  // A full pipe already holds a request to end: losing this one loses nothing.
  [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TQuitSignals::TQuitSignals(QObject *parent) : QObject(parent) {
  std::array<int, 2> ends{};
  if (gReadEnd >= 0 || ::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
    FProblem = gReadEnd >= 0 ? QStringLiteral("already installed") : QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  gReadEnd = ends[0];
  gWriteEnd = ends[1];
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) sigaction(s, &action, nullptr);
  FNotifier = new QSocketNotifier(gReadEnd, QSocketNotifier::Read, this);
  FNotifier->setEnabled(false);
  connect(FNotifier, &QSocketNotifier::activated, this, &TQuitSignals::ReadPipe);
}

TQuitSignals::~TQuitSignals() {
  if (FNotifier == nullptr) return;
  // The default actions come back before the pipe closes, so no handler writes to a closed end.
  for (int s : kSignals) std::signal(s, SIG_DFL);
  delete FNotifier;
  ::close(gReadEnd);
  ::close(gWriteEnd);
  gReadEnd = gWriteEnd = -1;
}

void TQuitSignals::Start() {
  if (FNotifier != nullptr) FNotifier->setEnabled(true);
}

void TQuitSignals::ReadPipe() {
  unsigned char byte = 0;
  ssize_t got = 0;
  // Reads until the non-blocking pipe is empty; several queued signals give one Received carrying
  // the last number.
  int last = 0;
  while ((got = ::read(gReadEnd, &byte, 1)) == 1) last = byte;
  if (last != 0) emit Received(last);
}

}  // namespace huevane
