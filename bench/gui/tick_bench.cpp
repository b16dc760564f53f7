// The cost of one sampling tick of the main window: a moved pointer (sample, labels,
// the swatch and magnified view painted) at each zoom and sample area, and a still
// pointer. By default offscreen with the screen an image in memory (the program's own
// work); with HUEVANE_BENCH_SCREEN=x11 against an X server (DISPLAY, or an Xvfb of its
// own) with the real sampler, X round trips included and the X requests of a tick
// counted (the sampler's, and the repaint's on the application's connection).
#include "gui/guimain.h"
#include "gui/livedisplay.h"
#include "model/options.h"
#include "platform/osx11.h"
#include "tests/support/fakesampler.h"
#include "tests/support/xdisplay.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <cstdint>

namespace {

using huevane::test::TFakeSampler;

bool RealScreen() { return qgetenv("HUEVANE_BENCH_SCREEN") == "x11"; }

struct TWindow {
  QTemporaryDir tmp;
  huevane::TColorSampler *sampler = nullptr;
  std::unique_ptr<TfmColorPicker> window;
  TLiveDisplay *display = nullptr;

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
    display = window->findChild<TLiveDisplay *>();
    display->Stop();
    window->show();
    QApplication::processEvents();
  }
};

// The X requests a connection sends between two calls: each call sends a NoOperation,
// whose sequence number tells how many went before it.
class TRequestCounter {
public:
  explicit TRequestCounter(xcb_connection_t *connection) : FConnection(connection) {}
  std::uint64_t Mark() {
    if (FConnection == nullptr) return 0;
    const unsigned sequence = xcb_no_operation(FConnection).sequence;
    const std::uint64_t between = FLast == 0 ? 0 : sequence - FLast - 1;
    FLast = sequence;
    return between;
  }

private:
  xcb_connection_t *FConnection;
  unsigned FLast = 0;
};

xcb_connection_t *ApplicationConnection() {
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

// A tick at zoom range(0) (0: disabled) and sample area range(1), with the pointer moved
// one pixel before each (range(2) = 1) or still.
void BM_Tick(benchmark::State &state) {
  const QString zoom =
      state.range(0) == 0 ? QStringLiteral("acZoomDisable") : QStringLiteral("acZoom%1x").arg(state.range(0));
  const QString area = QStringLiteral("acColorPickingArea%1Px").arg(state.range(1));
  const bool moved = state.range(2) != 0;
  TWindow w;
  w.window->findChild<QAction *>(zoom)->trigger();
  w.window->findChild<QAction *>(area)->trigger();
  auto *x11 = dynamic_cast<huevane::TColorSamplerX11 *>(w.sampler);
  TRequestCounter sampler(x11 != nullptr ? x11->ScreenConnection() : nullptr);
  TRequestCounter application(
      x11 != nullptr && x11->ScreenConnection() != ApplicationConnection() ? ApplicationConnection() : nullptr);
  std::uint64_t samplerRequests = 0, applicationRequests = 0;
  int x = 100;
  // The first tick finds the pointer where the window has not seen it yet.
  w.display->Tick();
  QApplication::processEvents();
  sampler.Mark();
  application.Mark();
  for (auto _ : state) {
    if (moved) {
      // The move itself is neither timed nor counted.
      state.PauseTiming();
      samplerRequests += sampler.Mark();
      applicationRequests += application.Mark();
      x = x == 100 ? 101 : 100;
      w.sampler->SetCursorPos(QPoint(x, 500));
      // The real sampler learns of the move from the server's recorded motion, which
      // comes a moment later.
      for (int wait = 0; wait < 1000 && w.sampler->TickCursorPos() != QPoint(x, 500); ++wait) QThread::usleep(100);
      sampler.Mark();
      application.Mark();
      state.ResumeTiming();
    }
    w.display->Tick();
    // The repaints the tick asked for, done now rather than by the event loop.
    QApplication::processEvents();
  }
  samplerRequests += sampler.Mark();
  applicationRequests += application.Mark();
  if (x11 != nullptr) {
    const auto perTick = benchmark::Counter::kAvgIterations;
    state.counters["sampler_requests"] = benchmark::Counter(static_cast<double>(samplerRequests), perTick);
    state.counters["paint_requests"] = benchmark::Counter(static_cast<double>(applicationRequests), perTick);
  }
}

// Moved: every zoom by every sample area; still: the first zoom with one pixel. The CPU time is
// the whole process's, Qt's event thread included.
BENCHMARK(BM_Tick)
    ->ArgNames({"zoom", "area", "moved"})
    ->ArgsProduct({{huevane::kZoomFactors.begin(), huevane::kZoomFactors.end()},
                   {huevane::kSampleAreas.begin(), huevane::kSampleAreas.end()},
                   {1}})
    ->Args({huevane::kZoomFactors[0], huevane::kSampleAreas[0], 0})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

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
