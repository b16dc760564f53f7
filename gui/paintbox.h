#pragma once
// A control that paints itself through a handler of its owner, and the few drawing
// rules the paint handlers share: rectangles and lines end where the design's
// coordinates say (right and bottom edges exclusive), with no smoothing.

#include "model/colormodel.h"
#include "platform/rect.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QPainter;

class TPaintBox : public QWidget {
  Q_OBJECT

public:
  using TPaintHandler = std::function<void(QPainter &)>;

  // What a left click at a point does, and the tip shown there ("" for none).
  using TPointHandler = std::function<void(QPoint)>;
  using TTipHandler = std::function<QString(QPoint)>;

  explicit TPaintBox(QWidget *parent = nullptr) : QWidget(parent) {}
  void SetPaintHandler(TPaintHandler handler) { FOnPaint = std::move(handler); }
  void SetClickHandler(TPointHandler handler) { FOnClick = std::move(handler); }
  void SetTipHandler(TTipHandler handler) { FOnTip = std::move(handler); }

protected:
  void paintEvent(QPaintEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  bool event(QEvent *e) override;

private:
  TPaintHandler FOnPaint;
  TPointHandler FOnClick;
  TTipHandler FOnTip;
};

namespace huevane {

// A TColor (red in the low byte) as a Qt colour; the no-colour value shows as white.
QColor ToQColor(TColor color);

// A one-pixel frame in `pen` inside `r`, filled with `brush` unless it is invalid.
void DrawFrameRect(QPainter &canvas, const TRect &r, const QColor &pen, const QColor &brush = QColor());

// A one-pixel line from `from` up to, but not including, `to`; horizontal or vertical only.
void DrawLineExclusive(QPainter &canvas, QPoint from, QPoint to, const QColor &pen);

inline TRect ToTRect(const QRect &r) { return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace huevane
