#pragma once
// Drawing an image of screen pixels enlarged, each pixel a sharp block.

class QImage;
class QPainter;
class QRect;

namespace huevane {

// Stretches `image` over `target` (logical coordinates of `canvas`) without smoothing.
// When the canvas is scaled to its device (Qt's high-DPI scaling), each image pixel
// becomes a whole block of device pixels, the middle one where the stretch would put
// it; blocks that overhang `target` are cut at its edge.
void DrawMagnifiedImage(QPainter &canvas, const QImage &image, const QRect &target);

}  // namespace huevane
