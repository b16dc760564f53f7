// Every one of the 2^24 colours through each notation's text and back: the text read
// back must give a colour that writes the same text (the exact colour for HTML, HEX,
// RGB, rgb() and hsl(); any colour for oklch()). Prints the counts and the time; the exit status is the number of
// notations that failed.

#include "model/notations.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using namespace huevane;

namespace {

enum TDemand { SameText, SameColor, Readable };
struct TCheck {
  int notation;
  const char *separator;
  TDemand demand;
  bool onlyWhenNamed = false;
};

// Failures of one notation over the colours first, first + step, ...
std::uint64_t CheckSlice(const TCheck &check, TColor first, TColor step, TColor *example) {
  std::uint64_t failures = 0;
  std::string text, again;
  for (TColor color = first; color <= 0xFFFFFF; color += step) {
    text.clear();
    AppendColorText(text, color, check.notation, true, check.separator);
    const std::optional<TColor> back = ParseTypedColor(text, check.separator);
    bool ok = back.has_value();
    if (ok && check.demand == SameColor) {
      ok = *back == color;
    } else if (ok && check.demand == SameText) {
      again.clear();
      AppendColorText(again, *back, check.notation, true, check.separator);
      ok = again == text;
    }
    if (!ok && failures++ == 0) *example = color;
  }
  return failures;
}

}  // namespace

int main(int argc, char *argv[]) {
  const TCheck checks[] = {
      {ntHtml, ".", SameColor},
      {ntRgb, ".", SameColor},
      {ntHex, ".", SameColor},
      {ntRgb01, ".", SameText},
      {ntRgb01, ",", SameText},
      {ntHsv, ".", SameText},
      {ntHsl, ".", SameText},
      {ntCmyk, ".", SameText},
      {ntCssRgb, ".", SameColor},
      {ntCssHsl, ".", SameColor},
      // Four decimals of chroma do not tell every colour apart: oklch() need only read.
      // The slowest by far, so only when named: notation_roundtrip_check oklch.
      {ntOklch, ".", Readable, true},
  };
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  int failed = 0;
  for (const TCheck &check : checks) {
    // Names on the command line pick some of the checks.
    bool wanted = argc == 1 && !check.onlyWhenNamed;
    for (int i = 1; i < argc; ++i) wanted |= kNotations[check.notation].formatName == argv[i];
    if (!wanted) continue;
    const auto start = std::chrono::steady_clock::now();
    std::atomic<std::uint64_t> failures{0};
    std::vector<TColor> examples(threads, 0);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
      workers.emplace_back([&, t] { failures += CheckSlice(check, t, threads, &examples[t]); });
    }
    for (std::thread &w : workers) w.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-10s sep '%s': %llu of 16777216 colours fail, %.1f s\n",
                std::string(kNotations[check.notation].formatName).c_str(), check.separator,
                static_cast<unsigned long long>(failures.load()), seconds);
    if (failures != 0) {
      ++failed;
      for (TColor e : examples) {
        if (e != 0) {
          std::printf("  for example #%06X: %s\n", e,
                      FormatColorText(e, check.notation, true, check.separator).c_str());
          break;
        }
      }
    }
  }
  return failed;
}
