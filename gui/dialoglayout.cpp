/*
 * Gives the fixed dialogs the design's font, and a fixed size that is the larger of the design
 * size and what the layout needs.
 */
#include "gui/dialoglayout.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace huevane {

QFont DesignFont(int pixelSize) {
  QFont font(QStringLiteral("Tahoma"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  return font;
}

void FixSizeToContents(QWidget *dialog, QSize designSize) {
  QLayout *layout = dialog->layout();
  if (layout == nullptr) {
    dialog->setFixedSize(designSize);
    return;
  }
  const QSize minimum = layout->totalMinimumSize();
  const int width = std::max(designSize.width(), minimum.width());
  int height = std::max(designSize.height(), minimum.height());
  // Wrapped labels need more height at narrower widths, so the height is asked for the chosen
  // width. For example, labels that need 120 at a width of 300 win over a design height of 100.
  if (layout->hasHeightForWidth()) height = std::max(height, layout->totalHeightForWidth(width));
  dialog->setFixedSize(width, height);
}

}  // namespace huevane
