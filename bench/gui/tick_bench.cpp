// The cost of one sampling tick of the main window: a moved pointer (sample, labels,
// the swatch and magnified view painted) at each zoom, and a still pointer. By default
// offscreen with the screen an image in memory (the program's own work); with
// HUEVANE_BENCH_SCREEN=x11 against an X server (DISPLAY, or an Xvfb of its own) with
// the real sampler, X round trips included.
#include "gui/guimain.h"
#include "tests/support/fakesampler.h"
#include "tests/support/xdisplay.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>

#include <benchmark/benchmark.h>

namespace {

using huevane::test::TFakeSampler;

bool RealScreen() { return qgetenv("HUEVANE_BENCH_SCREEN") == "x11"; }

struct TWindow {
  QTemporaryDir tmp;
  huevane::TColorSampler *sampler = nullptr;
  std::unique_ptr<TfmColorPicker> window;

  TWindow() {
    QImage screen(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x) screen.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    TPickerEnvironment environment;
    environment.CreateSampler = [this, screen]() -> std::unique_ptr<huevane::TColorSampler> {
      std::unique_ptr<huevane::TColorSampler> made;
      if (RealScreen()) {
        made = huevane::CreateColorSampler();
      } else {
        made = std::make_unique<TFakeSampler>(screen);
      }
      sampler = made.get();
      return made;
    };
    const QString settings = tmp.filePath(QStringLiteral("Huevane.cfg"));
    QFile file(settings);
    if (file.open(QIODevice::WriteOnly)) file.write("[Main]\r\nLanguage=English\r\nExpand=1\r\n");
    file.close();
    environment.SettingsPath = [settings] { return settings; };
    window = std::make_unique<TfmColorPicker>(std::move(environment));
    window->Timer->stop();
    window->show();
    QApplication::processEvents();
  }
};

void Tick(benchmark::State &state, const char *zoom, const char *area, bool moved) {
  TWindow w;
  w.window->findChild<QAction *>(QLatin1String(zoom))->trigger();
  w.window->findChild<QAction *>(QLatin1String(area))->trigger();
  int x = 100;
  for (auto _ : state) {
    if (moved) {
      x = x == 100 ? 101 : 100;
      w.sampler->SetCursorPos(QPoint(x, 500));
    }
    w.window->TimerTimer();
    // The repaints the tick asked for, done now rather than by the event loop.
    QApplication::processEvents();
  }
}

void BM_MovedTick3x(benchmark::State &s) { Tick(s, "acZoom3x", "acColorPickingArea1Px", true); }
void BM_MovedTick15x(benchmark::State &s) { Tick(s, "acZoom15x", "acColorPickingArea1Px", true); }
void BM_MovedTick9x5x5(benchmark::State &s) { Tick(s, "acZoom9x", "acColorPickingArea5Px", true); }
void BM_StillTick(benchmark::State &s) { Tick(s, "acZoom3x", "acColorPickingArea1Px", false); }

BENCHMARK(BM_MovedTick3x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovedTick15x)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovedTick9x5x5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StillTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
  if (RealScreen()) {
    if (huevane::test::EnsureXDisplay().isEmpty()) return 1;
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
