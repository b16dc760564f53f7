#pragma once
// The two strips under the sliders: the twelve harmonious colours of the editor's
// colour, and the gradient from the current colour to the one before it.

#include "model/colormodel.h"

#include <QObject>

class QPainter;
class QWidget;
class TPaintBox;

class TColorStrips : public QObject {
  Q_OBJECT

public:
  // Places the strips on `client`.
  TColorStrips(QWidget *client, QObject *owner);

  // The harmonious colours of `color`.
  void ShowHarmonious(huevane::TColor color);
  // The gradient moves on: `color` at its start, the old start at its end.
  void ShiftGradient(huevane::TColor color);
  huevane::TColor GradientFrom() const { return FGradientFrom; }
  huevane::TColor GradientTo() const { return FGradientTo; }
  // The client's height that shows the strips whole: below the gradient, a margin as
  // wide as the strip's left one.
  int Bottom() const;

private:
  void PaintHarmonious(QPainter &canvas);
  void PaintGradient(QPainter &canvas);

  TPaintBox *FHarmonious;
  TPaintBox *FGradient;
  huevane::TColor FColor = huevane::clNoColor;
  huevane::TColor FGradientFrom = huevane::clWhite;
  huevane::TColor FGradientTo = huevane::clBlack;
};
