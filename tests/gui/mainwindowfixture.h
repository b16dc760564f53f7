#pragma once
// The real main window, offscreen, with the sampler's test double as the screen and
// its files in a temporary folder of its own.

#include "gui/colorlistview.h"
#include "gui/guimain.h"
#include "gui/userdialogs.h"
#include "tests/support/fakesampler.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace huevane::test {

struct TDesignPlace {
  const char *name;
  QRect geometry;  // at 96 DPI; an empty size for labels that size to their text
};

// The controls of the window's client at their designed places.
inline const TDesignPlace kDesignPlaces[] = {
    {"pbColor", {8, 6, 75, 54}},
    {"pbZoom", {94, 6, 101, 101}},
    {"lbDraw", {206, 6, 177, 101}},
    {"lbPosition", {8, 67, 0, 0}},
    {"lbColor", {8, 85, 0, 0}},
    {"cmbDisplayType", {8, 117, 74, 21}},
    {"edCurrentColor", {94, 117, 101, 21}},
    {"bbCopy", {206, 116, 130, 23}},
    {"bbExpand", {348, 116, 35, 23}},
    {"blSplitter", {9, 149, 374, 3}},
    {"pbPickedColor", {8, 158, 75, 54}},
    {"rgMixingMode", {138, 158, 245, 37}},
    {"lbRValue", {94, 203, 0, 0}},
    {"lbGValue", {94, 224, 0, 0}},
    {"lbBValue", {94, 245, 0, 0}},
    {"sbRValue", {138, 204, 245, 11}},
    {"sbGValue", {138, 225, 245, 11}},
    {"sbBValue", {138, 246, 245, 11}},
    {"pbHarmonicColors", {8, 272, 375, 33}},
    {"pbGradient", {8, 318, 375, 36}},
};

// A colour from its red, green and blue bytes.
constexpr TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

// The open or save dialog's answer: the name typed and the file type chosen.
inline TDialogAnswer FileAnswer(const QString &name, int filter = 0) {
  TDialogAnswer answer;
  answer.Text = name;
  answer.FilterIndex = filter;
  return answer;
}

// The screen's pixel at (x, y): red x, green y, blue x + y (each mod 256), so
// neighbouring pixels differ.
TColor PatternColor(int x, int y);

// The control, action or other part of `root` named `name`; a test failure without one.
template <typename T = QWidget>
T *Named(const QObject *root, const char *name) {
  T *found = root->findChild<T *>(QLatin1String(name));
  if (found == nullptr) ADD_FAILURE() << "nothing named " << name;
  return found;
}

// Runs `act` on the next modal dialog once it is open (it would otherwise block the test).
void OnNextModal(std::function<void(QDialog *)> act);

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `settings` as the settings file (none when empty) and creates the window;
  // the timer is stopped so that tests drive the ticks.
  void Create(const QByteArray &settings = "[Main]\r\nLanguage=English\r\nExpand=1\r\n");
  // Destroys the window (writing the settings, as at exit).
  void Destroy() { window.reset(); }

  // The window's control or action of that name.
  template <typename T = QWidget>
  T *Control(const char *name) const {
    return Named<T>(window.get(), name);
  }
  QAction *Action(const char *name) const { return Named<QAction>(window.get(), name); }

  // A colour made current and put at the top of the list, as a pick does.
  void Pick(TColor color) { window->SetCurrentColor(color, true); }

  // Runs one tick of the live display; MoveTo moves the test double's pointer first.
  void Tick();
  void MoveTo(int x, int y);
  // The painted control as an image (one image pixel per logical pixel).
  static QImage Grab(QWidget *control);
  static TColor PixelAt(const QImage &image, int x, int y);

  // The settings file: Huevane.cfg in the folder unless a test gives another path.
  QString SettingsPath() const {
    return settingsPath.isEmpty() ? tmp.filePath(QStringLiteral("Huevane.cfg")) : settingsPath;
  }
  QString AnswersPath() const { return tmp.filePath(QStringLiteral("RememberedAnswers.ini")); }
  QString ListPath() const { return tmp.filePath(QStringLiteral("huevane.txt")); }
  QString RecoveryPath() const { return tmp.filePath(QStringLiteral("state/UnsavedColours.txt")); }
  QString PlacePath() const { return tmp.filePath(QStringLiteral("state/Window.ini")); }

  QTemporaryDir tmp;
  QString settingsPath;
  // Runs on the test double before the window uses it (to make registrations fail, say).
  std::function<void(TFakeSampler &)> prepareSampler;
  TFakeSampler *sampler = nullptr;  // owned by the window
  std::unique_ptr<TfmColorPicker> window;
};

}  // namespace huevane::test
