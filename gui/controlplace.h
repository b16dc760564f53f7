#pragma once
// Controls at the design's places (pixels at 96 DPI, client coordinates below the
// menu bar), named as the design names them.

#include <QLabel>
#include <QString>
#include <QWidget>

namespace huevane {

template <typename T>
T *Place(T *control, const char *name, int x, int y, int w, int h) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(x, y, w, h);
  return control;
}

// A label sized to its text, as the design's auto-sized labels are.
template <typename T = QLabel>
T *AutoLabel(T *label, const char *name, int x, int y, const QString &caption) {
  label->setText(caption);
  label->setObjectName(QLatin1String(name));
  label->move(x, y);
  label->adjustSize();
  return label;
}

inline QLabel *AutoLabel(QWidget *parent, const char *name, int x, int y, const QString &caption) {
  return AutoLabel(new QLabel(parent), name, x, y, caption);
}

}  // namespace huevane
