// The text sample window, offscreen: its entries, the sample's font and colours as
// painted, the size box, the contrast lines and the window's lifetime.

#include "gui/guifontsample.h"
#include "lang/guilang.h"
#include "model/colorlist.h"
#include "model/notations.h"
#include "tests/support/xdisplay.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace huevane;
using huevane::test::WaitUntil;

namespace {

// TColor keeps red in its lowest byte and blue in its highest, as PixelsNear unpacks it, so
// 0x0000FF is pure red and 0xFF0000 pure blue.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
// Grey with 0x77 (119) in each channel: on white it gives 4.48:1, just under the 4.5:1 that normal
// text needs for AA.
constexpr TColor kGrey77 = 0x777777;

// The main window's formatter stands in: it writes in whatever notation is set
// when it is called.
struct TFormatter {
  int notation = ntHtml;
  TColorTextFormatter Bind() {
    // The lambda captures this, not the notation, so FFormatter must outlive every window bound to
    // it. TearDown closes all windows before the fixture goes away.
    return [this](TColor c) { return QString::fromStdString(FormatColorText(c, notation, true)); };
  }
};

class FontSampleTest : public ::testing::Test {
protected:
  void TearDown() override {
    // Windows hold references to FComments and FFormatter, so every window still open is ended
    // here first. The language is reset because one test switches to German.
    TfmFontSample::CloseAll();
    LanguageTable().SetLanguage("English");
  }

  // Opened and shown as the "Text" command does.
  TfmFontSample *Open(std::vector<TColor> colors) {
    // The window has no parent. It frees itself once closed, as the lifetime test shows, and
    // CloseAll in TearDown ends the rest.
    auto *window = new TfmFontSample(std::move(colors), FComments, FFormatter.Bind());
    window->show();
    // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions returning void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
  }

  template <typename T>
  static T *Child(QWidget *window, const char *name) {
    T *child = window->findChild<T *>(QLatin1String(name));
    // The object name goes into the failure message, so the report says which child is missing.
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Returns the item texts in order, so a whole list can be compared in one expectation.
  static QStringList Entries(QComboBox *box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
  }

  // How many of the label's painted pixels are close to `color`.
  static int PixelsNear(QWidget *label, TColor color) {
    // grab() renders the widget as it is shown on screen, so the check covers the palette and font
    // actually painted, not only the property values.
    const QImage image = label->grab().toImage();
    // Unpacks TColor's byte order. For example, kRed 0x0000FF becomes QColor(255, 0, 0).
    const QColor want(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor got = image.pixelColor(x, y);
        // A pixel is near when the summed channel differences stay under 40. This lets slightly
        // anti-aliased glyph pixels count. For example, (230, 10, 5) against red sums to 25 + 10 +
        // 5 = 40, which is not counted.
        if (std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                std::abs(got.blue() - want.blue()) <
            40) {
          ++count;
        }
      }
    }
    return count;
  }

  TComments FComments;
  TFormatter FFormatter;
};

}  // namespace

