#include "gui/paintbox.h"

#include <QPainter>

void TPaintBox::paintEvent(QPaintEvent *) {
  if (!FOnPaint) return;
  QPainter canvas(this);
  FOnPaint(canvas);
}

namespace huevane {

QColor ToQColor(TColor color) {
  const TColorBytes b = ColorToBytes(color);
  return QColor(b.red, b.green, b.blue);
}

void DrawFrameRect(QPainter &canvas, const TRect &r, const QColor &pen, const QColor &brush) {
  if (RectWidth(r) <= 0 || RectHeight(r) <= 0) return;
  canvas.save();
  canvas.setRenderHint(QPainter::Antialiasing, false);
  if (brush.isValid()) canvas.fillRect(QRect(r.Left, r.Top, RectWidth(r), RectHeight(r)), brush);
  canvas.setPen(QPen(pen, 1));
  canvas.setBrush(Qt::NoBrush);
  // Qt's outline covers width + 1 pixels; the design's right and bottom edges are exclusive.
  canvas.drawRect(QRect(r.Left, r.Top, RectWidth(r) - 1, RectHeight(r) - 1));
  canvas.restore();
}

void DrawLineExclusive(QPainter &canvas, QPoint from, QPoint to, const QColor &pen) {
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
  if (step.isNull()) return;
  canvas.save();
  canvas.setRenderHint(QPainter::Antialiasing, false);
  canvas.setPen(QPen(pen, 1));
  canvas.drawLine(from, to - step);
  canvas.restore();
}

}  // namespace huevane
