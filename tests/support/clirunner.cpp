/*
 * Runs the command-line program at HUEVANE_CLI_PATH as a child and gathers what it did. RunCli
 * forks and wires the child's standard input and error to pipes. Standard output goes to a pipe, a
 * file or a raw pseudo-terminal. One poll loop then feeds input, from produceInput in chunks or
 * all at once, while draining output and error until both close or the timeout passes. The result
 * holds output bytes and lines, the output when asked for, error text, peak memory and the exit
 * code. TGermanLocale builds a de_DE UTF-8 locale in a temporary folder for as long as it lives.
 */
#include "tests/support/clirunner.h"

#include <stdlib.h>

#include <cstdlib>

#include <filesystem>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

extern char **environ;

namespace huevane::test {

namespace {

// Copies the parent's environment, then applies each change in turn. "NAME=value" replaces every
// NAME entry, and a bare "NAME" only removes them. For example, {"LANG=C"} leaves exactly one
// LANG=C, and {"LANG"} leaves none.
std::vector<std::string> MergedEnvironment(const std::vector<std::string> &changes) {
  std::vector<std::string> env;
  for (char **e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  for (const std::string &change : changes) {
    const std::string name = change.substr(0, change.find('='));
    std::erase_if(env, [&](const std::string &v) { return v.compare(0, name.size() + 1, name + "=") == 0; });
    if (change.find('=') != std::string::npos) env.push_back(change);
  }
  return env;
}

// A raw pseudo-terminal: the master end and the terminal end, or -1s.
std::pair<int, int> OpenTerminal() {
  // O_CLOEXEC keeps the master out of the child; dup2 onto standard output gives the child a copy
  // of the terminal end without that flag.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0) return {-1, -1};
  const char *name = ::grantpt(master) == 0 && ::unlockpt(master) == 0 ? ::ptsname(master) : nullptr;
  const int terminal = name != nullptr ? ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
  termios settings{};
  // On any failure both ends already opened are closed and the caller gets -1s.
  if (terminal < 0 || ::tcgetattr(terminal, &settings) != 0) {
    ::close(master);
    if (terminal >= 0) ::close(terminal);
    return {-1, -1};
  }
  ::cfmakeraw(&settings);  // the bytes as written, no CR before LF
  ::tcsetattr(terminal, TCSANOW, &settings);
  return {master, terminal};
}

}  // namespace

CliResult RunCli(const CliRun &run) {
  CliResult result;
  // A child that stops reading early must not kill the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);

  int in[2], out[2], err[2];
  // O_CLOEXEC makes the unused pipe ends vanish at exec, while the dup2 copies on 0, 1 and 2
  // survive. Output therefore reaches end-of-file once the child exits.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    return result;
  }
  auto [terminalMaster, terminal] = run.stdoutTerminal ? OpenTerminal() : std::pair{-1, -1};
  if (run.stdoutTerminal && terminal < 0) return result;
  // execve does no PATH search, so the first argument must be the full program path.
  std::vector<std::string> argStrings{HUEVANE_CLI_PATH};
  argStrings.insert(argStrings.end(), run.args.begin(), run.args.end());
  const std::vector<std::string> envStrings = MergedEnvironment(run.environment);
  std::vector<char *> argv, envp;
  // Built before fork so the child only duplicates descriptors and execs; execve takes char*, and
  // the strings outlive the call.
  for (const std::string &a : argStrings) argv.push_back(const_cast<char *>(a.c_str()));
  for (const std::string &e : envStrings) envp.push_back(const_cast<char *>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(in[0], STDIN_FILENO);
    if (terminal >= 0) {
      ::dup2(terminal, STDOUT_FILENO);
    } else if (run.stdoutPath.empty()) {
      ::dup2(out[1], STDOUT_FILENO);
    } else {
      const int file = ::open(run.stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // A setup failure exits with 127, the same code as a failed exec, which the parent reports
      // as exitCode 127.
      if (file < 0) ::_exit(127);
      ::dup2(file, STDOUT_FILENO);
    }
    ::dup2(err[1], STDERR_FILENO);
    if (!run.workingDirectory.empty() && ::chdir(run.workingDirectory.c_str()) != 0) ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // The parent drops its terminal end so only the child holds it, and reads the master through the
  // output slot.
  if (terminal >= 0) {
    // Read the terminal instead; it reports EIO once the program has closed it.
    ::close(terminal);
    ::close(out[0]);
    out[0] = terminalMaster;
  }
  // On a failed fork everything still open is closed and the default result is returned.
  if (pid < 0) {
    ::close(in[1]);
    ::close(out[0]);
    ::close(err[0]);
    return result;
  }
  ::fcntl(in[1], F_SETFL, O_NONBLOCK);

  std::string pending = run.produceInput ? std::string() : run.input;
  std::size_t written = 0;
  bool inputDone = !run.produceInput;
  int inFd = in[1], outFd = out[0], errFd = err[0];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(run.timeoutSeconds);
  char buffer[65536];
  bool timedOut = false;
  while (outFd >= 0 || errFd >= 0) {
    // Once the current chunk is written, the next is asked for. A false return marks the end,
    // though a chunk it filled is still written. Standard input closes only when nothing is
    // pending, giving the child end-of-file.
    if (inFd >= 0 && written == pending.size()) {
      pending.clear();
      written = 0;
      if (!inputDone && !run.produceInput(pending)) inputDone = true;
      if (pending.empty() && inputDone) {
        ::close(inFd);
        inFd = -1;
      }
    }
    // poll ignores negative descriptors, so closed streams drop out without rebuilding the array.
    pollfd fds[3] = {{inFd, POLLOUT, 0}, {outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    // Each wait lasts at most one second so the deadline is checked; an interrupted poll just goes
    // round again.
    if (::poll(fds, 3, int(std::min<long long>(left.count(), 1000))) < 0 && errno != EINTR) break;
    // On POLLERR or POLLHUP the write is still tried so its error, such as EPIPE with SIGPIPE
    // ignored, closes the stream.
    if (inFd >= 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = ::write(inFd, pending.data() + written, pending.size() - written);
      if (n > 0) {
        written += std::size_t(n);
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        ::close(inFd);  // the program stopped reading
        inFd = -1;
      }
    }
    if (outFd >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = ::read(outFd, buffer, sizeof buffer);
      if (n > 0) {
        result.outBytes += std::size_t(n);
        // Counts newline bytes, so a last line without one is not counted.
        result.outLines += std::size_t(std::count(buffer, buffer + n, '\n'));
        if (run.keepOutput) result.out.append(buffer, std::size_t(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(outFd);
        outFd = -1;
      }
    }
    if (errFd >= 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = ::read(errFd, buffer, sizeof buffer);
      if (n > 0) {
        result.err.append(buffer, std::size_t(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(errFd);
        errFd = -1;
      }
    }
  }
  for (int fd : {inFd, outFd, errFd}) {
    if (fd >= 0) ::close(fd);
  }
  // Killed only on timeout; otherwise the child has closed its output and is waited for as is.
  if (timedOut) ::kill(pid, SIGKILL);
  int status = 0;
  rusage usage{};
  // Retried on EINTR; ru_maxrss from wait4 is the child's peak resident size, in KiB on Linux.
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  result.maxRssKiB = usage.ru_maxrss;
  // Set only for a normal exit within the time limit; a timeout or a death by signal leaves the
  // result's default.
  if (!timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

CliResult RunCli(std::vector<std::string> args, std::string input) {
  CliRun run;
  run.args = std::move(args);
  run.input = std::move(input);
  return RunCli(run);
}

TGermanLocale::TGermanLocale() {
  // mkdtemp fills the Xs in place; on failure FDir stays empty and FOk keeps its default.
  char pattern[] = "/tmp/huevane-locale-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return;
  FDir = pattern;
  const std::string target = FDir + "/" + kName;
  // The target is quoted for the shell; mkdtemp's generated part holds only letters and digits, so
  // no quote can appear in it.
  const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
  // localedef may warn with a non-zero status and still write a usable locale.
  [[maybe_unused]] const int status = std::system(command.c_str());
  // Success is judged by whether the locale was written, not by the command's status.
  FOk = std::filesystem::exists(target);
}

TGermanLocale::~TGermanLocale() {
  // Only a created folder is removed; the error_code overload keeps the destructor from throwing.
  if (!FDir.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(FDir, ignored);
  }
}

}  // namespace huevane::test
