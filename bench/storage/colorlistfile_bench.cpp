// Loading and saving a colour list of 1,000,000 entries, a quarter of them
// commented; loading must stay linear in the number of lines.

#include "storage/colorlistfile.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <string>

using namespace huevane;

namespace {

constexpr std::size_t kEntries = 1'000'000;

struct Fixture {
  QTemporaryDir dir;
  TColorList list;
  TComments comments;
  Fixture() {
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < kEntries; ++i) {
      seed = seed * 1664525u + 1013904223u;
      const TColor color = seed >> 8;
      list.Append(color);
      if (i % 4 == 0) comments.SetComment(color, "comment " + std::to_string(i));
    }
  }
  QString Path(const char *name) const { return dir.filePath(name); }
};

Fixture &Data() {
  static Fixture fixture;
  return fixture;
}

std::string Html(TColor color) {
  std::string text = "#";
  text += std::to_string(color);
  return text;
}

void BM_SaveText(benchmark::State &state) {
  Fixture &f = Data();
  QString error;
  for (auto _ : state) {
    if (!SaveColorListAsText(f.Path("list.txt"), f.list, f.comments, &error)) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kEntries));
}

void BM_Load(benchmark::State &state) {
  Fixture &f = Data();
  QString error;
  if (!SaveColorListAsText(f.Path("load.txt"), f.list, f.comments, &error)) state.SkipWithError("save failed");
  for (auto _ : state) {
    TColorList list;
    TComments comments;
    const TColorListLoad result = LoadColorList(f.Path("load.txt"), list, comments);
    if (result.entries != kEntries) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kEntries));
}

void BM_SaveHtml(benchmark::State &state) {
  Fixture &f = Data();
  QString error;
  for (auto _ : state) {
    if (!SaveColorListAsHtml(f.Path("list.htm"), f.list, f.comments, Html, &error)) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kEntries));
}

}  // namespace

BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SaveHtml)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
