// The top-left corner that follows the pointer: the 100 ms tick, the swatch of the
// colour under the pointer and the magnified view around it.
#include "gui/guimain.h"
#include "gui/zoomview.h"

#include <QAction>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace huevane;

int TfmColorPicker::SampleArea() const {
  if (acColorPickingArea1Px->isChecked()) return 1;
  if (acColorPickingArea3Px->isChecked()) return 3;
  if (acColorPickingArea5Px->isChecked()) return 5;
  return 0;
}

int TfmColorPicker::ZoomFactor() const {
  if (acZoom3x->isChecked()) return 3;
  if (acZoom9x->isChecked()) return 9;
  if (acZoom15x->isChecked()) return 15;
  return 0;
}

void TfmColorPicker::TimerTimer() {
  if (isMinimized() || !FSampler) return;
  // An unmoved pointer costs this one read and nothing else.
  const QPoint p = FSampler->CursorPos();
  if (p == FCursorPos) return;
  FCursorPos = p;
  // One read serves the sample and the magnified view's coming repaint.
  const int area = SampleArea(), factor = ZoomFactor();
  const TRect sampled = area != 0 ? SampleRect(p.x(), p.y(), area) : TRect{};
  TRect wanted = sampled;
  if (factor != 0) {
    const TRect zoomed = ZoomSource(factor);
    wanted = RectIsEmpty(sampled) ? zoomed
                                  : TRect{std::min(sampled.Left, zoomed.Left), std::min(sampled.Top, zoomed.Top),
                                          std::max(sampled.Right, zoomed.Right),
                                          std::max(sampled.Bottom, zoomed.Bottom)};
  }
  FTickBlock = RectIsEmpty(wanted) ? TPixelBlock{} : FSampler->ReadBlock(wanted);
  FCursorColor = area != 0 && BlockHolds(FTickBlock, sampled) ? SampleFromBlock(FTickBlock, p.x(), p.y(), area)
                                                               : SampleUnderCursor();
  ShowCursorSample();
}

void TfmColorPicker::ShowCursorSample() {
  pbColor->update();
  lbPosition->setText(QStringLiteral("[%1, %2]").arg(FCursorPos.x()).arg(FCursorPos.y()));
  lbPosition->adjustSize();
  lbColor->setText(FormatColor(FCursorColor));
  lbColor->adjustSize();
  pbZoom->update();
}

TRect TfmColorPicker::ZoomSource(int factor) const { return ZoomSourceRect(pbZoom->rect(), FCursorPos, factor); }

TColor TfmColorPicker::SampleUnderCursor() {
  const int area = SampleArea();
  if (area == 0 || !FSampler) return clBlack;
  return FSampler->SampleColor(FCursorPos.x(), FCursorPos.y(), area);
}

void TfmColorPicker::pbColorPaint(QPainter &canvas) {
  const QRect client = pbColor->rect();
  DrawFrameRect(canvas, ToTRect(client), Qt::black, ToQColor(FCursorColor));
  DrawAreaLabel(canvas, client);
}

void TfmColorPicker::DrawAreaLabel(QPainter &canvas, const QRect &client) {
  if (acColorPickingArea1Px->isChecked()) return;
  QString text;
  if (acColorPickingArea3Px->isChecked()) {
    text = QStringLiteral("3x3 Avg");
  } else if (acColorPickingArea5Px->isChecked()) {
    text = QStringLiteral("5x5 Avg");
  }
  canvas.setPen(Qt::black);
  canvas.setFont(font());
  canvas.drawText(client, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void TfmColorPicker::pbZoomPaint(QPainter &canvas) {
  // The tick's read serves this paint only; a later repaint reads the screen afresh.
  const TPixelBlock tickBlock = std::exchange(FTickBlock, TPixelBlock{});
  TDrawMagnified draw;
  if (FSampler) {
    draw = [&](const TRect &source, const TRect &dest, QPainter &c) {
      if (BlockHolds(tickBlock, source)) {
        DrawMagnifiedFromBlock(tickBlock, source, dest, c);
      } else {
        FSampler->DrawMagnified(source, dest, c);
      }
    };
  }
  PaintZoomView(canvas, pbZoom->rect(), FCursorPos, ZoomFactor(), SampleArea(), palette().color(QPalette::Button),
                draw);
}
