// The colour editor: making a colour current, the sliders in their three modes, typed
// values, the hotkey pick, and the two strips read back from their painted pixels.
#include "tests/gui/mainwindowfixture.h"

#include "model/gradient.h"
#include "model/harmonious.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace huevane::test {
namespace {

// Editor starts expanded windows in a given mixing mode and reads the three sliders and their
// labels back.
class Editor : public MainWindowTest {
protected:
  // MixMode goes into the settings text, so the window reads it at start like a stored choice; −1
  // leaves no mode selected.
  void CreateInMode(int mode) {
    Create(QByteArray("[Main]\r\nLanguage=English\r\nExpand=1\r\nMixMode=") + QByteArray::number(mode) + "\r\n");
  }
  std::array<int, 3> Sliders() const {
    return {Control<QScrollBar>("sbRValue")->value(), Control<QScrollBar>("sbGValue")->value(),
            Control<QScrollBar>("sbBValue")->value()};
  }
  QStringList Labels() const {
    return {Control<QLabel>("lbRValue")->text(), Control<QLabel>("lbGValue")->text(),
            Control<QLabel>("lbBValue")->text()};
  }
};

// One mixing mode, with what setting (200, 100, 50) must show in it.
struct TSetCase {
  int mode;
  std::array<int, 3> sliders;
  QStringList labels;
  TColor current;  // after the first SetCurrentColor of (200, 100, 50)
  friend void PrintTo(const TSetCase &c, std::ostream *os) { *os << "mode " << c.mode; }
};

class SetCurrentColorIn : public Editor, public ::testing::WithParamInterface<TSetCase> {};

TEST_P(SetCurrentColorIn, SetsSlidersLabelsAndMixedColour) {
  const TSetCase c = GetParam();
  CreateInMode(c.mode);
  window->SetCurrentColor(Rgb(200, 100, 50), false);
  EXPECT_EQ(Sliders(), c.sliders);
  EXPECT_EQ(Labels(), c.labels);
  // In HSV the sliders hold the whole numbers 20, 75 and 78, and mixing them back gives (199, 99,
  // 50), since 78% of 255 is 198.9; RGB and HSL give back the exact colour.
  EXPECT_EQ(window->CurrentColor(), c.current);
  // The text and the gradient keep the exact colour that was set.
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), QStringLiteral("#C86432"));
  EXPECT_EQ(window->GradientFrom(), Rgb(200, 100, 50));
  // The same colour again moves no slider, so the exact value stays.
  window->SetCurrentColor(Rgb(200, 100, 50), false);
  EXPECT_EQ(window->CurrentColor(), Rgb(200, 100, 50));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SetCurrentColorIn,
    ::testing::Values(TSetCase{0, {200, 100, 50}, {"R: 200", "G: 100", "B: 50"}, Rgb(200, 100, 50)},
                      TSetCase{1, {20, 75, 78}, {"H: 20", "S: 75", "V: 78"}, Rgb(199, 99, 50)},
                      TSetCase{2, {20, 60, 49}, {"H: 20", "S: 60", "L: 49"}, Rgb(200, 100, 50)}));

TEST_F(Editor, SwitchingRgbToHsvPassesThroughTheIntermediateColour) {
  CreateInMode(0);
  window->SetCurrentColor(Rgb(200, 150, 50), false);
  ASSERT_EQ(Sliders(), (std::array<int, 3>{200, 150, 50}));
  std::vector<TColor> seen;
  // Connected after the window's own handler, so it sees what each move mixed.
  for (QScrollBar *bar :
       {Control<QScrollBar>("sbRValue"), Control<QScrollBar>("sbGValue"), Control<QScrollBar>("sbBValue")}) {
    QObject::connect(bar, &QScrollBar::valueChanged, [&] { seen.push_back(window->CurrentColor()); });
  }
  // Clicking HSV resets the three sliders one after another; each move mixes while the sliders not
  // yet reset still hold RGB values.
  Control<QButtonGroup>("rgMixingButtons")->button(1)->click();
  ASSERT_FALSE(seen.empty());
  // 200, 100, 50 read as H, S, V: V 50% of 255 gives B 128, S 100% gives R 0, and hue 200 gives G
  // = 128·(1 − 20/60) ≈ 85.
  EXPECT_EQ(seen.front(), Rgb(0, 85, 128));  // 200, 100, 50 read as H, S, V
  // For (200, 150, 50): H = 60·(150−50)/150 = 40, S = 150/200 = 75, V = 200/255 ≈ 78.
  EXPECT_EQ(Sliders(), (std::array<int, 3>{40, 75, 78}));
  // Mixing those whole numbers back loses one step: (199, 149, 50).
  EXPECT_EQ(window->CurrentColor(), Rgb(199, 149, 50));
  // The mode change leaves the text and the gradient alone.
  EXPECT_EQ(window->GradientFrom(), Rgb(200, 150, 50));
}