TEST_F(FontSampleTest, NewerColourOnOlderWithEntriesCaptionsAndBoldHeader) {
  // Only red gets a comment, so only red's entry shows text after its code.
  FComments.SetComment(kRed, "Brick red");
  TfmFontSample *window = Open({kRed, kBlue});
  auto *fore = Child<QComboBox>(window, "cmbForeColor");
  auto *back = Child<QComboBox>(window, "cmbBackColor");
  // Entries begin with a space and use the HTML notation, the formatter's default. Red 0x0000FF is
  // written #FF0000, in RGB order.
  const QStringList expected = {" #FF0000 Brick red", " #0000FF"};
  EXPECT_EQ(Entries(fore), expected);
  EXPECT_EQ(Entries(back), expected);
  // The text takes entry 0 and the background entry 1: the newer colour on the older one.
  EXPECT_EQ(fore->currentIndex(), 0);
  EXPECT_EQ(back->currentIndex(), 1);
  EXPECT_FALSE(fore->itemIcon(0).isNull()) << "each entry has its swatch";

  EXPECT_EQ(window->windowTitle(), Tr("Text"));
  EXPECT_EQ(Child<QLabel>(window, "lbFore")->text(), QStringLiteral("Text"));
  EXPECT_EQ(Child<QLabel>(window, "lbBack")->text(), QStringLiteral("Background"));

  auto *header = Child<QLabel>(window, "lbHeader");
  auto *body = Child<QLabel>(window, "lbBody");
  EXPECT_EQ(header->text(), QStringLiteral("Lazy Jumping"));
  EXPECT_TRUE(body->text().startsWith(QStringLiteral("Quick brown fox jumps over the lazy dog.")));
  auto *font = Child<QComboBox>(window, "cmbFont");
  ASSERT_GT(font->count(), 0);
  // Each family once, opened on the system's sans-serif family.
  QStringList families = Entries(font);
  // removeDuplicates returns how many entries it dropped, so zero means each family appears once.
  EXPECT_EQ(families.removeDuplicates(), 0);
  for (const QString &family : families) EXPECT_FALSE(family.endsWith(']')) << family.toStdString();
  QFont sans(QStringLiteral("sans-serif"));
  sans.setStyleHint(QFont::SansSerif);
  // QFontInfo resolves the requested sans-serif to the family this system actually matched, which
  // is what the font box must show.
  EXPECT_EQ(font->currentText(), QFontInfo(sans).family());
  EXPECT_EQ(body->font().family(), font->currentText());
  // 12 points is the starting size, the same value the size box shows in the next test.
  EXPECT_EQ(body->font().pointSize(), 12);
  EXPECT_TRUE(header->font().bold());
  EXPECT_FALSE(body->font().bold());
  EXPECT_EQ(header->font().family(), body->font().family());
  EXPECT_EQ(header->font().pointSize(), body->font().pointSize());

  // Painted: red text on blue, in both labels.
  for (QLabel *label : {header, body}) {
    const QImage image = label->grab().toImage();
    // A pixel two in from the bottom-right corner lies clear of the text, so it shows the
    // background: blue, QColor(0, 0, 255).
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(0, 0, 255))
        << label->objectName().toStdString();
    // More than 10 near-red pixels means glyphs were painted in red. The low bound leaves room for
    // small fonts and anti-aliasing.
    EXPECT_GT(PixelsNear(label, kRed), 10) << label->objectName().toStdString();
  }

  // Another choice applies at once: blue text on red.
  fore->setCurrentIndex(1);
  // No events are processed between these calls and the grab, so the new colours must be applied
  // at once, within setCurrentIndex.
  back->setCurrentIndex(0);
  const QImage image = body->grab().toImage();
  EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(255, 0, 0));
  EXPECT_GT(PixelsNear(body, kBlue), 10);
  // The header's background is read from its Window palette role.
  EXPECT_EQ(header->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(FontSampleTest, EachKeystrokeInTheSizeBoxApplies) {
  TfmFontSample *window = Open({kRed, kBlue});
  auto *size = Child<QComboBox>(window, "cmbFontSize");
  auto *body = Child<QLabel>(window, "lbBody");
  auto *header = Child<QLabel>(window, "lbHeader");
  // The box opens on "12" and holds 19 preset sizes; index 17 is "72".
  EXPECT_EQ(size->currentText(), QStringLiteral("12"));
  EXPECT_EQ(size->count(), 19);
  const QSize before = window->size();

  QLineEdit *edit = size->lineEdit();
  edit->selectAll();
  // selectAll makes the keystroke replace the text. Each keystroke applies: "3" gives 3 points,
  // then "36" gives 36.
  QTest::keyClick(edit, Qt::Key_3);
  EXPECT_EQ(body->font().pointSize(), 3);
  QTest::keyClick(edit, Qt::Key_6);
  EXPECT_EQ(body->font().pointSize(), 36);
  EXPECT_EQ(header->font().pointSize(), 36);

  const struct {
    const char *text;
    int size;
  } cases[] = {{"abc", 12}, {"", 12}, {"0", 12}, {"-5", 12}, {"7.5", 12}, {" 20 ", 20}, {"99999999", 1000}};
  for (const auto &c : cases) {
    edit->selectAll();
    QTest::keyClicks(edit, QLatin1String(c.text));
    // keyClicks with an empty string types nothing, so Backspace deletes the selected text to
    // leave the box empty.
    if (c.text[0] == '\0') QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(body->font().pointSize(), c.size) << c.text;
  }
  // A huge sample clips in the body instead of growing the window.
  EXPECT_EQ(window->size(), before);
  EXPECT_LE(body->geometry().bottom(), Child<QWidget>(window, "pnContrast")->geometry().top());

  // A size picked from the list applies just as typing does.
  size->setCurrentIndex(17);  // "72", chosen from the list
  EXPECT_EQ(body->font().pointSize(), 72);
}

TEST_F(FontSampleTest, WindowKeepsTheListAndNotationItWasOpenedWith) {
  TColorList list;
  // InsertTop puts the newest colour first, so the list is [red, blue].
  list.InsertTop(kBlue);
  list.InsertTop(kRed);
  TfmFontSample *first = Open(std::vector<TColor>(list.begin(), list.end()));

  FFormatter.notation = ntRgb;
  list.InsertTop(kGrey77);
  // After grey is added the list is [grey, red, blue]. Delete(2) removes blue, leaving [grey, red]
  // for the second window, in RGB notation.
  list.Delete(2);
  TfmFontSample *second = Open(std::vector<TColor>(list.begin(), list.end()));

  EXPECT_EQ(Entries(Child<QComboBox>(first, "cmbForeColor")), QStringList({" #FF0000", " #0000FF"}));
  // Neither the later list changes nor the new notation reach the first window: its entries and
  // Colors() stay as they were when it opened.
  EXPECT_EQ(first->Colors(), std::vector<TColor>({kRed, kBlue}));
  EXPECT_EQ(Entries(Child<QComboBox>(second, "cmbBackColor")), QStringList({" 119, 119, 119", " 255, 0, 0"}));
}

TEST_F(FontSampleTest, ContrastOfTheChosenColours) {
  // The ratio is written with the system locale's decimal separator, so the expected texts are
  // built with it.
  const QString point = QLocale::system().decimalPoint();
  const struct {
    std::vector<TColor> colors;  // entry 0 is the text, entry 1 the background
    QString ratio, normal, large;
  } cases[] = {
      {{clBlack, clWhite}, "Contrast 21:1", "Normal text: AA Pass, AAA Pass", "Large text: AA Pass, AAA Pass"},
      {{kGrey77, clWhite},
       "Contrast 4" + point + "48:1",
       "Normal text: AA Fail, AAA Fail",
       "Large text: AA Pass, AAA Fail"},
      {{clWhite, 0x767676},
       "Contrast 4" + point + "54:1",
       "Normal text: AA Pass, AAA Fail",
       "Large text: AA Pass, AAA Pass"},
      {{0x959595, clWhite},
       "Contrast 2" + point + "99:1",
       "Normal text: AA Fail, AAA Fail",
       "Large text: AA Fail, AAA Fail"},
  };
  // The rows sit just either side of the WCAG thresholds: 4.48:1 and 4.54:1 around 4.5:1, and
  // 2.99:1 just under 3:1. Each edge case is pinned down this way.
  for (const auto &c : cases) {
    TfmFontSample *window = Open(c.colors);
    EXPECT_EQ(Child<QLabel>(window, "lbContrast")->text(), c.ratio);
    EXPECT_EQ(Child<QLabel>(window, "lbContrastNormal")->text(), c.normal);
    EXPECT_EQ(Child<QLabel>(window, "lbContrastLarge")->text(), c.large);
    // Under the sample, inside the window.
    auto *contrast = Child<QWidget>(window, "pnContrast");
    EXPECT_GE(contrast->geometry().top(), Child<QLabel>(window, "lbBody")->geometry().bottom());
    EXPECT_LE(contrast->geometry().bottom(), window->height());
  }

  // It follows a new choice: the same colour on itself.
  TfmFontSample *window = Open({kRed, kBlue});
  // Background entry 0 is red, the same colour as the text, so the ratio drops to 1:1.
  Child<QComboBox>(window, "cmbBackColor")->setCurrentIndex(0);
  EXPECT_EQ(Child<QLabel>(window, "lbContrast")->text(), QStringLiteral("Contrast 1:1"));
}

TEST_F(FontSampleTest, TextsInTheCurrentLanguage) {
  LanguageTable().SetLanguage("German");
  // Grey on white gives 4.48:1, as in the contrast test, so the German pass and fail words can be
  // checked against known results.
  TfmFontSample *window = Open({kGrey77, clWhite});
  EXPECT_EQ(Child<QLabel>(window, "lbBack")->text(), QStringLiteral("Hintergrund"));
  const QString point = QLocale::system().decimalPoint();
  EXPECT_EQ(Child<QLabel>(window, "lbContrast")->text(), "Kontrast 4" + point + "48:1");
  EXPECT_EQ(Child<QLabel>(window, "lbContrastNormal")->text(),
            QStringLiteral("Normaler Text: AA Nicht erfüllt, AAA Nicht erfüllt"));
  EXPECT_EQ(Child<QLabel>(window, "lbContrastLarge")->text(),
            QStringLiteral("Großer Text: AA Erfüllt, AAA Nicht erfüllt"));
  // The sample texts are never translated.
  EXPECT_EQ(Child<QLabel>(window, "lbHeader")->text(), QStringLiteral("Lazy Jumping"));
}

TEST_F(FontSampleTest, ClosingFreesTheWindowAndCloseAllGoesAtOnce) {
  // Closed by the user, twice over: gone once the event loop runs.
  QPointer<TfmFontSample> closed = Open({kRed, kBlue});
  // A second close lands on a window that is already closing. QPointer turns null once the
  // deferred deletion has run.
  closed->close();
  closed->close();
  EXPECT_TRUE(WaitUntil([&] { return closed.isNull(); }));

  // The owner of the comments ends every open window before it frees them.
  auto comments = std::make_unique<TComments>();
  comments->SetComment(kRed, "Brick");
  QPointer<TfmFontSample> a = new TfmFontSample({kRed, kBlue}, *comments, FFormatter.Bind());
  QPointer<TfmFontSample> b = new TfmFontSample({kBlue, kRed}, *comments, FFormatter.Bind());
  a->show();
  b->show();
  a->close();  // its deletion still pending
  TfmFontSample::CloseAll();
  // CloseAll destroys a and b at once: no events are processed before these checks, and it also
  // ends a, whose own deletion was still pending.
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  // Freed only after CloseAll, so no window is left referring to these comments.
  comments.reset();
  TfmFontSample::CloseAll();  // none left: harmless
  QCoreApplication::processEvents();
  // With WA_QuitOnClose off, closing a sample window does not count toward quitting the
  // application when it is the last window.
  EXPECT_FALSE(Open({kRed, kBlue})->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(FontSampleTest, FewerThanTwoColoursShowNoSample) {
  for (const std::vector<TColor> &colors : {std::vector<TColor>{}, std::vector<TColor>{kRed}}) {
    TfmFontSample *window = Open(colors);
    // With fewer than two colours there is no background to choose (-1) and no contrast line.
    EXPECT_EQ(Child<QComboBox>(window, "cmbBackColor")->currentIndex(), -1);
    EXPECT_EQ(Child<QLabel>(window, "lbContrast")->text(), QString());
    // Typing a size must still be handled when there is no sample to restyle.
    QTest::keyClicks(Child<QComboBox>(window, "cmbFontSize")->lineEdit(), QStringLiteral("4"));
    window->close();
  }
}

TEST_F(FontSampleTest, OpensBesideItsOwnerAndEscClosesIt) {
  QWidget owner;
  // The owner's right edge is near x 402, leaving room for the window beside it on the 800-wide
  // screen.
  owner.setGeometry(10, 80, 392, 500);  // the offscreen screen is 800 wide
  owner.show();
  QPointer<TfmFontSample> window = new TfmFontSample({kRed, kBlue}, FComments, FFormatter.Bind());
  window->ShowBeside(&owner);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // Beside the owner means no overlap and the same top edge.
  EXPECT_FALSE(window->frameGeometry().intersects(owner.frameGeometry()));
  EXPECT_EQ(window->frameGeometry().top(), owner.frameGeometry().top());
  // Esc is sent to a child, the font box, and still closes the whole window.
  QTest::keyClick(Child<QComboBox>(window, "cmbFont"), Qt::Key_Escape);
  EXPECT_TRUE(WaitUntil([&] {
    // Objects deleted with deleteLater are freed only when a DeferredDelete event is delivered, so
    // each poll delivers those events explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
  }));
}
