#pragma once
// Runs the built huevane-cli as a separate process, feeding its standard input
// and collecting its output, exit status and peak memory.

#include <functional>
#include <string>
#include <vector>

namespace huevane::test {

struct CliResult {
  int exitCode = -1;  // -1 when it did not exit normally (signal, time-out)
  std::string out;    // standard output (empty when not kept)
  std::string err;
  std::size_t outBytes = 0;
  std::size_t outLines = 0;
  long maxRssKiB = 0;
};

struct CliRun {
  std::vector<std::string> args;  // after the program name
  std::string input;              // standard input, when produceInput is not set
  // Called for more standard input until it returns false; for inputs too big
  // to build in memory.
  std::function<bool(std::string &chunk)> produceInput;
  // "NAME=value" sets, "NAME" removes a variable of the inherited environment.
  std::vector<std::string> environment;
  bool keepOutput = true;        // false: only count stdout's bytes and lines
  std::string stdoutPath;        // when set, stdout goes to this file (e.g. /dev/full) instead
  bool stdoutTerminal = false;   // stdout is a terminal (a raw pseudo-terminal), not a pipe
  std::string workingDirectory;  // the test's when empty
  int timeoutSeconds = 60;
};

CliResult RunCli(const CliRun &run);

// A German UTF-8 locale built in a temporary folder of its own and removed with the
// object; Ok() is false when the system has no locale sources to build it from.
class TGermanLocale {
public:
  TGermanLocale();
  ~TGermanLocale();
  TGermanLocale(const TGermanLocale &) = delete;
  TGermanLocale &operator=(const TGermanLocale &) = delete;

  bool Ok() const { return FOk; }
  // The environment entry that makes the locale reachable (LOCPATH=...).
  std::string LocPath() const { return "LOCPATH=" + FDir; }
  static constexpr char kName[] = "de_DE.UTF-8";

private:
  std::string FDir;
  bool FOk = false;
};
CliResult RunCli(std::vector<std::string> args, std::string input = {});

}  // namespace huevane::test
