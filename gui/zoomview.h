#pragma once
// The magnified view around a screen point, as the main window's view draws it: a
// framed box, the screen pixels as blocks, a silver outline round the averaged block
// and a red cross at the point.

#include "platform/rect.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <functional>

class QPainter;

namespace huevane {

// Copies screen rectangle `source` into `dest` of the canvas, each pixel a block.
using TDrawMagnified = std::function<void(const TRect &source, const TRect &dest, QPainter &canvas)>;

// The screen rectangle the view shows round `centre` at `factor` when it fills `client`.
TRect ZoomSourceRect(const QRect &client, QPoint centre, int factor);

// Paints the view into `client` (in the canvas's coordinates) round screen point
// `centre`: zoom `factor` one of kZoomFactors (anything else: the empty framed box), sample
// `area` 3 or 5 outlined, the frame filled with `face`.
void PaintZoomView(QPainter &canvas, const QRect &client, QPoint centre, int factor, int area, const QColor &face,
                   const TDrawMagnified &drawMagnified);

}  // namespace huevane
