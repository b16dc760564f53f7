#include "gui/guiwheels.h"
#include "gui/paintbox.h"

#include "gui/besideowner.h"
#include "gui/userdialogs.h"
#include "lang/guilang.h"
#include "platform/os.h"

#include "gui/guarded.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace huevane {

namespace {

constexpr int kMinimumSize = 370;
constexpr int kPointerLength = 20;  // how far the pointer lines reach beyond the rim
constexpr int kLargestHub = 60;
const QColor kRimGrey(128, 128, 128);

// The square around the centre with corners `radius` away, as a painter takes it.
QRect CircleBox(QPoint centre, int radius) {
  TRect box{centre.x(), centre.y(), centre.x(), centre.y()};
  GrowRect(box, radius, radius);
  return QRect(box.Left, box.Top, RectWidth(box), RectHeight(box));
}

int Rounded(long double x) { return static_cast<int>(RoundHalfEven(x)); }

}  // namespace

QPoint WheelPoint(QPoint centre, long double angle, long double distance) {
  const long double radians = angle * std::numbers::pi_v<long double> / 180;
  return QPoint(Rounded(centre.x() + distance * std::cos(radians)), Rounded(centre.y() - distance * std::sin(radians)));
}

TWheelGeometry WheelGeometry(const TRect &client) {
  TWheelGeometry g;
  g.Centre = QPoint(client.Left + RectWidth(client) / 2, client.Top + RectHeight(client) / 2);
  g.Radius = RectHeight(client) / 3;
  const int reach = g.Radius + kPointerLength;
  g.TopEnd = QPoint(g.Centre.x(), g.Centre.y() - reach);
  g.BottomEnd = QPoint(g.Centre.x(), g.Centre.y() + reach);
  g.LeftTriadEnd = WheelPoint(g.Centre, 210, reach);
  g.RightTriadEnd = WheelPoint(g.Centre, 330, reach);
  const long double sixty = std::numbers::pi_v<long double> / 3;
  g.TriadLabel =
      QPoint(Rounded(g.Centre.x() + reach * std::sin(sixty)), Rounded(g.Centre.y() + reach * std::cos(sixty)));
  g.HubRadius = std::min(g.Radius - kLargestHub, kLargestHub);
  return g;
}

TfmWheels::TfmWheels(TColor color, TWheelKind kind, int count, QWidget *parent)
    : QWidget(parent, Qt::Window),
      FColor(ColorToBytes(color)),
      FNumberOfColours(count > 0 ? count : kDefaultWheelCount),
      FKind(kind),
      FSegmentColors(WheelSegmentColors(FColor, FNumberOfColours, kind)) {
  setObjectName(QStringLiteral("fmWheels"));
  setAttribute(Qt::WA_DeleteOnClose);
  // An open wheel must not keep the program running once the main window has gone.
  setAttribute(Qt::WA_QuitOnClose, false);
  setMinimumSize(kMinimumSize, kMinimumSize);
  resize(kMinimumSize, kMinimumSize);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  QFont face(QStringLiteral("Tahoma"));
  face.setStyleHint(QFont::SansSerif);
  face.setPixelSize(11);
  setFont(face);
}

void TfmWheels::showEvent(QShowEvent *event) {
  // Only when opened: after a change of language the title stays as it was, and a
  // window restored from the task bar keeps it too.
  if (!event->spontaneous()) setWindowTitle(Tr(FKind == wkRGB ? "RGB Color Wheel" : "RYB Color Wheel"));
  QWidget::showEvent(event);
}

void TfmWheels::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

std::optional<TColor> TfmWheels::SegmentAt(QPoint at) const {
  const TWheelGeometry g = WheelGeometry(TRect{0, 0, width(), height()});
  const long double dx = at.x() - g.Centre.x();
  const long double dy = g.Centre.y() - at.y();
  const long double distance = std::hypot(dx, dy);
  if (g.Radius <= 0 || distance > g.Radius || (g.HubRadius > 0 && distance <= g.HubRadius)) return std::nullopt;
  // Segments run counterclockwise from the one centred at the top, as painted.
  const long double step = 360.0L / FNumberOfColours;
  const long double angle = std::atan2(dy, dx) * 180 / std::numbers::pi_v<long double>;
  const long double fromFirst = std::fmod(angle - (90 - step / 2) + 720, 360.0L);
  const auto segment = std::min(static_cast<std::size_t>(fromFirst / step), FSegmentColors.size() - 1);
  return FSegmentColors[segment];
}

