#pragma once
// The colour editor below the splitter line: the current colour's swatch, the three
// mixing sliders with their mode, and the strips that follow the colour.

#include "model/colormodel.h"

#include "gui/colorstrips.h"

#include <QObject>

class QButtonGroup;
class QLabel;
class QPainter;
class QScrollBar;
class QWidget;
class TPaintBox;

class TColorEditor : public QObject {
  Q_OBJECT

public:
  // Places its controls on `client`.
  TColorEditor(QWidget *client, QObject *owner);

  // The current colour; the sliders mix it afresh as they move.
  huevane::TColor Color() const { return FColor; }
  // Makes `color` current: the swatch, the sliders and the harmonious colours follow,
  // and the gradient moves on by one.
  void SetColor(huevane::TColor color);
  // 0 RGB, 1 HSV, 2 HSL; -1 none (the sliders then stay as they are).
  int MixingMode() const;
  void SetMixingMode(int mode);
  huevane::TColor GradientFrom() const;
  huevane::TColor GradientTo() const;
  // What a click on a strip's colour does, and how the strips' tips write colours.
  void SetStripHandlers(TColorStrips::THandlers handlers);
  // The client's height that shows the editor whole.
  int Bottom() const;

private:
  void UpdateSliders();
  void SliderMoved();
  void PaintSwatch(QPainter &canvas);

  QWidget *FClient;
  TPaintBox *FSwatch;
  QButtonGroup *FModes;
  QLabel *FLabels[3];
  QScrollBar *FSliders[3];
  TColorStrips *FStrips;
  huevane::TColor FColor = huevane::clNoColor;
};
