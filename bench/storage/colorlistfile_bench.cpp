// Loading and saving colour lists of 10,000, 100,000 and 1,000,000 entries, a quarter
// of them commented; loading must stay linear in the number of lines. Besides the
// time, each reports the memory the operation takes beyond what was there before, per
// entry: at its peak (peak_bytes_per_entry) and, for a load, what the loaded list
// keeps (kept_bytes_per_entry), from the process's resident size.

#include "storage/colorlistfile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>

using namespace huevane;

namespace {

// Colours come from a linear congruential generator seeded with 12345, keeping the top 24 bits of
// each 32-bit state, so each size gets the same list every run. Entries 0, 4, 8 and so on are
// commented. The temporary directory goes with the fixture.
struct Fixture {
  QTemporaryDir dir;
  TColorList list;
  TComments comments;
  explicit Fixture(std::size_t entries) {
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < entries; ++i) {
      seed = seed * 1664525u + 1013904223u;
      const TColor color = seed >> 8;
      list.Append(color);
      if (i % 4 == 0) comments.SetComment(color, "comment " + std::to_string(i));
    }
  }
  QString Path(const char *name) const { return dir.filePath(name); }
};

// One fixture per size, built on first use and kept in a static map for the whole run, so building
// is never timed and the three benchmarks share it.
Fixture &Data(std::size_t entries) {
  static std::map<std::size_t, std::unique_ptr<Fixture>> fixtures;
  std::unique_ptr<Fixture> &f = fixtures[entries];
  if (!f) f = std::make_unique<Fixture>(entries);
  return *f;
}

// A line of /proc/self/status in bytes ("VmRSS", "VmHWM").
double StatusBytes(const char *key) {
  // Lines read like "VmRSS:   12345 kB". The ':' test stops a key from matching a longer one, and
  // stod skips the blanks and stops before " kB". Returns 0 when the key is absent.
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::size_t length = std::strlen(key);
  while (std::getline(status, line)) {
    if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':') {
      return std::stod(line.substr(length + 1)) * 1024;
    }
  }
  return 0;
}

// The resident size now, with the peak reset to it.
double ResetPeak() {
  // On Linux, writing 5 to clear_refs resets VmHWM, the peak resident size, to the current
  // resident size.
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusBytes("VmRSS");
}

// The colour's value in decimal after '#', so 255 gives "#255".
std::string Html(TColor color) {
  std::string text = "#";
  text += std::to_string(color);
  return text;
}

// The peak is the largest over the iterations, divided by the entries; items processed counts
// entries, not calls.
void Report(benchmark::State &state, std::size_t entries, double peakBytes) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * entries));
  state.counters["peak_bytes_per_entry"] = peakBytes / static_cast<double>(entries);
}

void BM_SaveText(benchmark::State &state) {
  const auto entries = static_cast<std::size_t>(state.range(0));
  Fixture &f = Data(entries);
  QString error;
  double peak = 0;
  for (auto _ : state) {
    // The baseline is taken anew each iteration, so what earlier iterations left resident is not
    // charged to this one.
    const double before = ResetPeak();
    if (!SaveColorListAsText(f.Path("list.txt"), f.list, f.comments, &error)) state.SkipWithError("save failed");
    peak = std::max(peak, StatusBytes("VmHWM") - before);
  }
  Report(state, entries, peak);
}

void BM_Load(benchmark::State &state) {
  const auto entries = static_cast<std::size_t>(state.range(0));
  Fixture &f = Data(entries);
  QString error;
  // The file is written once, untimed; every iteration loads the same file.
  if (!SaveColorListAsText(f.Path("load.txt"), f.list, f.comments, &error)) state.SkipWithError("save failed");
  double peak = 0, kept = 0;
  for (auto _ : state) {
    const double before = ResetPeak();
    TColorList list;
    TComments comments;
    const TColorListLoad result = LoadColorList(f.Path("load.txt"), list, comments);
    // A load that yields a different number of entries than were saved marks the run as failed.
    if (result.entries != entries) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(list);
    peak = std::max(peak, StatusBytes("VmHWM") - before);
    // Read while the loaded list and comments are still alive, so it counts what they keep after
    // the load's transient memory is freed.
    kept = std::max(kept, StatusBytes("VmRSS") - before);
  }
  Report(state, entries, peak);
  state.counters["kept_bytes_per_entry"] = kept / static_cast<double>(entries);
}

void BM_SaveHtml(benchmark::State &state) {
  const auto entries = static_cast<std::size_t>(state.range(0));
  Fixture &f = Data(entries);
  QString error;
  double peak = 0;
  for (auto _ : state) {
    const double before = ResetPeak();
    if (!SaveColorListAsHtml(f.Path("list.htm"), f.list, f.comments, Html, &error)) state.SkipWithError("save failed");
    peak = std::max(peak, StatusBytes("VmHWM") - before);
  }
  Report(state, entries, peak);
}

}  // namespace

// A multiplier of 10 gives sizes 10,000, 100,000 and 1,000,000, with five iterations each.
BENCHMARK(BM_SaveText)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Load)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveHtml)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
