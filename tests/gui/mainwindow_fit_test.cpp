// Every text of the main window against its box, in every language of the table, with
// the face the program loads at start (Wine's Tahoma from fonts-wine; scripts it lacks
// fall back to the desktop's fonts). A text that still does not fit is cut short with
// its whole text as the tip, never cut off silently. Run with a decimal-comma locale
// too (tests/gui/CMakeLists.txt). Prints the widest text per language and its box.
#include "tests/gui/mainwindowfixture.h"

#include "gui/appfont.h"
#include "gui/livedisplay.h"
#include "lang/guilang.h"
#include "model/notations.h"
#include "platform/os.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>

#include <cstdio>
#include <string>
#include <vector>

namespace huevane::test {
namespace {

class Fit : public MainWindowTest {
protected:
  void CreateIn(const std::string &language, TShortCut hotkey) {
    Destroy();
    Create(QByteArray("[Main]\r\nExpand=1\r\nLanguage=") + QByteArray::fromStdString(language) +
           "\r\nHotkey=" + QByteArray::number(hotkey) + "\r\n");
  }
  static int Width(const QWidget *box, const QString &text) { return box->fontMetrics().horizontalAdvance(text); }
};

constexpr TShortCut kLongHotKey = 0x8000 | 0x4000 | 0x2000 | 123;  // Ctrl+Shift+Alt+F12

TEST_F(Fit, CaptionsAndTheHotkeyHintFitInEveryLanguage) {
  std::vector<std::string> languages;
  LanguageTable().ListLanguages(languages);
  ASSERT_EQ(languages.size(), 31u);
  std::printf(
      "fit: language | Copy Value: width/room | hint with Alt+X; with Ctrl+Shift+Alt+F12: whole width/room, "
      "shown\n");
  for (const std::string &language : languages) {
    SCOPED_TRACE(language);
    QString hintRow;
    for (const TShortCut hotkey : {kDefaultHotKey, kLongHotKey}) {
      CreateIn(language, hotkey);
      ASSERT_EQ(LanguageTable().CurrentLanguage(), language);
      auto *edit = Control<QLineEdit>("edCurrentColor");
      const QString key = HotKeyText(hotkey);
      const QString whole = edit->toolTip();
      // The key's name is always whole and the text shown fits the box.
      EXPECT_TRUE(edit->text().endsWith(key)) << edit->text().toStdString();
      EXPECT_LE(Width(edit, edit->text()), TextRoom(edit)) << edit->text().toStdString();
      EXPECT_TRUE(whole.endsWith(key));
      EXPECT_EQ(edit->text() == whole, Width(edit, whole) <= TextRoom(edit));
      hintRow += QStringLiteral(" | %1/%2 %3")
                     .arg(Width(edit, whole))
                     .arg(TextRoom(edit))
                     .arg(edit->text() == whole ? QStringLiteral("whole") : QStringLiteral("\"%1\"").arg(edit->text()));
    }
    auto *copy = Control<QPushButton>("bbCopy");
    EXPECT_LE(TextOverrun(copy->font(), copy->text(), TextRoom(copy)), 0) << copy->text().toStdString();
    // Every menu's title in sight on the bar (none behind its overflow button).
    QMenuBar *bar = window->menuBar();
    bar->resize(Control("Client")->width(), bar->sizeHint().height());
    const QList<QAction *> menus = bar->actions();
    for (QAction *menu : menus) {
      EXPECT_LE(bar->actionGeometry(menu).right() + 1, bar->width()) << menu->text().toStdString();
    }
    QAction *lastMenu = menus.back();
    std::printf("fit: %-20s | %d/%d%s | menus end at %d of %d (%s)\n", language.c_str(), Width(copy, copy->text()),
                TextRoom(copy), qPrintable(hintRow), bar->actionGeometry(lastMenu).right() + 1,
                Control("Client")->width(), qPrintable(QFontInfo(copy->font()).family()));
  }
}

TEST_F(Fit, EveryNotationsCaptionAndWidestValueFitTheirBoxes) {
  Create();
  auto *notations = Control<QComboBox>("cmbDisplayType");
  auto *edit = Control<QLineEdit>("edCurrentColor");
  auto *label = Control<QLabel>("lbColor");
  const int labelRoom = Control("pbZoom")->x() - label->x() - 2;
  std::vector<TColor> colors;
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 15)
      for (int b = 0; b < 256; b += 15) colors.push_back(static_cast<TColor>(r | (g << 8) | (b << 16)));
  colors.push_back(0x4A9600);  // HSL 151°, 100%, 29%: ran into the magnified view
  for (int i = 0; i < notations->count(); ++i) {
    notations->setCurrentIndex(i);
    const QString caption = notations->itemText(i);
    SCOPED_TRACE(caption.toStdString());
    EXPECT_LE(TextOverrun(notations->font(), caption, TextRoom(notations)), 0) << "caption in the notation box";
    QString widest;
    TColor widestColor = 0;
    for (const TColor color : colors) {
      const QString text = window->FormatColor(color);
      if (Width(edit, text) > Width(edit, widest)) {
        widest = text;
        widestColor = color;
      }
    }
    EXPECT_LE(Width(edit, widest), TextRoom(edit)) << widest.toStdString() << " in the value box";
    // Beside the magnified view the text stays whole and ends before the view.
    Named<TLiveDisplay>(window.get(), "LiveDisplay")->ShowPickedColor(widestColor);
    EXPECT_EQ(label->text(), widest);
    EXPECT_LE(Width(label, widest), labelRoom) << widest.toStdString() << " beside the magnified view";
    std::printf(
        "fit: notation %-10s caption %d/%d | widest \"%s\": value box %d/%d, beside the view %d/%d "
        "(%d in the plain face)\n",
        qPrintable(caption), Width(notations, caption), TextRoom(notations), qPrintable(widest), Width(edit, widest),
        TextRoom(edit), Width(label, widest), labelRoom, Width(edit, widest));
  }
}

TEST_F(Fit, ATooWideColourTextIsCutShortBesideTheViewWithItsWholeTextAsTheTip) {
  Create();
  // A face far wider than the design's stands for a script the face lacks.
  QFont wide = window->font();
  wide.setPixelSize(30);
  Control("Client")->setFont(wide);
  Control<QComboBox>("cmbDisplayType")->setCurrentIndex(ntHsl);
  MoveTo(300, 200);
  auto *label = Control<QLabel>("lbColor");
  const QString whole = window->FormatColor(window->CursorColor());
  EXPECT_NE(label->text(), whole);
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
  EXPECT_EQ(label->toolTip(), whole);
  EXPECT_LE(label->geometry().right(), Control("pbZoom")->x() - 2);
  // Back in the design's face the text is whole again and the tip goes.
  Control("Client")->setFont(window->font());
  MoveTo(301, 200);
  EXPECT_EQ(label->text(), window->FormatColor(window->CursorColor()));
  EXPECT_TRUE(label->toolTip().isEmpty());
}

}  // namespace
}  // namespace huevane::test
