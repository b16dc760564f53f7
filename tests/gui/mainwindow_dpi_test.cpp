// The main window on screens of 96 to 192 DPI, run once per screen and scaling path
// (tests/gui/CMakeLists.txt): Qt's own scaling, and the window's rescaling when Qt's is
// off or rounds to whole factors. Every control sits at its design place times the
// logical DPI over 96, inside the client, and the window collapses and expands.
#include "tests/gui/mainwindowfixture.h"

#include "gui/appfont.h"
#include "platform/os.h"

#include <QApplication>
#include <QMenuBar>
#include <QRadioButton>

#include <cstdio>

namespace huevane::test {
namespace {

// Dpi turns design values at 96 DPI into the window's logical pixels, horizontally by the X DPI
// and vertically by the Y DPI.
class Dpi : public MainWindowTest {
protected:
  int S(int v) const { return ScaleDpiValue(v, window->logicalDpiX(), 96); }
  int SY(int v) const { return ScaleDpiValue(v, window->logicalDpiY(), 96); }
  // Each field of a design rectangle is scaled and rounded on its own: x and width by S, y and
  // height by SY.
  QRect S(const QRect &r) const { return {S(r.x()), SY(r.y()), S(r.width()), SY(r.height())}; }
};

TEST_F(Dpi, EveryControlAtItsScaledPlaceInsideTheClientCollapsedAndExpanded) {
  Create();
  QWidget *client = Control("Client");
  const int dpi = window->logicalDpiX();
  // The expanded client height is three design heights, 318, 36 and 8, each scaled separately and
  // then added.
  const QSize expanded(S(392), SY(318) + SY(36) + SY(8));
  EXPECT_EQ(client->size(), expanded);
  EXPECT_EQ(window->font().pixelSize(), DesignFontPixels(window->logicalDpiY())) << "the face grows with the controls";

  bool allInside = true;
  for (const TDesignPlace &place : kDesignPlaces) {
    SCOPED_TRACE(place.name);
    QWidget *control = Control(place.name);
    ASSERT_NE(control, nullptr);
    // An empty design rectangle gives only a position, so only the top-left corner is compared.
    if (place.geometry.isEmpty()) {
      EXPECT_EQ(control->pos(), S(place.geometry).topLeft());
    } else {
      EXPECT_EQ(control->geometry(), S(place.geometry));
    }
    const bool inside = client->rect().contains(control->geometry());
    EXPECT_TRUE(inside) << "outside the client";
    allInside = allInside && inside;
  }
  // Each radio button must also lie inside its group box, not only inside the client.
  for (QRadioButton *button : Control("rgMixingMode")->findChildren<QRadioButton *>()) {
    const bool inside = Control("rgMixingMode")->rect().contains(button->geometry());
    EXPECT_TRUE(inside) << button->text().toStdString() << " outside its group";
    allInside = allInside && inside;
  }

  window->show();
  QApplication::processEvents();
  // The window must be exactly the client's width, and the menu bar's height plus the client's
  // height, with the client inside it.
  auto windowFits = [&] {
    return window->size() == QSize(client->width(), window->menuBar()->height() + client->height()) &&
           window->rect().contains(client->geometry());
  };
  EXPECT_TRUE(windowFits());
  const QSize expandedWindow = window->size();
  // The first click collapses the client to 149 design pixels tall, and the second click restores
  // the expanded size.
  Control<QPushButton>("bbExpand")->click();
  QApplication::processEvents();
  EXPECT_EQ(client->size(), QSize(S(392), SY(149)));
  EXPECT_TRUE(windowFits());
  const QSize collapsedWindow = window->size();
  Control<QPushButton>("bbExpand")->click();
  QApplication::processEvents();
  EXPECT_EQ(client->size(), expanded);
  EXPECT_TRUE(windowFits());

  // The logical DPI times devicePixelRatioF gives the screen DPI for the printed row, and the
  // scaling path is named from the environment variables that select it.
  const double ratio = window->devicePixelRatioF();
  std::printf(
      "DPI row: screen %d DPI, %s, factor %.2f, logical %d DPI, window %dx%d / collapsed %dx%d "
      "(device %dx%d), font %d px, every control inside: %s\n",
      qRound(dpi * ratio),
      qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == "0"       ? "Qt scaling off"
      : qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY") ? "Qt scaling rounded"
                                                                     : "Qt scaling",
      ratio, dpi, expandedWindow.width(), expandedWindow.height(), collapsedWindow.width(), collapsedWindow.height(),
      qRound(expandedWindow.width() * ratio), qRound(expandedWindow.height() * ratio), window->font().pixelSize(),
      allInside ? "yes" : "no");
}

}  // namespace
}  // namespace huevane::test