void TfmWheels::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton && FHandlers.Take) {
    if (const auto color = SegmentAt(event->position().toPoint())) {
      Guarded(this, [this, c = *color] { FHandlers.Take(c); });
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

bool TfmWheels::event(QEvent *event) {
  if (event->type() == QEvent::ToolTip) {
    auto *help = static_cast<QHelpEvent *>(event);
    const auto color = SegmentAt(help->pos());
    if (color && FHandlers.Format) {
      QToolTip::showText(help->globalPos(), FHandlers.Format(*color), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

void TfmWheels::paintEvent(QPaintEvent *) {
  QPainter canvas(this);
  PaintWheel(canvas, TRect{0, 0, width(), height()});
}

void TfmWheels::PaintLabels(QPainter &canvas, const TWheelGeometry &g) const {
  canvas.setPen(QPen(Qt::black, 1));
  canvas.setBrush(Qt::NoBrush);
  canvas.setFont(font());
  const QFontMetrics metrics(font());
  // Looked up at every repaint, so an open wheel follows a change of language.
  const QString current = Tr("Current Color");
  const QString complement = Tr("Complement");
  const QString triad = Tr("Triad");
  auto textAt = [&](int left, int top, const QString &text) { canvas.drawText(left, top + metrics.ascent(), text); };

  canvas.drawLine(g.TopEnd, g.BottomEnd);
  textAt(g.Centre.x() - metrics.horizontalAdvance(current) / 2, g.TopEnd.y() - metrics.height(), current);
  textAt(g.Centre.x() - metrics.horizontalAdvance(complement) / 2, g.BottomEnd.y(), complement);
  canvas.drawLine(g.Centre, g.LeftTriadEnd);
  canvas.drawLine(g.Centre, g.RightTriadEnd);
  textAt(g.TriadLabel.x(), g.TriadLabel.y(), triad);
}

void TfmWheels::PaintWheel(QPainter &canvas, const TRect &client) const {
  const TWheelGeometry g = WheelGeometry(client);
  PaintLabels(canvas, g);
  if (g.Radius <= 0) return;

  const QRect ring = CircleBox(g.Centre, g.Radius);
  const double step = 360.0 / FNumberOfColours;
  double start = 90 - step / 2;
  // Each segment as the filled pie its outline encloses: centre, the rounded point
  // at its start, the arc, back to the centre. Its outline and the circle are
  // stroked in its own colour, so neighbours meet as the border fill leaves them.
  for (const TColor segment : FSegmentColors) {
    const QColor color = ToQColor(segment);
    canvas.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(ring);
    QPainterPath pie(g.Centre);
    pie.lineTo(WheelPoint(g.Centre, start, g.Radius));
    pie.arcTo(QRectF(ring), start, step);
    pie.closeSubpath();
    canvas.setBrush(color);
    canvas.drawPath(pie);
    start += step;
  }

  canvas.setPen(QPen(kRimGrey, 4));
  canvas.setBrush(Qt::NoBrush);
  canvas.drawEllipse(ring);
  if (g.HubRadius > 0) {
    canvas.setPen(QPen(kRimGrey, 1));
    canvas.setBrush(kRimGrey);
    canvas.drawEllipse(CircleBox(g.Centre, g.HubRadius));
  }
}

TfmWheels *ShowWheel(QWidget *owner, TColor currentColor, TWheelKind kind, int count) {
  if (IsNeutralColor(ColorToBytes(currentColor))) {
    TUserDialogs::Message(owner, QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                          Tr(kWheelRefusalText));
    return nullptr;
  }
  auto *wheel = new TfmWheels(currentColor, kind, count);
  if (owner) {
    QWidget *ownerWindow = owner->window();
    // Destroyed with its owner, as the application would at its end.
    QObject::connect(ownerWindow, &QObject::destroyed, wheel, [wheel] { delete wheel; });
    PlaceBeside(wheel, ownerWindow);
    wheel->winId();
    KeepInFrontOf(wheel->windowHandle(), ownerWindow->windowHandle());
  }
  wheel->show();
  return wheel;
}

}  // namespace huevane
