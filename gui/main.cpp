#include "gui/guimain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[]) {
  const char *platform = std::getenv("QT_QPA_PLATFORM");
  const char *display = std::getenv("DISPLAY");
  if ((platform == nullptr || *platform == '\0') && (display == nullptr || *display == '\0')) {
    std::fputs("huevane: no X display (DISPLAY is not set); Huevane needs an X11 session.\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Huevane");
  TfmColorPicker window;
  window.show();
  return QApplication::exec();
}