TEST_F(Editor, SliderMovesMixOnlyTheCurrentColour) {
  CreateInMode(1);
  window->SetCurrentColor(Rgb(255, 0, 0), true);
  const TColor from = window->GradientFrom();
  const QString text = Control<QLineEdit>("edCurrentColor")->text();
  Control<QScrollBar>("sbRValue")->setValue(360);
  EXPECT_EQ(window->CurrentColor(), Rgb(255, 0, 0));  // hue 360 mixes as 0
  Control<QScrollBar>("sbRValue")->setValue(120);
  EXPECT_EQ(window->CurrentColor(), Rgb(0, 255, 0));
  // Slider moves change only the current colour: the gradient, the text in the box and the list's
  // one entry stay as SetCurrentColor left them.
  EXPECT_EQ(window->GradientFrom(), from);
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), text);
  EXPECT_EQ(window->ColorList().Count(), 1u);
}

TEST_F(Editor, AClickOnASlidersTrackStepsItByOne) {
  CreateInMode(0);
  window->SetCurrentColor(Rgb(100, 0, 0), true);
  window->show();
  auto *bar = Control<QScrollBar>("sbRValue");
  // The clicks are at mid-height, 20 pixels in from either end, clear of the thumb at 100 out of
  // 255.
  const int y = bar->height() / 2;
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 20, y));  // right of the thumb
  EXPECT_EQ(bar->value(), 101);
  EXPECT_EQ(window->CurrentColor(), Rgb(101, 0, 0));
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(20, y));  // left of it
  EXPECT_EQ(bar->value(), 100);
}

TEST_F(Editor, StartsWhiteWithTheHintAndNoSelectedModeLeavesSlidersAlone) {
  CreateInMode(0);
  // Restoring the mode ran the sliders over the no-colour value: white, labels written.
  EXPECT_EQ(window->CurrentColor(), clWhite);
  EXPECT_EQ(Labels(), (QStringList{"R: 255", "G: 255", "B: 255"}));
  // With no colour chosen, the box shows the hotkey hint instead of a value.
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), QStringLiteral("Hotkeys: Alt+X"));
  EXPECT_EQ(window->GradientFrom(), clWhite);
  EXPECT_EQ(window->GradientTo(), clBlack);
  Destroy();

  // Mode −1 selects no radio button: the labels keep their format text, and the sliders neither
  // follow a set colour nor mix when moved.
  CreateInMode(-1);
  EXPECT_EQ(Labels(), (QStringList{"R: %u", "G: %u", "B: %u"}));
  window->SetCurrentColor(Rgb(10, 20, 30), false);
  EXPECT_EQ(Sliders(), (std::array<int, 3>{0, 0, 0}));
  Control<QScrollBar>("sbRValue")->setValue(99);
  EXPECT_EQ(window->CurrentColor(), Rgb(10, 20, 30));
}

