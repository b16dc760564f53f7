/*
 * Builds the harmonious and gradient strips as paint boxes on the client and paints each one from
 * this object's state: FColor for the harmonious cells, and FGradientFrom and FGradientTo for the
 * gradient. ShowHarmonious and ShiftGradient change that state and ask for a repaint, and the
 * paint handlers read it back. Clicks and tips go through HarmoniousAt and GradientAt. These
 * repeat the painting's geometry, so the colour reported at a point is the one drawn there. That
 * colour is handed to the owner's Take and Format handlers when they are set.
 */
#include "gui/colorstrips.h"

#include "gui/controlplace.h"
#include "gui/paintbox.h"
#include "model/gradient.h"
#include "model/harmonious.h"

#include <QPainter>

#include <algorithm>

using namespace huevane;

TColorStrips::TColorStrips(QWidget *client, QObject *owner) : QObject(owner) {
  FHarmonious = Place(new TPaintBox(client), "pbHarmonicColors", 8, 272, 375, 33);
  FHarmonious->SetPaintHandler([this](QPainter &c) { PaintHarmonious(c); });
  FGradient = Place(new TPaintBox(client), "pbGradient", 8, 318, 375, 36);
  FGradient->SetPaintHandler([this](QPainter &c) { PaintGradient(c); });
  MakeTakeable(FHarmonious, &TColorStrips::HarmoniousAt);
  MakeTakeable(FGradient, &TColorStrips::GradientAt);
}

// The lookup is passed as a member pointer, so one pair of handlers serves both strips. A click
// where there is no colour, or with no Take handler set, does nothing. The tip is empty in the
// same cases.
void TColorStrips::MakeTakeable(TPaintBox *box, std::optional<TColor> (TColorStrips::*colourAt)(QPoint) const) {
  box->SetClickHandler([this, colourAt](QPoint at) {
    if (const auto color = (this->*colourAt)(at); color && FHandlers.Take) FHandlers.Take(*color);
  });
  box->SetTipHandler([this, colourAt](QPoint at) {
    const auto color = (this->*colourAt)(at);
    return color && FHandlers.Format ? FHandlers.Format(*color) : QString();
  });
}

std::optional<TColor> TColorStrips::HarmoniousAt(QPoint at) const {
  const int w = FHarmonious->width();
  // Before any colour has been shown (clNoColor) nothing is painted to pick, so no point gives a
  // colour.
  if (FColor == clNoColor || at.x() < 0 || at.x() >= w || at.y() < 0 || at.y() >= FHarmonious->height()) {
    return std::nullopt;
  }
  // The cell whose left edge is the last at or before the point, as they are painted.
  const double step = static_cast<double>(w) / kHarmoniousCount;
  // Walks the cells from the left using the same rounded edges PaintHarmonious draws. For w=375
  // and twelve cells the step is 31.25, so cell 1 begins at RoundHalfEven(31.25)=31: x=30 is in
  // cell 0 and x=31 is in cell 1.
  int cell = 0;
  while (cell + 1 < kHarmoniousCount && RoundHalfEven((cell + 1) * step) <= at.x()) ++cell;
  return HarmoniousColors(FColor)[static_cast<std::size_t>(cell)];
}

std::optional<TColor> TColorStrips::GradientAt(QPoint at) const {
  // Inside the box, the point maps to one of the n inner columns that PaintGradient fills. A box
  // too narrow to have an inner column gives no colour.
  if (!FGradient->rect().contains(at)) return std::nullopt;
  TRect inner = ToTRect(FGradient->rect());
  GrowRect(inner, -1, -1);
  const int n = RectWidth(inner);
  if (n <= 0) return std::nullopt;
  // The frame takes the colour of the column beside it.
  const int column = std::clamp(at.x() - inner.Left, 0, n - 1);
  return GradientColor(FGradientFrom, FGradientTo, column, n);
}

void TColorStrips::ShowHarmonious(TColor color) {
  FColor = color;
  FHarmonious->update();
}

void TColorStrips::ShiftGradient(TColor color) {
  // The old start becomes the end, so after picking A and then B the strip runs from B to A. The
  // previous end is dropped.
  FGradientTo = FGradientFrom;
  FGradientFrom = color;
  FGradient->update();
}

// Adds the strip's left offset as the bottom margin: 318 + 36 + 8 = 362 with the design geometry.
int TColorStrips::Bottom() const { return FGradient->y() + FGradient->height() + FGradient->x(); }

void TColorStrips::PaintHarmonious(QPainter &canvas) {
  const auto cells = HarmoniousColors(FColor);
  const int w = FHarmonious->width();
  const int h = FHarmonious->height();
  // The edges are rounded from a fractional step, so the cells together fill the whole width.
  // HarmoniousAt rounds the same edges.
  const double step = static_cast<double>(w) / kHarmoniousCount;
  for (int i = 0; i < kHarmoniousCount; ++i) {
    // Each cell reaches one pixel into the next, so neighbours share a frame line.
    TRect cell{static_cast<std::int32_t>(RoundHalfEven(i * step)), 0,
               static_cast<std::int32_t>(std::min<std::int64_t>(RoundHalfEven((i + 1) * step + 1), w)), h};
    DrawFrameRect(canvas, cell, Qt::black, ToQColor(cells[i]));
    // The cell at index 2 gets a dot in the contrast colour of its own colour. The inset d is
    // h/2.5 rounded, which is 13 for a 33-pixel strip. A strip too small to leave any room inside
    // gets no dot.
    if (i == 2) {
      const int d = static_cast<int>(RoundHalfEven(h / 2.5));
      GrowRect(cell, -d, -d);
      if (RectWidth(cell) > 0 && RectHeight(cell) > 0) {
        canvas.save();
        canvas.setRenderHint(QPainter::Antialiasing, false);
        canvas.setPen(QPen(Qt::black, 1));
        canvas.setBrush(ToQColor(ContrastColor(ColorToBytes(cells[2]))));
        canvas.drawEllipse(QRect(cell.Left, cell.Top, RectWidth(cell) - 1, RectHeight(cell) - 1));
        canvas.restore();
      }
    }
  }
}

void TColorStrips::PaintGradient(QPainter &canvas) {
  const TRect client = ToTRect(FGradient->rect());
  // A one-pixel black frame. Inside it, inner column i of n gets GradientColor(from, to, i, n),
  // the same call GradientAt makes for the column under the point.
  DrawFrameRect(canvas, client, Qt::black);
  TRect inner = client;
  GrowRect(inner, -1, -1);
  const int n = RectWidth(inner);
  for (int i = 0; i < n; ++i) {
    const int x = inner.Left + i;
    canvas.fillRect(QRect(x, inner.Top, 1, RectHeight(inner)),
                    ToQColor(GradientColor(FGradientFrom, FGradientTo, i, n)));
  }
}
