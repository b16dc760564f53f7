#include "gui/appicon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstring>

namespace huevane {

QIcon ApplicationIcon() {
  // Drawn from the SVG while building, each size stored as its raw pixels.
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QResource pixels(QStringLiteral(":/appicon/huevane-%1.argb").arg(size));
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != static_cast<qint64>(image.sizeInBytes())) {
      return {};
    }
    std::memcpy(image.bits(), pixels.data(), static_cast<std::size_t>(image.sizeInBytes()));
    icon.addPixmap(QPixmap::fromImage(std::move(image)));
  }
  return icon;
}

void InstallApplicationIcon() { QApplication::setWindowIcon(ApplicationIcon()); }

}  // namespace huevane
