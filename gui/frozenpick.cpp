/*
 * Shows a still of all screens in a frameless full-screen window and lets the user aim at one
 * still pixel with the mouse or the arrow keys. TStillMapping converts between window points and
 * still pixels by scaling the screen's place in the desktop's bounding box to the still's size.
 * Painting, pointer handling and the magnifier's placement all go through it. FPoint, a still
 * pixel, is the aim. SetPoint clamps it and repaints only the old and new magnifier boxes. Finish
 * and closeEvent share FFinished, so the window emits Picked or Cancelled once, not again when
 * close() follows.
 */
#include "gui/frozenpick.h"

#include "gui/paintbox.h"
#include "gui/zoomview.h"
#include "platform/stillscreen.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace huevane {

namespace {

constexpr int kMagnifierSize = 101;  // the main window's view, at 96 DPI
constexpr int kOffset = 24;          // from the pointer to the magnifier

// An empty size on either side gives 1.0, meaning no scaling. A still 3840 pixels wide over a
// desktop 1920 logical pixels wide gives 2.0.
double ScaleOf(int still, int desktop) { return desktop > 0 && still > 0 ? static_cast<double>(still) / desktop : 1.0; }

}  // namespace

// Example: two 1920-wide screens make a 3840-wide desktop over a 7680-pixel still, so kx is 2. The
// right screen, at x=1920, takes source x from 3840 with a width of 3840.
QRectF TStillMapping::Source() const {
  const double kx = ScaleOf(Still.width(), Desktop.width());
  const double ky = ScaleOf(Still.height(), Desktop.height());
  return QRectF((Screen.x() - Desktop.x()) * kx, (Screen.y() - Desktop.y()) * ky, Screen.width() * kx,
                Screen.height() * ky);
}

QPoint TStillMapping::PixelAt(QPointF local) const {
  const double kx = ScaleOf(Still.width(), Desktop.width());
  const double ky = ScaleOf(Still.height(), Desktop.height());
  // floor makes every point inside a pixel map to that pixel. The clamp below makes points beyond
  // the still pick its edge pixels.
  const auto x = static_cast<int>(std::floor((local.x() + Screen.x() - Desktop.x()) * kx));
  const auto y = static_cast<int>(std::floor((local.y() + Screen.y() - Desktop.y()) * ky));
  return {std::clamp(x, 0, std::max(Still.width() - 1, 0)), std::clamp(y, 0, std::max(Still.height() - 1, 0))};
}

QPointF TStillMapping::LocalOf(QPoint pixel) const {
  const double kx = ScaleOf(Still.width(), Desktop.width());
  const double ky = ScaleOf(Still.height(), Desktop.height());
  // The +0.5 aims at the pixel's centre. With kx=2 and the screen at the desktop's origin, pixel
  // 10 maps to local 5.25.
  return {(pixel.x() + 0.5) / kx - (Screen.x() - Desktop.x()), (pixel.y() + 0.5) / ky - (Screen.y() - Desktop.y())};
}

TStillMapping MappingFor(const QScreen *screen, QSize still) {
  // Without a screen, the still is taken as the whole desktop at 1:1. Below, the screen's own
  // geometry is united into the box, so the box always covers that screen.
  if (screen == nullptr) return {QRect(QPoint(), still), QRect(QPoint(), still), still};
  QRect desktop;
  for (const QScreen *sibling : screen->virtualSiblings()) desktop = desktop.united(sibling->geometry());
  return {screen->geometry(), desktop.united(screen->geometry()), still};
}

TfmFrozenPick::TfmFrozenPick(QImage still, TOptions options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FStill(std::move(still).convertToFormat(QImage::Format_RGB32)),
      FOptions(std::move(options)) {
  setObjectName(QStringLiteral("fmFrozenPick"));
  setWindowTitle(QStringLiteral("Huevane pick"));
  setAttribute(Qt::WA_DeleteOnClose);
  // paintEvent fills the whole window, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  FPoint = QPoint(FStill.width() / 2, FStill.height() / 2);
}

void TfmFrozenPick::ShowOverDesktop() {
  QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    setGeometry(screen->geometry());
    // Aims at the centre of the pointer's screen mapped into the still, not at the still's own
    // centre, which may lie on another screen.
    FPoint = MappingFor(screen, FStill.size()).PixelAt(QRectF(QPointF(), screen->geometry().size()).center());
  }
  showFullScreen();
  // The desktop may put the window on another screen than asked.
  if (QWindow *window = windowHandle()) {
    // Mapping() reads screen(), so a screen change changes every conversion between points and
    // pixels. The repaint redraws with the new mapping.
    connect(window, &QWindow::screenChanged, this, [this] { update(); });
  }
  raise();
  activateWindow();
}

TStillMapping TfmFrozenPick::Mapping() const { return MappingFor(screen(), FStill.size()); }

void TfmFrozenPick::SetPoint(QPoint pixel) {
  // A null still has no pixel to aim at.
  if (FStill.isNull()) return;
  const QPoint p(std::clamp(pixel.x(), 0, FStill.width() - 1), std::clamp(pixel.y(), 0, FStill.height() - 1));
  if (p == FPoint) return;
  // The old box is read before FPoint changes, because MagnifierRect depends on FPoint.
  const QRect before = MagnifierRect();
  FPoint = p;
  update(before.united(MagnifierRect()));
}

