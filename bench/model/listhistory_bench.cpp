// Clear All of a million entries, undone: the undo must cost what the clear costs,
// since the cleared list is kept by swapping it out, never copied. A copy of the list
// is measured beside them for scale.

#include "model/listhistory.h"

#include <benchmark/benchmark.h>

using namespace huevane;

namespace {

constexpr int kEntries = 1'000'000;

void Fill(TColorList &list) {
  for (int i = 0; i < kEntries; ++i) list.InsertTop(static_cast<TColor>(i & 0xFFFFFF));
}

// The clear as it was before undo: the entries freed at once.
void BM_ListClear(benchmark::State &state) {
  TColorList list;
  for (auto _ : state) {
    state.PauseTiming();
    Fill(list);
    state.ResumeTiming();
    list.Clear();
    benchmark::DoNotOptimize(list.Count());
  }
}

void BM_HistoryClear(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    TColorList list;
    TComments comments;
    auto history = std::make_unique<TListHistory>(list, comments);
    Fill(list);
    state.ResumeTiming();
    history->Clear();
    benchmark::DoNotOptimize(list.Count());
    state.PauseTiming();
    history.reset();
    state.ResumeTiming();
  }
}

void BM_HistoryUndoClear(benchmark::State &state) {
  TColorList list;
  TComments comments;
  TListHistory history(list, comments);
  Fill(list);
  history.Clear();
  // An undo and the redo that clears again: each swaps the kept list in or out.
  for (auto _ : state) {
    history.Undo();
    benchmark::DoNotOptimize(list.Count());
    history.Redo();
  }
}

// What keeping the list by copy would cost instead.
void BM_ListCopy(benchmark::State &state) {
  TColorList list;
  Fill(list);
  for (auto _ : state) {
    TColorList copy = list;
    benchmark::DoNotOptimize(copy.Count());
  }
}

}  // namespace

// Each iteration fills a million entries untimed: a fixed count keeps the run short.
BENCHMARK(BM_ListClear)->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryClear)->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryUndoClear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
