/*
 * Stores the main window's top-left corner as Left and Top integers in the Window section of an
 * ini file, and reads it back. It also checks whether a saved place still puts the title bar on
 * some screen.
 */
#include "gui/windowplace.h"

#include "storage/inifile.h"

#include <climits>

namespace huevane {

namespace {

constexpr const char *kSection = "Window";
// How far below the frame's top edge the title bar is taken to be.
constexpr int kTitleBarDepth = 10;

}  // namespace

std::optional<QPoint> ReadWindowPlace(const QString &path) {
  if (path.isEmpty()) return std::nullopt;
  const TIniDocument document = ReadIniFile(path);
  // INT_MIN marks a missing or unparsable key, so a saved INT_MIN itself reads as no place.
  const int left = document.ReadInteger(kSection, "Left", INT_MIN);
  const int top = document.ReadInteger(kSection, "Top", INT_MIN);
  if (left == INT_MIN || top == INT_MIN) return std::nullopt;
  return QPoint(left, top);
}

bool WriteWindowPlace(const QString &path, QPoint topLeft, QString *error) {
  // The file is read first so that its other sections and keys survive the rewrite.
  TIniDocument document = ReadIniFile(path);
  document.WriteInteger(kSection, "Left", topLeft.x());
  document.WriteInteger(kSection, "Top", topLeft.y());
  return WriteIniFile(document, path, error);
}

bool OnAScreen(QPoint topLeft, QSize size, const QList<QRect> &screens) {
  // Example: a 400-wide window at (100, 50) is tested at (300, 60). The corner itself may lie off
  // every screen while this point is on one.
  const QPoint titleBar = topLeft + QPoint(size.width() / 2, kTitleBarDepth);
  for (const QRect &screen : screens) {
    if (screen.contains(titleBar)) return true;
  }
  return false;
}

}  // namespace huevane
