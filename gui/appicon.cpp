#include "gui/appicon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QResource>

#include <cstdint>

namespace huevane {

QIcon ApplicationIcon() {
  // Drawn from the SVG while building, each size stored as its raw pixels.
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
    const QResource pixels(QStringLiteral(":/appicon/huevane-%1.argb").arg(size));
    const qsizetype bytes = qsizetype{size} * size * 4;
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != bytes) {
      return {};
    }
    // The pixels are used where the program's file holds them, not copied to the heap.
    const QImage built(pixels.data(), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
    const bool aligned = reinterpret_cast<std::uintptr_t>(pixels.data()) % alignof(std::uint32_t) == 0;
    icon.addPixmap(QPixmap::fromImage(aligned ? built : built.copy()));
  }
  return icon;
}

void InstallApplicationIcon() { QApplication::setWindowIcon(ApplicationIcon()); }

}  // namespace huevane
