#include "gui/livedisplay.h"

#include "gui/controlplace.h"
#include "gui/paintbox.h"
#include "gui/ticklabel.h"
#include "gui/zoomview.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace huevane;

TLiveDisplay::TLiveDisplay(QWidget *client, TSources sources, QObject *owner)
    : QObject(owner), FSources(std::move(sources)), FClient(client) {
  setObjectName(QStringLiteral("LiveDisplay"));
  FSwatch = Place(new TPaintBox(client), "pbColor", 8, 6, 75, 54);
  FSwatch->SetPaintHandler([this](QPainter &c) { PaintSwatch(c); });
  FMagnifier = Place(new TPaintBox(client), "pbZoom", 94, 6, 101, 101);
  FMagnifier->SetPaintHandler([this](QPainter &c) { PaintMagnified(c); });
  // Both fill their whole box: nothing under them is painted first on each tick.
  FSwatch->setAttribute(Qt::WA_OpaquePaintEvent);
  FMagnifier->setAttribute(Qt::WA_OpaquePaintEvent);
  // The place's text changes with every move: drawn without a layout each time.
  FPositionLabel = AutoLabel(new TTickLabel(QStringLiteral("0123456789[], -"), client), "lbPosition", 8, 67,
                             QStringLiteral("Position"));
  // So does the colour's, over a picture: the notations' characters.
  FColorLabel = AutoLabel(new TTickLabel(QStringLiteral("0123456789ABCDEFabcdef#x.,%\u00B0 ()/-rgbhslokcn"), client),
                          "lbColor", 8, 85, QStringLiteral("Color"));

  FTimer = new QTimer(this);
  FTimer->setObjectName(QStringLiteral("Timer"));
  FTimer->setInterval(100);
  connect(FTimer, &QTimer::timeout, this, [this] { Tick(); });
}

void TLiveDisplay::Start() {
  FStarted = true;
  // Told when the window comes back from minimised.
  FClient->window()->installEventFilter(this);
  FTimer->start();
}

void TLiveDisplay::Stop() {
  FStarted = false;
  FClient->window()->removeEventFilter(this);
  FTimer->stop();
  if (TColorSampler *sampler = FSources.Sampler()) sampler->StopWatchingPointer();
}

void TLiveDisplay::Tick() {
  TColorSampler *sampler = FSources.Sampler();
  if (sampler == nullptr) return;
  if (FClient->window()->isMinimized()) {
    // Frozen, at no cost, until the window comes back.
    sampler->StopWatchingPointer();
    FTimer->stop();
    return;
  }
  // Where the sampler's watch saw the pointer last: no request at all when it can watch,
  // else one read. After a long stillness the tick itself rests.
  const QPoint p = sampler->TickCursorPos();
  if (p == FCursorPos) {
    if (++FStillTicks >= kStillTicksBeforeRest) Rest(p);
    return;
  }
  FStillTicks = 0;
  FCursorPos = p;
  // One read serves the sample and the magnified view's coming repaint.
  const int area = FSources.SampleArea(), factor = FSources.ZoomFactor();
  const TRect sampled = area != 0 ? SampleRect(p.x(), p.y(), area) : TRect{};
  TRect wanted = sampled;
  if (factor != 0) {
    const TRect zoomed = ZoomSourceRect(FMagnifier->rect(), FCursorPos, factor);
    wanted = RectIsEmpty(sampled)
                 ? zoomed
                 : TRect{std::min(sampled.Left, zoomed.Left), std::min(sampled.Top, zoomed.Top),
                         std::max(sampled.Right, zoomed.Right), std::max(sampled.Bottom, zoomed.Bottom)};
  }
  FTickBlock = RectIsEmpty(wanted) ? TPixelBlock{} : sampler->ReadBlock(wanted);
  FCursorColor = area != 0 && BlockHolds(FTickBlock, sampled) ? SampleFromBlock(FTickBlock, p.x(), p.y(), area)
                                                              : SampleUnderCursor();
  ShowCursorSample();
}

void TLiveDisplay::Rest(QPoint from) {
  if (FSources.Sampler()->WatchPointer(from, [this] { Wake(); })) FTimer->stop();
}

void TLiveDisplay::Wake() {
  FStillTicks = 0;
  if (!FStarted || FTimer->isActive()) return;
  FTimer->start();
  // The move shows now, not one tick later.
  Tick();
}

bool TLiveDisplay::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::WindowStateChange && watched == FClient->window() && !FClient->window()->isMinimized()) {
    Wake();
  }
  return QObject::eventFilter(watched, event);
}

