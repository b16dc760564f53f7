#pragma once
// The sub-commands of huevane-cli. Each takes the arguments after its own name
// and returns the exit status: 0 all went well, 1 some input could not be read,
// 2 wrong usage.

#include <string>
#include <vector>

namespace huevane::cli {

using Args = std::vector<std::string>;

inline constexpr int kExitOk = 0;
inline constexpr int kExitUnreadable = 1;  // some input could not be read
inline constexpr int kExitUsage = 2;

int RunConvert(const Args &args);
int RunMix(const Args &args);
int RunHarmonious(const Args &args);
int RunWheel(const Args &args);
int RunList(const Args &args);
int RunPick(const Args &args);
int RunContrast(const Args &args);

}  // namespace huevane::cli
