#include "gui/appicon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace huevane {

QIcon ApplicationIcon() {
  // Rendered here rather than left to Qt's SVG icon plugin, which may be missing.
  QSvgRenderer renderer(QStringLiteral(":/huevane.svg"));
  if (!renderer.isValid()) return {};
  QIcon icon;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

void InstallApplicationIcon() { QApplication::setWindowIcon(ApplicationIcon()); }

}  // namespace huevane