TColor TLiveDisplay::SampleUnderCursor() {
  const int area = FSources.SampleArea();
  TColorSampler *sampler = FSources.Sampler();
  if (area == 0 || sampler == nullptr) return clBlack;
  return sampler->SampleColor(FCursorPos.x(), FCursorPos.y(), area);
}

void TLiveDisplay::Refresh() {
  if (TColorSampler *sampler = FSources.Sampler()) FCursorPos = sampler->CursorPos();
  FCursorColor = SampleUnderCursor();
  ShowCursorSample();
}

void TLiveDisplay::ShowPickedColor(TColor color) {
  FCursorColor = FSwatchColor = color;
  FSwatch->update();
  ShowColorText(FSources.Format(FCursorColor));
}

void TLiveDisplay::ShowCursorSample() {
  // A moving pointer mostly crosses one colour: what did not change is neither laid out
  // again nor repainted.
  const int area = FSources.SampleArea();
  if (FCursorColor != FSwatchColor || area != FSwatchArea) {
    FSwatchColor = FCursorColor;
    FSwatchArea = area;
    FSwatch->update();
  }
  SetLabelText(FPositionLabel, QStringLiteral("[%1, %2]").arg(FCursorPos.x()).arg(FCursorPos.y()));
  ShowColorText(FSources.Format(FCursorColor));
  FMagnifier->update();
}

void TLiveDisplay::SetLabelText(QLabel *label, const QString &text) {
  if (label->text() == text) return;
  label->setText(text);
  label->adjustSize();
}

void TLiveDisplay::ShowColorText(const QString &text) {
  const QString &whole = FColorLabel->toolTip().isEmpty() ? FColorLabel->text() : FColorLabel->toolTip();
  if (whole == text) return;
  // A face without the design's widths (or a script it lacks) can make a text too wide:
  // it is then cut short, and shown whole as the label's tip.
  // A few pixels too many are first taken from the gaps between letters.
  constexpr int kGap = 2;
  const int room = FMagnifier->x() - FColorLabel->x() - kGap;
  QFont font = FColorLabel->parentWidget()->font();
  // The common case, measured without a layout: the text fits as it is.
  const std::optional<qreal> advance = FColorLabel->font() == font ? FColorLabel->PlainAdvance(text) : std::nullopt;
  QString shown = text;
  if (!advance || *advance > room) {
    const int overrun = QFontMetrics(font).horizontalAdvance(text) - room;
    if (overrun > 0 && text.size() > 1) {
      constexpr double kMostTaken = 0.5;  // of a pixel between two letters
      font.setLetterSpacing(QFont::AbsoluteSpacing, -std::min(kMostTaken, (overrun + 0.5) / (text.size() - 1)));
    }
    if (FColorLabel->font() != font) FColorLabel->setFont(font);
    shown = QFontMetrics(font).elidedText(text, Qt::ElideRight, room);
  }
  FColorLabel->setText(shown);
  FColorLabel->setToolTip(shown == text ? QString() : text);
  FColorLabel->adjustSize();
}

void TLiveDisplay::PaintSwatch(QPainter &canvas) {
  const QRect client = FSwatch->rect();
  DrawFrameRect(canvas, ToTRect(client), Qt::black, ToQColor(FCursorColor));
  PaintAreaLabel(canvas, client);
}

void TLiveDisplay::PaintAreaLabel(QPainter &canvas, const QRect &client) {
  // One pixel needs no label; with no area chosen the label is empty.
  const int area = FSources.SampleArea();
  if (area == 1) return;
  const QString text = area != 0 ? QStringLiteral("%1x%1 Avg").arg(area) : QString();
  // Black as designed on light colours, white on dark ones, as the list's bands are.
  canvas.setPen(ToQColor(ContrastColor(ColorToBytes(FCursorColor))));
  canvas.setFont(FClient->window()->font());
  canvas.drawText(client, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, text);
}

void TLiveDisplay::PaintMagnified(QPainter &canvas) {
  // The tick's read serves this paint only; a later repaint reads the screen afresh.
  const TPixelBlock tickBlock = std::exchange(FTickBlock, TPixelBlock{});
  TColorSampler *sampler = FSources.Sampler();
  TDrawMagnified draw;
  if (sampler != nullptr) {
    draw = [&](const TRect &source, const TRect &dest, QPainter &c) {
      if (BlockHolds(tickBlock, source)) {
        DrawMagnifiedFromBlock(tickBlock, source, dest, c);
      } else {
        sampler->DrawMagnified(source, dest, c);
      }
    };
  }
  PaintZoomView(canvas, FMagnifier->rect(), FCursorPos, FSources.ZoomFactor(), FSources.SampleArea(),
                FClient->window()->palette().color(QPalette::Button), draw);
}
