// The main of the window tests: a QApplication on the offscreen platform (ctest sets
// QT_QPA_PLATFORM), and dialogs that never open but take the answers a test prepares.
#include "gui/appfont.h"
#include "gui/userdialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // ctest lists the cases without the tests' environment; they need no display either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The face the program loads at start, so texts measure as they do there.
  huevane::LoadDesignFont();
  huevane::TUserDialogs::EnableTestMode();
  return RUN_ALL_TESTS();
}
