#include "gui/guimain.h"

#include "platform/os.h"

TfmColorPicker::TfmColorPicker(QWidget *parent) : QMainWindow(parent) {
  setObjectName("fmColorPicker");
  // The trailing blank is part of the title.
  setWindowTitle("Huevane ");
}

void TfmColorPicker::RestoreAndRaise() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  huevane::BringToFront(windowHandle());
}
