// The sampler's reads against a real X server, as the picker makes them each tick and
// at each hotkey press, and the 25 single-pixel requests a 5 × 5 average would cost
// when every pixel is read on its own.
#include "platform/os.h"
#include "platform/osx11.h"
#include "tests/support/xdisplay.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using huevane::TColorSampler;

TColorSampler *Sampler() {
  static std::unique_ptr<TColorSampler> sampler = [] {
    if (huevane::test::EnsureGuiApp() == nullptr) return std::unique_ptr<TColorSampler>();
    return huevane::CreateColorSampler();
  }();
  return sampler.get();
}

// One pixel on a connection of the sampler's own, as huevane-cli reads it.
void BM_Sample1x1OwnConnection(benchmark::State &state) {
  if (Sampler() == nullptr) return state.SkipWithError("no X display");
  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  huevane::TColorSamplerX11 own(c, 0, true);
  int x = 0;
  for (auto _ : state) benchmark::DoNotOptimize(own.SampleColor(100 + (x++ & 63), 100, 1));
}
BENCHMARK(BM_Sample1x1OwnConnection)->MeasureProcessCPUTime();

// One pixel, and the mean of a 5 × 5 block.
void BM_SampleColor(benchmark::State &state) {
  TColorSampler *s = Sampler();
  if (s == nullptr) return state.SkipWithError("no X display");
  const auto area = static_cast<std::int32_t>(state.range(0));
  int x = 0;
  for (auto _ : state) benchmark::DoNotOptimize(s->SampleColor(100 + (x++ & 63), 100, area));
}
BENCHMARK(BM_SampleColor)->ArgName("area")->Arg(1)->Arg(5)->MeasureProcessCPUTime();

void BM_Magnify33To99(benchmark::State &state) {
  TColorSampler *s = Sampler();
  if (s == nullptr) return state.SkipWithError("no X display");
  QImage canvas(99, 99, QImage::Format_RGB32);
  QPainter painter(&canvas);
  int x = 0;
  for (auto _ : state) {
    const int left = 100 + (x++ & 63);
    s->DrawMagnified({left, 100, left + 33, 133}, {0, 0, 99, 99}, painter);
  }
}
BENCHMARK(BM_Magnify33To99)->MeasureProcessCPUTime();

// A 5 × 5 block as 25 one-pixel GetImage requests, each waited for, as 25 GetPixel calls do.
void BM_Average5x5As25Requests(benchmark::State &state) {
  if (Sampler() == nullptr) return state.SkipWithError("no X display");
  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  for (auto _ : state) {
    std::uint64_t red = 0, green = 0, blue = 0;
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        xcb_get_image_reply_t *r = xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 100 + i, 100 + j, 1, 1, ~0u), nullptr);
        const std::uint8_t *p = xcb_get_image_data(r);
        blue += p[0];
        green += p[1];
        red += p[2];
        std::free(r);
      }
    }
    benchmark::DoNotOptimize(red + green + blue);
  }
  xcb_disconnect(c);
}
BENCHMARK(BM_Average5x5As25Requests)->MeasureProcessCPUTime();

// The bare one-pixel request, without the sampler's look at the root's size.
void BM_OneGetImage1x1(benchmark::State &state) {
  if (Sampler() == nullptr) return state.SkipWithError("no X display");
  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  for (auto _ : state) {
    std::free(xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, 100, 100, 1, 1, ~0u), nullptr));
  }
  xcb_disconnect(c);
}
BENCHMARK(BM_OneGetImage1x1)->MeasureProcessCPUTime();

// The pointer as the tick reads it, and the bare request.
void BM_CursorPos(benchmark::State &state) {
  TColorSampler *s = Sampler();
  if (s == nullptr) return state.SkipWithError("no X display");
  for (auto _ : state) benchmark::DoNotOptimize(s->CursorPos());
}
BENCHMARK(BM_CursorPos)->MeasureProcessCPUTime();

// The pointer as the live display's tick takes it: from the recorded motion, no request.
void BM_TickCursorPos(benchmark::State &state) {
  TColorSampler *s = Sampler();
  if (s == nullptr) return state.SkipWithError("no X display");
  for (auto _ : state) benchmark::DoNotOptimize(s->TickCursorPos());
  s->StopWatchingPointer();
}
BENCHMARK(BM_TickCursorPos)->MeasureProcessCPUTime();

void BM_OneQueryPointer(benchmark::State &state) {
  if (Sampler() == nullptr) return state.SkipWithError("no X display");
  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  for (auto _ : state) std::free(xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr));
  xcb_disconnect(c);
}
BENCHMARK(BM_OneQueryPointer)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
