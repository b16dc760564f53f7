#pragma once
// The two strips under the sliders: the twelve harmonious colours of the editor's
// colour, and the gradient from the current colour to the one before it.

#include "model/colormodel.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QWidget;
class TPaintBox;

class TColorStrips : public QObject {
  Q_OBJECT

public:
  // What a click on a colour of the strips does, and how its tip writes it.
  struct THandlers {
    std::function<void(huevane::TColor)> Take;
    std::function<QString(huevane::TColor)> Format;
  };

  // Places the strips on `client`.
  TColorStrips(QWidget *client, QObject *owner);
  void SetHandlers(THandlers handlers) { FHandlers = std::move(handlers); }

  // The colour shown at a point of each strip (none outside it, or before any colour).
  std::optional<huevane::TColor> HarmoniousAt(QPoint at) const;
  std::optional<huevane::TColor> GradientAt(QPoint at) const;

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

  // Lets the strip at `box` take clicks and show tips through `colourAt`.
  void MakeTakeable(TPaintBox *box, std::optional<huevane::TColor> (TColorStrips::*colourAt)(QPoint) const);

  THandlers FHandlers;
  TPaintBox *FHarmonious;
  TPaintBox *FGradient;
  huevane::TColor FColor = huevane::clNoColor;
  huevane::TColor FGradientFrom = huevane::clWhite;
  huevane::TColor FGradientTo = huevane::clBlack;
};
