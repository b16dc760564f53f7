// The design's face: Wine's Tahoma loaded under its name, narrower than the desktop's
// sans-serif where the windows need it, and the measure the fit tests use.
#include "gui/appfont.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>

namespace huevane {
namespace {

QFont Face(const QString &family) {
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

TEST(DesignFont, TahomaRequestsGetWinesTahomaNarrowerThanTheDesktopSans) {
  if (!QFile::exists(DesignFontFiles().front())) GTEST_SKIP() << "fonts-wine is not installed (scripts/setup.sh)";
  const QFont sans = Face(QFontInfo(Face(QStringLiteral("sans-serif"))).family());
  EXPECT_EQ(LoadDesignFont(), "Tahoma");
  EXPECT_EQ(LoadDesignFont(), "Tahoma") << "a second call changes nothing";
  QFont tahoma = Face(QStringLiteral("Tahoma"));
  EXPECT_EQ(QFontInfo(tahoma).family(), "Tahoma");
  tahoma.setBold(true);
  EXPECT_TRUE(QFontInfo(tahoma).bold()) << "the bold face is there too";
  tahoma.setBold(false);
  // The texts that ran out of their boxes in the desktop's face.
  for (const QString text : {"151°, 100%, 29%", "HSB/HSV", "RGB [0,1]", "Hotkeys: Ctrl+Alt+Del", "Tastenkürzel: Alt+X",
                             "Raccourcis clavier : Ctrl+Alt+P"}) {
    EXPECT_LT(QFontMetrics(tahoma).horizontalAdvance(text), QFontMetrics(sans).horizontalAdvance(text))
        << text.toStdString();
  }
  std::printf("11 px widths, Tahoma (Wine) / %s: HSL text %d / %d, \"HSB/HSV\" %d / %d\n",
              qPrintable(QFontInfo(sans).family()), QFontMetrics(tahoma).horizontalAdvance("151°, 100%, 29%"),
              QFontMetrics(sans).horizontalAdvance("151°, 100%, 29%"),
              QFontMetrics(tahoma).horizontalAdvance("HSB/HSV"), QFontMetrics(sans).horizontalAdvance("HSB/HSV"));
}

TEST(DesignFont, TextRoomIsWhatTheBoxLeavesForItsText) {
  const QFont font = Face(QStringLiteral("sans-serif"));
  const QString text = QStringLiteral("Copy Value");
  const int width = QFontMetrics(font).horizontalAdvance(text);
  QLabel label(text);
  label.setFont(font);
  label.resize(width, 20);
  EXPECT_EQ(TextOverrun(font, text, TextRoom(&label)), 0);
  label.setMargin(2);
  EXPECT_EQ(TextOverrun(font, text, TextRoom(&label)), 4);

  // Edits and buttons keep their frame and margins; the rest grows with the box.
  QPushButton button(text);
  QLineEdit edit(text);
  for (QWidget *box : {static_cast<QWidget *>(&button), static_cast<QWidget *>(&edit)}) {
    box->setFont(font);
    box->resize(100, 25);
    const int room = TextRoom(box);
    EXPECT_GT(room, 80) << box->metaObject()->className();
    EXPECT_LT(room, 100) << box->metaObject()->className();
    box->resize(110, 25);
    EXPECT_EQ(TextRoom(box), room + 10) << box->metaObject()->className();
  }
}

}  // namespace
}  // namespace huevane