TEST_F(Editor, GradientRunsFromTheNewestToThePreviousColour) {
  Create();
  const QImage start = Grab(Control("pbGradient"));
  // Before any colour is set, the strip's inner column is white.
  EXPECT_EQ(PixelAt(start, 1, 10), clWhite);
  window->SetCurrentColor(Rgb(255, 0, 0), true);
  window->SetCurrentColor(Rgb(0, 0, 255), true);
  EXPECT_EQ(window->GradientFrom(), Rgb(0, 0, 255));
  EXPECT_EQ(window->GradientTo(), Rgb(255, 0, 0));
  const QImage strip = Grab(Control("pbGradient"));
  // 375 by 36 is a one-pixel black frame around 373 columns of gradient.
  ASSERT_EQ(strip.size(), QSize(375, 36));
  EXPECT_EQ(PixelAt(strip, 0, 10), clBlack);
  EXPECT_EQ(PixelAt(strip, 374, 10), clBlack);
  EXPECT_EQ(PixelAt(strip, 100, 0), clBlack);
  EXPECT_EQ(PixelAt(strip, 100, 35), clBlack);
  // Inner column i must be step i of 373 from blue toward red, in both the top and the bottom
  // inner row.
  for (int i = 0; i < 373; ++i) {
    const TColor expected = GradientColor(Rgb(0, 0, 255), Rgb(255, 0, 0), i, 373);
    ASSERT_EQ(PixelAt(strip, 1 + i, 1), expected) << i;
    ASSERT_EQ(PixelAt(strip, 1 + i, 34), expected) << i;
  }
  // The right column stops one step short of red.
  EXPECT_NE(PixelAt(strip, 373, 10), Rgb(255, 0, 0));
}

TEST_F(Editor, HarmoniousStripCellsEdgesAndDot) {
  Create();
  window->SetCurrentColor(Rgb(200, 100, 50), false);
  const QImage strip = Grab(Control("pbHarmonicColors"));
  ASSERT_EQ(strip.size(), QSize(375, 33));
  const auto cells = HarmoniousColors(Rgb(200, 100, 50));
  // The left edges are multiples of 375/12 = 31.25, rounded with ties to the even value: 62.5
  // gives 62, 187.5 gives 188 and 312.5 gives 312.
  const int lefts[12] = {0, 31, 62, 94, 125, 156, 188, 219, 250, 281, 312, 344};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(PixelAt(strip, lefts[i], 5), clBlack) << "left edge of cell " << i;
    // Each cell is read 4 pixels in, past its black edge, and the cell value's top byte is masked
    // off.
    EXPECT_EQ(PixelAt(strip, lefts[i] + 4, 5), cells[i] & 0xFFFFFF) << "cell " << i;
  }
  // A cell reaching one past the next one's left edge is covered by it (31.25 steps
  // round so at 63: cell 2 starts at 62); where they meet, they share a line (31).
  EXPECT_EQ(PixelAt(strip, 63, 5), cells[2] & 0xFFFFFF);
  EXPECT_EQ(PixelAt(strip, 32, 5), cells[1] & 0xFFFFFF);
  EXPECT_EQ(PixelAt(strip, 374, 5), clBlack);
  EXPECT_EQ(PixelAt(strip, 100, 0), clBlack);
  EXPECT_EQ(PixelAt(strip, 100, 32), clBlack);
  // The dot of cell 2 fills (75, 13)..(82, 20): white on this colour? ContrastColor says.
  const TColor dot = ContrastColor(ColorToBytes(Rgb(200, 100, 50)));
  // The dot's middle has the contrast colour, while the pixels just outside the dot show (200,
  // 100, 50), so cell 2 is the current colour itself.
  EXPECT_EQ(PixelAt(strip, 78, 16), dot);
  EXPECT_EQ(PixelAt(strip, 74, 16), Rgb(200, 100, 50));
  EXPECT_EQ(PixelAt(strip, 82, 16), Rgb(200, 100, 50));
  EXPECT_EQ(PixelAt(strip, 78, 12), Rgb(200, 100, 50));
  EXPECT_EQ(PixelAt(strip, 78, 20), Rgb(200, 100, 50));
}

struct TTypedCase {
  // Text put into the box before Enter.
  const char *text;
  // Whether Enter must add the read colour to the list.
  bool adds;
  // The colour expected when the text is added; 0 when it is not.
  TColor color;
  friend void PrintTo(const TTypedCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }
};

class TypedValue : public Editor, public ::testing::WithParamInterface<TTypedCase> {};

