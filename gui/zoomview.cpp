/*
 * Computes the screen rectangle behind a magnified view and paints the view: a frame filled with
 * face, the source pixels enlarged into the frame's inside by the drawMagnified callback, an
 * optional outline, and a red cross through the middle. PaintZoomView calls ZoomSourceRect, so the
 * painted source matches what other callers compute for the same client, centre and factor.
 */
#include "gui/zoomview.h"

#include "gui/paintbox.h"
#include "model/options.h"

#include <QPainter>

#include <cmath>

namespace huevane {

TRect ZoomSourceRect(const QRect &client, QPoint centre, int factor) {
  TRect r = ToTRect(client);
  // The one-pixel frame is taken off first, so the source covers only the inside that
  // drawMagnified fills.
  GrowRect(r, -1, -1);
  // Example: a 102-wide client has a 100-wide inside. At factor 8, hw is 6.25, so the source runs
  // from centre.x-6 to centre.x+7, and the odd part falls to the right.
  const double hw = static_cast<double>(RectWidth(r)) / factor / 2;
  const double hh = static_cast<double>(RectHeight(r)) / factor / 2;
  return TRect{centre.x() - static_cast<int>(std::floor(hw)), centre.y() - static_cast<int>(std::floor(hh)),
               centre.x() + static_cast<int>(std::ceil(hw)), centre.y() + static_cast<int>(std::ceil(hh))};
}

void PaintZoomView(QPainter &canvas, const QRect &client, QPoint centre, int factor, int area, const QColor &face,
                   const TDrawMagnified &drawMagnified) {
  const TRect c = ToTRect(client);
  DrawFrameRect(canvas, c, Qt::black, face);
  TRect r = c;
  GrowRect(r, -1, -1);
  // The frame is painted before this check, so an unknown factor or a missing callback still
  // leaves the filled box.
  if (!IsZoomFactor(factor) || !drawMagnified) return;

  const TRect s = ZoomSourceRect(client, centre, factor);
  // With smoothing off, each source pixel stays a sharp block.
  canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
  drawMagnified(s, r, canvas);

  // The middle pixel of the inside, in the client's coordinates.
  const int cx = c.Left + (RectWidth(r) - 1) / 2 + 1;
  const int cy = c.Top + (RectHeight(r) - 1) / 2 + 1;
  if (area == 3 || area == 5) {
    // bw is half the width that area source pixels take at the drawn scale. Example: an inside of
    // 100 over a source of 13 with area 3 gives about 11.5, so the outline runs from cx-11 to
    // cx+12 before GrowRect widens it by one on each side.
    const double bw = static_cast<double>(RectWidth(r)) / RectWidth(s) * area / 2;
    const double bh = static_cast<double>(RectHeight(r)) / RectHeight(s) * area / 2;
    TRect b{cx - static_cast<int>(std::floor(bw)), cy - static_cast<int>(std::floor(bh)),
            cx + static_cast<int>(std::ceil(bw)), cy + static_cast<int>(std::ceil(bh))};
    GrowRect(b, 1, 1);
    DrawFrameRect(canvas, b, QColor(0xC0, 0xC0, 0xC0));
  }
  const QColor red(0xFF, 0, 0);
  // The cross spans only the inside rectangle r, not the frame.
  DrawLineExclusive(canvas, {r.Left, cy}, {r.Right, cy}, red);
  DrawLineExclusive(canvas, {cx, r.Top}, {cx, r.Bottom}, red);
}

}  // namespace huevane
