// The two strips under the sliders: the twelve harmonious colours of the current
// colour, and the gradient from the current colour to the one before it.
#include "gui/guimain.h"
#include "model/gradient.h"
#include "model/harmonious.h"

#include <QPainter>

#include <algorithm>

using namespace huevane;

void TfmColorPicker::pbHarmonicColorsPaint(QPainter &canvas) {
  const auto cells = HarmoniousColors(FCurrentColor);
  const int w = pbHarmonicColors->width();
  const int h = pbHarmonicColors->height();
  const double step = static_cast<double>(w) / 12;
  for (int i = 0; i < kHarmoniousCount; ++i) {
    // Each cell reaches one pixel into the next, so neighbours share a frame line.
    TRect cell{static_cast<std::int32_t>(RoundHalfEven(i * step)), 0,
               static_cast<std::int32_t>(std::min<std::int64_t>(RoundHalfEven((i + 1) * step + 1), w)), h};
    DrawFrameRect(canvas, cell, Qt::black, ToQColor(cells[i]));
    if (i == 2) {
      const int d = static_cast<int>(RoundHalfEven(h / 2.5));
      GrowRect(cell, -d, -d);
      if (RectWidth(cell) > 0 && RectHeight(cell) > 0) {
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing, false);
        canvas.setPen(QPen(Qt::black, 1));
        canvas.setBrush(ToQColor(ContrastColor(ColorToBytes(cells[2]))));
        canvas.drawEllipse(QRect(cell.Left, cell.Top, RectWidth(cell) - 1, RectHeight(cell) - 1));
        canvas.restore();
      }
    }
  }
}

void TfmColorPicker::pbGradientPaint(QPainter &canvas) {
  const TRect client = ToTRect(pbGradient->rect());
  DrawFrameRect(canvas, client, Qt::black);
  TRect inner = client;
  GrowRect(inner, -1, -1);
  const int n = RectWidth(inner);
  for (int i = 0; i < n; ++i) {
    const int x = inner.Left + i;
    canvas.fillRect(QRect(x, inner.Top, 1, RectHeight(inner)), ToQColor(GradientColor(FGradientFrom, FGradientTo, i, n)));
  }
}
