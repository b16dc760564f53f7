// Painting one screen of the colour list while it holds 1,000,000 entries, scrolled
// to the middle: the cost must not depend on the number of entries.

#include "gui/colorlistview.h"

#include "model/notations.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <string>

using namespace huevane;

namespace {

void BM_PaintOneScreen(benchmark::State &state) {
  const int kEntries = static_cast<int>(state.range(0));
  TColorList list;
  TComments comments;
  std::uint32_t seed = 12345;
  for (int i = 0; i < kEntries; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const TColor color = seed >> 8;
    list.Append(color);
    if (i % 4 == 0) comments.SetComment(color, "comment " + std::to_string(i));
  }
  TColorListView view(list, comments);
  QFont font(QStringLiteral("Tahoma"));
  font.setPixelSize(11);
  view.setFont(font);
  view.SetFormatter([](TColor c) { return QString::fromStdString(FormatColorText(c, ntHsl, false)); });
  view.resize(177, 101);
  view.show();
  QApplication::processEvents();
  view.ListReset();
  view.SetTopIndex(kEntries / 2);

  QWidget *screen = view.viewport();
  QImage image(screen->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    // What a repaint of the whole list does: every band in sight, nothing else.
    screen->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
// A short list beside the long one shows that only the bands in sight cost.
BENCHMARK(BM_PaintOneScreen)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
