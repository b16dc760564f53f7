/*
 * Reads and writes whole files for the commands, with "-" standing for standard input or output.
 * ReadWhole opens a descriptor that TInput closes when it leaves scope, then reads until end of
 * file. WriteWhole sends standard output through WriteOut and FinishOutput and hands files to
 * WriteFileAtomically. Failures are reported with the name passed through ShownName, so control
 * characters in it reach the terminal as '?'.
 */
#include "cli/streams.h"

#include "cli/arguments.h"
#include "cli/output.h"
#include "storage/atomicfile.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace huevane::cli {

namespace {

// Closes the descriptor it was given, standard input excepted.
class TInput {
public:
  explicit TInput(int fd) : FFd(fd) {}
  // Neither a failed open's -1 nor standard input is closed.
  ~TInput() {
    if (FFd > STDIN_FILENO) ::close(FFd);
  }
  // Not copyable, so the descriptor is closed only once.
  TInput(const TInput &) = delete;
  TInput &operator=(const TInput &) = delete;
  int Fd() const { return FFd; }

private:
  int FFd;
};

}  // namespace

std::string ShownName(std::string_view name) {
  std::string shown;
  AppendUserText(shown, name, {.forTerminal = true});
  return shown;
}

std::optional<std::string> ReadWhole(std::string_view command, const std::string &name) {
  const bool standardInput = name == kStandardStream;
  // errno is read when the lambda runs, so it has to be called straight after the failing open or
  // read.
  const auto failed = [&] {
    ReportError(command,
                (standardInput ? std::string("standard input") : ShownName(name)) + ": " + std::strerror(errno));
    return std::nullopt;
  };
  const TInput input(standardInput ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC));
  if (input.Fd() < 0) return failed();
  std::string bytes;
  char buffer[64 * 1024];
  for (;;) {
    // A result of 0 is end of file; EINTR retries, and any other error stops the read.
    const ssize_t n = ::read(input.Fd(), buffer, sizeof buffer);
    if (n == 0) return bytes;
    if (n > 0) {
      bytes.append(buffer, std::size_t(n));
    } else if (errno != EINTR) {
      return failed();
    }
  }
}

bool WriteWhole(std::string_view command, const std::string &name, std::string_view bytes) {
  if (name == kStandardStream) {
    WriteOut(bytes);
    return FinishOutput(command);
  }
  QString error;
  // decodeName turns the 8-bit file name into a QString.
  if (WriteFileAtomically(QFile::decodeName(name.c_str()), QByteArray(bytes.data(), qsizetype(bytes.size())), &error)) {
    return true;
  }
  ReportError(command, error.toLocal8Bit().toStdString());
  return false;
}

}  // namespace huevane::cli
