/*
 * Passes painting, left clicks and tip requests to handlers the owner sets, running click and tip
 * handlers through Guarded with the window. The drawing helpers fill rectangles so edges land on
 * whole pixels.
 */
#include "gui/paintbox.h"

#include "gui/guarded.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>

void TPaintBox::paintEvent(QPaintEvent *) {
  // With no paint handler nothing is painted.
  if (!FOnPaint) return;
  QPainter canvas(this);
  FOnPaint(canvas);
}

void TPaintBox::mousePressEvent(QMouseEvent *e) {
  // Only a left click with a handler set is taken; other presses go to QWidget.
  if (FOnClick && e->button() == Qt::LeftButton) {
    huevane::Guarded(window(), [this, at = e->position().toPoint()] { FOnClick(at); });
    return;
  }
  QWidget::mousePressEvent(e);
}

bool TPaintBox::event(QEvent *e) {
  if (e->type() == QEvent::ToolTip && FOnTip) {
    auto *help = static_cast<QHelpEvent *>(e);
    QString tip;
    huevane::Guarded(window(), [&] { tip = FOnTip(help->pos()); });
    // An empty tip hides any shown one; the event counts as handled either way.
    if (tip.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
  }
  return QWidget::event(e);
}

namespace huevane {

QColor ToQColor(TColor color) {
  const TColorBytes b = ColorToBytes(color);
  return QColor(b.red, b.green, b.blue);
}

// Frames and lines are filled rectangles rather than strokes: a stroke of one
// logical pixel lands half a pixel off under Qt's scaling, a rectangle does not.
void DrawFrameRect(QPainter &canvas, const TRect &r, const QColor &pen, const QColor &brush) {
  const int w = RectWidth(r);
  const int h = RectHeight(r);
  if (w <= 0 || h <= 0) return;
  if (brush.isValid()) canvas.fillRect(QRect(r.Left, r.Top, w, h), brush);
  canvas.fillRect(QRect(r.Left, r.Top, w, 1), pen);
  // Bottom and Right are exclusive: with Top 10 and Bottom 20 the lower edge is row 19.
  canvas.fillRect(QRect(r.Left, r.Bottom - 1, w, 1), pen);
  canvas.fillRect(QRect(r.Left, r.Top, 1, h), pen);
  canvas.fillRect(QRect(r.Right - 1, r.Top, 1, h), pen);
}

void DrawLineExclusive(QPainter &canvas, QPoint from, QPoint to, const QColor &pen) {
  // Diagonal and zero-length lines draw nothing.
  if (from.y() == to.y() && from.x() != to.x()) {
    // From x 5 to 9 fills x 5 to 8; from 9 to 5, min(9, 6) gives x 6 to 9, so `to` is never drawn.
    canvas.fillRect(QRect(std::min(from.x(), to.x() + 1), from.y(), std::abs(to.x() - from.x()), 1), pen);
  } else if (from.x() == to.x() && from.y() != to.y()) {
    canvas.fillRect(QRect(from.x(), std::min(from.y(), to.y() + 1), 1, std::abs(to.y() - from.y())), pen);
  }
}

}  // namespace huevane
