#pragma once
// The colour wheel window: a ring of segments around one colour, its complement at
// the bottom and its triad lower left and lower right.

#include "model/colormodel.h"
#include "model/wheel.h"
#include "platform/rect.h"

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace huevane {

// Where the wheel's parts go in a client rectangle.
struct TWheelGeometry {
  QPoint Centre;
  int Radius = 0;  // client height div 3
  QPoint TopEnd;   // the pointer line's ends above and below the rim
  QPoint BottomEnd;
  QPoint LeftTriadEnd;  // the pointer lines at 210 and 330 degrees
  QPoint RightTriadEnd;
  QPoint TriadLabel;  // top-left corner of the "Triad" label
  int HubRadius = 0;  // the grey hub, at most 60; not drawn when <= 0
};

TWheelGeometry WheelGeometry(const TRect &client);

// The point at `angle` degrees (0 right, counterclockwise) and `distance` from
// `centre`, each coordinate rounded half to even.
QPoint WheelPoint(QPoint centre, long double angle, long double distance);

// The count a wheel gets when none is chosen.
inline constexpr int kDefaultWheelCount = 18;

// A top-level window that deletes itself when closed. Colour, count and kind are
// fixed at construction; any number may be open at once.
class TfmWheels : public QWidget {
  Q_OBJECT

public:
  // A count of 0 or less gives kDefaultWheelCount segments.
  TfmWheels(TColor color, TWheelKind kind, int count, QWidget *parent = nullptr);

  // What a click on a segment does, and how its tip writes the segment's colour.
  struct THandlers {
    std::function<void(TColor)> Take;
    std::function<QString(TColor)> Format;
  };
  void SetHandlers(THandlers handlers) { FHandlers = std::move(handlers); }
  // The segment's colour at a point of the window; none off the ring and on the hub.
  std::optional<TColor> SegmentAt(QPoint at) const;

  TColorBytes Color() const { return FColor; }
  int NumberOfColours() const { return FNumberOfColours; }
  TWheelKind Kind() const { return FKind; }

protected:
  void showEvent(QShowEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  // Esc closes the window.
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  bool event(QEvent *event) override;

private:
  void PaintWheel(QPainter &canvas, const TRect &client) const;
  void PaintLabels(QPainter &canvas, const TWheelGeometry &g) const;

  TColorBytes FColor;
  int FNumberOfColours;
  TWheelKind FKind;
  std::vector<TColor> FSegmentColors;  // segments 1..N from the top, counterclockwise
  THandlers FHandlers;
};

// The wheel commands: refuses a neutral colour (or no colour) with a message, else
// opens a new wheel beside `owner`, which it stays in front of. A count of 0 opens the
// default count. The new window, or nullptr when refused.
TfmWheels *ShowWheel(QWidget *owner, TColor currentColor, TWheelKind kind, int count);

}  // namespace huevane
