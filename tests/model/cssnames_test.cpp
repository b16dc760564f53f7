// The named colours checked against an independent table: Qt's SVG colour keywords,
// which are CSS's names but rebeccapurple.

#include "model/csscolor.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace huevane;

TEST(CssNamedColors, AgreeWithQtsSvgKeywords) {
  int compared = 0;
  for (const TCssNamedColor &named : CssNamedColors()) {
    if (named.name == "rebeccapurple") continue;
    const QColor qt = QColor::fromString(QString::fromLatin1(named.name.data(), qsizetype(named.name.size())));
    ASSERT_TRUE(qt.isValid()) << named.name;
    EXPECT_EQ(named.color, TColor(qt.red()) | TColor(qt.green()) << 8 | TColor(qt.blue()) << 16) << named.name;
    ++compared;
  }
  EXPECT_EQ(compared, 147);
  for (const QString &name : QColor::colorNames()) {
    if (name != "transparent") {
      EXPECT_TRUE(CssNamedColor(name.toStdString()).has_value()) << name.toStdString();
    }
  }
}