TColor TfmFrozenPick::PointColor() const {
  // Area 0 means no sampling, so the colour is black, as TOptions documents.
  if (FOptions.Area == 0) return clBlack;
  TImageScreen screen(FStill);
  return SampleFromScreen(screen, FPoint.x(), FPoint.y(), FOptions.Area);
}

QString TfmFrozenPick::PointText() const {
  QString text = QStringLiteral("[%1, %2]").arg(FPoint.x()).arg(FPoint.y());
  if (FOptions.Format) {
    const QString color = FOptions.Format(PointColor());
    if (!color.isEmpty()) text += QStringLiteral("  ") + color;
  }
  return text;
}

QRect TfmFrozenPick::MagnifierRect() const {
  const int lineHeight = fontMetrics().height() + 4;
  // The width grows with the text, and the height is the magnifier (if any) plus one text line.
  const int width = std::max(kMagnifierSize, fontMetrics().horizontalAdvance(PointText()) + 8);
  const int height = (FOptions.Zoom != 0 ? kMagnifierSize : 0) + lineHeight;
  const QPointF at = Mapping().LocalOf(FPoint);
  int x = static_cast<int>(std::floor(at.x())) + kOffset;
  int y = static_cast<int>(std::floor(at.y())) + kOffset;
  // Beside the pointer on the side with room.
  if (x + width > this->width()) x = static_cast<int>(std::floor(at.x())) - kOffset - width;
  if (y + height > this->height()) y = static_cast<int>(std::floor(at.y())) - kOffset - height;
  return QRect(std::max(x, 0), std::max(y, 0), width, height);
}

void TfmFrozenPick::paintEvent(QPaintEvent *) {
  QPainter canvas(this);
  // Smoothing is off so each still pixel stays a sharp block when scaled. The black fill first
  // shows wherever the still does not cover the window.
  canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
  canvas.fillRect(rect(), Qt::black);
  canvas.drawImage(QRectF(rect()), FStill, Mapping().Source());

  const QRect box = MagnifierRect();
  const QColor face = palette().color(QPalette::Button);
  int textTop = box.top();
  if (FOptions.Zoom != 0) {
    PaintZoomView(canvas, QRect(box.topLeft(), QSize(kMagnifierSize, kMagnifierSize)), FPoint, FOptions.Zoom,
                  FOptions.Area, face, [this](const TRect &source, const TRect &dest, QPainter &c) {
                    // The magnifier samples the still, not the live screen, so it shows what was
                    // frozen.
                    TImageScreen screen(FStill);
                    DrawMagnifiedFromScreen(screen, source, dest, c);
                  });
    textTop += kMagnifierSize;
  }
  // The text line runs from below the magnifier (or from the box's top without one) to the box's
  // bottom.
  const QRect line(box.left(), textTop, box.width(), box.bottom() + 1 - textTop);
  DrawFrameRect(canvas, ToTRect(line), Qt::black, face);
  canvas.setPen(Qt::black);
  canvas.drawText(line.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, PointText());
}

void TfmFrozenPick::mouseMoveEvent(QMouseEvent *e) { SetPoint(Mapping().PixelAt(e->position())); }

// The pointer arriving over the window, moved or not.
void TfmFrozenPick::enterEvent(QEnterEvent *e) { SetPoint(Mapping().PixelAt(e->position())); }

void TfmFrozenPick::mousePressEvent(QMouseEvent *e) {
  if (e->button() == Qt::LeftButton) {
    // Picks at the pressed point, not the last point moved to. Other buttons are ignored.
    SetPoint(Mapping().PixelAt(e->position()));
    Finish(true);
  } else if (e->button() == Qt::RightButton) {
    Finish(false);
  }
}

void TfmFrozenPick::keyPressEvent(QKeyEvent *e) {
  switch (e->key()) {
    // One step is one still pixel, which on a still twice the desktop's size is half a logical
    // pixel. Unhandled keys go to QWidget without being accepted here.
    case Qt::Key_Left: SetPoint(FPoint + QPoint(-1, 0)); break;
    case Qt::Key_Right: SetPoint(FPoint + QPoint(1, 0)); break;
    case Qt::Key_Up: SetPoint(FPoint + QPoint(0, -1)); break;
    case Qt::Key_Down: SetPoint(FPoint + QPoint(0, 1)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: Finish(true); break;
    case Qt::Key_Escape: Finish(false); break;
    default: QWidget::keyPressEvent(e); return;
  }
  e->accept();
}

void TfmFrozenPick::closeEvent(QCloseEvent *e) {
  // Closed by the desktop: nothing picked.
  if (!FFinished) {
    FFinished = true;
    emit Cancelled();
  }
  e->accept();
}

void TfmFrozenPick::Finish(bool picked) {
  // FFinished is set before emitting, so a slot that calls Finish or close again finds it set.
  // close() then reaches closeEvent with nothing left to emit, and WA_DeleteOnClose deletes the
  // window.
  if (FFinished) return;
  FFinished = true;
  if (picked) {
    emit Picked(FPoint);
  } else {
    emit Cancelled();
  }
  close();
}

}  // namespace huevane
