#pragma once
// The freeze-frame pick: a still of the desktop shown full screen, without a frame,
// with the main window's magnifier and the colour's text following the pointer. The
// arrow keys move one screen pixel; Enter or a left click picks, Esc or a right click
// cancels.

#include "model/colormodel.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <functional>

class QScreen;

namespace huevane {

// How the still (all screens together) lies under the screen the window covers.
struct TStillMapping {
  QRect Screen;   // the window's screen, in Qt's logical pixels
  QRect Desktop;  // the bounding box of all screens, logical
  QSize Still;    // the still's size in pixels (screen pixels)

  // The still's pixels behind the window.
  QRectF Source() const;
  // The still pixel under a point of the window, kept inside the still.
  QPoint PixelAt(QPointF local) const;
  // The window point at the centre of a still pixel.
  QPointF LocalOf(QPoint pixel) const;
};

// The mapping for `screen` and the screens beside it.
TStillMapping MappingFor(const QScreen *screen, QSize still);

class TfmFrozenPick : public QWidget {
  Q_OBJECT

public:
  struct TOptions {
    int Zoom = 9;  // one of kZoomFactors, or 0 for no magnifier
    int Area = 1;  // one of kSampleAreas, or 0 for none (black)
    std::function<QString(TColor)> Format;
  };

  TfmFrozenPick(QImage still, TOptions options, QWidget *parent = nullptr);

  // Full screen, on the screen of the pointer where the platform tells it.
  void ShowOverDesktop();

  // The still pixel aimed at, and the colour picked there.
  QPoint Point() const { return FPoint; }
  void SetPoint(QPoint pixel);
  TColor PointColor() const;
  // Where the magnifier box is drawn, in window coordinates.
  QRect MagnifierRect() const;
  // The text under the magnifier.
  QString PointText() const;
  TStillMapping Mapping() const;

signals:
  void Picked(QPoint pixel);
  void Cancelled();

protected:
  void paintEvent(QPaintEvent *e) override;
  void mouseMoveEvent(QMouseEvent *e) override;
  void mousePressEvent(QMouseEvent *e) override;
  void keyPressEvent(QKeyEvent *e) override;
  void enterEvent(QEnterEvent *e) override;
  void closeEvent(QCloseEvent *e) override;

private:
  void Finish(bool picked);

  QImage FStill;
  TOptions FOptions;
  QPoint FPoint;
  bool FFinished = false;
};

}  // namespace huevane
