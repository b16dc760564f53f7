#include "platform/magnifiedimage.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace huevane {

namespace {

// Each pixel of an RGB32 image as a bw × bh block.
QImage Enlarged(const QImage &image, int bw, int bh) {
  QImage big(image.width() * bw, image.height() * bh, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    auto *first = reinterpret_cast<QRgb *>(big.scanLine(y * bh));
    for (int x = 0; x < image.width(); ++x) std::fill_n(first + x * bw, bw, from[x]);
    for (int r = 1; r < bh; ++r) std::copy_n(first, big.width(), reinterpret_cast<QRgb *>(big.scanLine(y * bh + r)));
  }
  return big;
}

}  // namespace

void DrawMagnifiedImage(QPainter &canvas, const QImage &image, const QRect &target) {
  if (image.isNull() || target.isEmpty()) return;
  canvas.save();
  canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QTransform toDevice = canvas.deviceTransform();
  const bool scaled = std::abs(toDevice.m11() - 1.0) > 1e-9 || std::abs(toDevice.m22() - 1.0) > 1e-9;
  if (!scaled && toDevice.type() <= QTransform::TxTranslate && image.format() == QImage::Format_RGB32 &&
      target.width() % image.width() == 0 && target.height() % image.height() == 0) {
    // Whole blocks at the device's own size: repeating the pixels here and copying the
    // result is several times cheaper than the painter's stretch, and gives the same pixels.
    canvas.drawImage(target.topLeft(),
                     Enlarged(image, target.width() / image.width(), target.height() / image.height()));
    canvas.restore();
    return;
  }
  if (!scaled || toDevice.type() > QTransform::TxScale) {
    canvas.drawImage(target, image);
    canvas.restore();
    return;
  }
  // A stretch by a fractional device factor would give blocks of uneven size (4.5
  // device pixels become 4 and 5); round each block up to whole device pixels.
  const double blockX = toDevice.m11() * target.width() / image.width();
  const double blockY = toDevice.m22() * target.height() / image.height();
  const int bw = std::max(1, static_cast<int>(std::ceil(blockX - 1e-9)));
  const int bh = std::max(1, static_cast<int>(std::ceil(blockY - 1e-9)));
  const int mx = image.width() / 2, my = image.height() / 2;
  const QPointF middle =
      toDevice.map(QPointF(target.left() + mx * static_cast<double>(target.width()) / image.width(),
                           target.top() + my * static_cast<double>(target.height()) / image.height()));
  const QPoint origin(static_cast<int>(std::lround(middle.x())) - mx * bw,
                      static_cast<int>(std::lround(middle.y())) - my * bh);
  const QRectF area = toDevice.mapRect(QRectF(target));
  const QRect clip(
      QPoint(static_cast<int>(std::lround(area.left())), static_cast<int>(std::lround(area.top()))),
      QPoint(static_cast<int>(std::lround(area.right())) - 1, static_cast<int>(std::lround(area.bottom())) - 1));
  // From here on one unit is one device pixel.
  canvas.setWorldTransform(toDevice.inverted() * canvas.worldTransform());
  canvas.setClipRect(clip, Qt::IntersectClip);
  canvas.drawImage(
      origin, image.scaled(image.width() * bw, image.height() * bh, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  canvas.restore();
}

}  // namespace huevane