TEST_P(TypedValue, EnterReadsTheBoxOrChangesNothing) {
  const TTypedCase c = GetParam();
  Create("[Main]\r\nLanguage=English\r\nExpand=1\r\nColorChart=6\r\n");  // HSL (255): typed text is still RGB
  window->show();
  Control<QLineEdit>("edCurrentColor")->setFocus();
  const TColor before = window->CurrentColor();
  // The text is set directly and Return pressed, so only the handling of Enter is tested.
  Control<QLineEdit>("edCurrentColor")->setText(QString::fromUtf8(c.text));
  QTest::keyClick(Control<QLineEdit>("edCurrentColor"), Qt::Key_Return);
  if (c.adds) {
    ASSERT_EQ(window->ColorList().Count(), 1u);
    EXPECT_EQ(window->ColorList().At(0), c.color);
    EXPECT_EQ(window->CurrentColor(), c.color);
  } else {
    EXPECT_EQ(window->ColorList().Count(), 0u);
    EXPECT_EQ(window->CurrentColor(), before);
    EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), QString::fromUtf8(c.text));
  }
}

// 123456 reads as hex 12 34 56 = (18, 52, 86), and fractions are times 255 (0.78 gives 199); #
// before 0x, # before decimals, a missing or empty part, an alpha value and empty text are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedValue,
    ::testing::Values(TTypedCase{"#C86432", true, Rgb(200, 100, 50)}, TTypedCase{"c86432", true, Rgb(200, 100, 50)},
                      TTypedCase{"0XC86432", true, Rgb(200, 100, 50)}, TTypedCase{"#0xc86432", true, Rgb(200, 100, 50)},
                      TTypedCase{"0x#C86432", false, 0}, TTypedCase{"123456", true, Rgb(18, 52, 86)},
                      TTypedCase{"1,2,34", true, Rgb(1, 2, 34)}, TTypedCase{"  200 100 50  ", true, Rgb(200, 100, 50)},
                      TTypedCase{"14, 153, 125", true, Rgb(14, 153, 125)}, TTypedCase{"#200, 100, 50", false, 0},
                      TTypedCase{"200, 100", false, 0}, TTypedCase{"20° 75% 78%", true, Rgb(199, 99, 50)},
                      TTypedCase{"0.78, 0.39, 0.20", true, Rgb(199, 99, 51)}, TTypedCase{"200,,50", false, 0},
                      TTypedCase{"rgb(200 100 50)", true, Rgb(200, 100, 50)},
                      TTypedCase{"tomato", true, Rgb(255, 99, 71)}, TTypedCase{"rgb(0 0 0 / 50%)", false, 0},
                      TTypedCase{"", false, 0}));

TEST_F(Editor, TypingIsLimitedButProgramTextsAreShownWhole) {
  Create();
  // Text set by the program is shown whole at 40 characters, while typing into the focused box
  // stops at 30, so 35 typed ones leave 30.
  const QString longHint = QString(40, QLatin1Char('x'));
  Control<QLineEdit>("edCurrentColor")->setText(longHint);
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), longHint);
  window->show();
  Control<QLineEdit>("edCurrentColor")->setFocus();
  Control<QLineEdit>("edCurrentColor")->clear();
  QTest::keyClicks(Control<QLineEdit>("edCurrentColor"), QString(35, QLatin1Char('1')));
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text().size(), 30);
}

TEST_F(Editor, HotkeyPicksAtTheLastTickPositionEachPressInOrder) {
  Create();
  ASSERT_TRUE(sampler->Registered());
  MoveTo(10, 20);
  // The pointer moves on without a tick: the pick still uses the tick's position.
  sampler->SetCursorPos(QPoint(300, 300));
  sampler->PressHotKey();
  // The pixel at the tick's position changes between the first press and the second.
  sampler->SetScreenPixel(10, 20, Rgb(1, 2, 3));
  sampler->PressHotKey();
  sampler->PressHotKey();
  // The three presses are handled only here, after the pixel changed, so even the first press
  // samples (1, 2, 3).
  QApplication::processEvents();
  ASSERT_EQ(window->ColorList().Count(), 3u);
  // Each press is sampled when it is handled, oldest press at the bottom.
  EXPECT_EQ(window->ColorList().At(2), Rgb(1, 2, 3));
  EXPECT_EQ(window->CurrentColor(), Rgb(1, 2, 3));
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), QStringLiteral("#010203"));
}

}  // namespace
}  // namespace huevane::test
