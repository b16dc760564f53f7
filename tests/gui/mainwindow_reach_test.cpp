// Every colour the window shows within reach: copies in any notation, colours taken
// from the strips and the wheels, the mixed colour kept, the standard keys, menu
// mnemonics in every language, Save to the last file, and the window's place.
#include "tests/gui/mainwindowfixture.h"

#include "gui/guiwheels.h"
#include "gui/windowplace.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"
#include "lang/mnemonics.h"
#include "model/notations.h"
#include "tests/support/files.h"

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <set>

namespace huevane::test {
namespace {

// Adds helpers for showing the window, reading tooltips and picking menu items. Top() is entry 0
// of the colour list, where each pick or added colour lands in these tests.
class Reach : public MainWindowTest {
protected:
  TColor Top() const { return window->ColorList().At(0); }
  void ShowActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // The tip a control shows at `at`, as Qt asks for it.
  static QString TipAt(QWidget *control, QPoint at) {
    // Hides any earlier tip first, so a tip still up from an earlier call is not read as this
    // control's.
    QToolTip::hideText();
    // The help event carries the point in the control's coordinates and on the screen, and
    // sendEvent delivers it at once, so the tip, if any, is already up when the next line checks.
    QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  // QList::value gives nullptr for an index past the end, so a missing notation item comes back as
  // null.
  static QAction *Item(QMenu *menu, int notation) {
    const QList<QAction *> items = menu->actions();
    return items.value(notation);
  }
};

TEST_F(Reach, CopyAsCopiesTheListEntryOrTheCurrentColourInEveryNotation) {
  Create();
  // After two picks, red is the current colour and 200,100,50 sits at index 1, below it.
  Pick(Rgb(200, 100, 50));
  Pick(Rgb(255, 0, 0));
  auto *list = Control<QMenu>("mmiCopyAs");
  auto *value = Control<QMenu>("mmiValueCopyAs");
  EXPECT_FALSE(list->menuAction()->isEnabled());  // nothing selected yet
  Control<TColorListView>("lbDraw")->SetSelectedIndex(1);
  EXPECT_TRUE(list->menuAction()->isEnabled());
  ASSERT_EQ(list->actions().size(), kWrittenNotationCount);
  ASSERT_EQ(value->actions().size(), kWrittenNotationCount);
  // The expected texts take the '#' setting from acShowHash, as the window does.
  const bool hash = Action("acShowHash")->isChecked();
  for (int n = 0; n < kWrittenNotationCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(WithoutMnemonic(Item(list, n)->text()).toStdString(), kNotations[static_cast<std::size_t>(n)].caption);
    Item(list, n)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), FormatColorText(Rgb(200, 100, 50), n, hash));
    Item(value, n)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), FormatColorText(Rgb(255, 0, 0), n, hash));
  }
  // The clipboard keeps the value menu's last copy, red in the last written notation, so this pins
  // that notation's exact text.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("oklch(62.80% 0.2577 29.23)"));
}

TEST_F(Reach, TheValueBoxsOwnMenuEndsWithCopyAs) {
  Create();
  Pick(Rgb(1, 2, 3));
  auto *box = Control<QLineEdit>("edCurrentColor");
  QStringList seen;
  QString title;
  QList<QChar> keys;
  // The timer is set before the menu opens, so it fires while the popup is up. It records each
  // submenu and the mnemonic of every item that has one, then closes the menu.
  QTimer::singleShot(50, [&] {
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
      for (QAction *a : menu->actions()) {
        if (a->menu() != nullptr) {
          seen << a->menu()->objectName();
          title = a->text();
        }
        if (!MnemonicOf(a->text()).isNull()) keys << MnemonicOf(a->text());
      }
      menu->close();
    }
  });
  emit box->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(seen, QStringList{"mmiValueCopyAs"});
  EXPECT_EQ(WithoutMnemonic(title), AdditionalText("Copy As"));
  // Its letter is not one of Qt's own items'.
  EXPECT_FALSE(MnemonicOf(title).isNull());
  // Keys that all differ give a set the same size as the list; one repeated mnemonic makes the set
  // smaller.
  EXPECT_EQ(QSet<QChar>(keys.begin(), keys.end()).size(), keys.size());
}

TEST_F(Reach, ListKeysCopyAndDeleteTheSelectedEntryAndLeaveTheValueBoxItsOwn) {
  Create();
  ShowActive();
  Pick(Rgb(200, 100, 50));
  Pick(Rgb(255, 0, 0));
  auto *list = Control<TColorListView>("lbDraw");
  list->SetSelectedIndex(1);
  list->setFocus();
  // Clearing first makes sure the text checked below comes from this Ctrl+C and not from an
  // earlier copy.
  QApplication::clipboard()->clear();
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), window->FormatColor(Rgb(200, 100, 50)));
  QTest::keyClick(list, Qt::Key_Delete);
  EXPECT_EQ(window->ColorList().Count(), 1u);

  // In the value box Ctrl+C copies its selection, and Delete edits it.
  auto *box = Control<QLineEdit>("edCurrentColor");
  // An entry is selected again, so a Delete that went to the list would have something to remove.
  list->SetSelectedIndex(0);
  box->setFocus();
  // With the first two characters selected, Ctrl+C must copy exactly those two, not the list's
  // entry.
  box->setSelection(0, 2);
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), box->text().left(2));
  QTest::keyClick(box, Qt::Key_Delete);
  EXPECT_EQ(window->ColorList().Count(), 1u);
}

TEST_F(Reach, FileKeysOpenTheirDialogs) {
  Create();
  ShowActive();
  Pick(Rgb(1, 2, 3));
  const struct {
    QKeySequence key;
    TShownDialog::TKind kind;
  } cases[] = {
      {QKeySequence(QStringLiteral("Ctrl+O")), TShownDialog::OpenFile},
      {QKeySequence(QStringLiteral("Ctrl+Shift+S")), TShownDialog::SaveFile},
      {QKeySequence(QStringLiteral("Ctrl+S")), TShownDialog::SaveFile},  // no file yet
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key.toString().toStdString());
    // Resetting before and after each key counts only the dialogs that key opened.
    TUserDialogs::Reset();
    QTest::keySequence(window.get(), c.key);
    ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
    EXPECT_EQ(TUserDialogs::Shown()[0].Kind, c.kind);
    TUserDialogs::Reset();
  }
  EXPECT_EQ(Action("acHelp")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(Reach, CtrlQClosesThroughTheCloseQuestion) {
  Create();
  ShowActive();
  TDialogAnswer cancel;
  cancel.Button = QMessageBox::Cancel;
  TUserDialogs::Prepare(cancel);
  // The first Ctrl+Q meets a Cancel and leaves the window up; the second gets OK and hides it.
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
  EXPECT_TRUE(window->isVisible());
  TUserDialogs::Prepare({});
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Reach, AddToListKeepsTheMixedColourAsTheSwatchShowsIt) {
  Create();
  Pick(Rgb(200, 100, 50));
  // In HSV mode sbRValue holds the hue. Setting it to 123 and sbBValue to 201 moves the mixed
  // colour away from the pick, as the assertion below confirms.
  Control<QRadioButton>("rgMixingModeHSV")->click();
  Control<QScrollBar>("sbRValue")->setValue(123);  // the hue
  Control<QScrollBar>("sbBValue")->setValue(201);
  const QImage swatch = Grab(Control("pbPickedColor"));
  // The expected colour is read from the swatch's centre pixel, so adding it must keep exactly
  // what is painted there.
  const TColor shown = PixelAt(swatch, swatch.width() / 2, swatch.height() / 2);
  ASSERT_NE(shown, Rgb(200, 100, 50));
  ShowActive();
  // Ctrl+Return adds the mixed colour to the list.
  QTest::keyClick(window.get(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(window->ColorList().Count(), 2u);
  EXPECT_EQ(Top(), shown);
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), window->FormatColor(shown));
  // The sliders stay where they were put.
  EXPECT_EQ(Control<QScrollBar>("sbRValue")->value(), 123);
  EXPECT_EQ(PixelAt(Grab(Control("pbPickedColor")), swatch.width() / 2, swatch.height() / 2), shown);
}

// A click anywhere on a strip takes exactly the colour painted there, and its tip names it.
TEST_F(Reach, AClickOnAStripTakesThePaintedColourAndItsTipNamesIt) {
  Create();
  Pick(Rgb(30, 160, 90));
  Pick(Rgb(200, 100, 50));
  // The harmonious strip and the gradient strip are both clicked at the same x positions.
  for (const char *name : {"pbHarmonicColors", "pbGradient"}) {
    auto *strip = Control(name);
    // Inside cells: a harmonious cell's frame is black, and the third has a dot.
    for (const int x : {3, 40, 100, 180, 265, 330, strip->width() - 4}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(x));
      const QPoint at(x, strip->height() / 2);
      // The painted colour, before the click changes what the strips show.
      const TColor painted = PixelAt(Grab(strip), at.x(), at.y());
      EXPECT_EQ(TipAt(strip, at), window->FormatColor(painted));
      const std::size_t before = window->ColorList().Count();
      QTest::mouseClick(strip, Qt::LeftButton, {}, at);
      EXPECT_EQ(window->CurrentColor(), painted);
      // Each click adds one entry and makes the painted colour current.
      EXPECT_EQ(window->ColorList().Count(), before + 1);
      EXPECT_EQ(Top(), painted);
    }
  }
}

TEST_F(Reach, AClickOnAWheelSegmentTakesItsColourAndTheHubTakesNothing) {
  // Six colours make six segments, so the points below sit 60 degrees apart: 90, 150, 210, 270,
  // 330 and 390.
  Create("[Main]\r\nLanguage=English\r\nExpand=1\r\nNumberOfColours=6\r\n");
  Pick(Rgb(200, 100, 50));
  Action("acRGBWheel")->trigger();
  auto *wheel = window->findChild<TfmWheels *>();
  // The wheels may not be a child of the main window, so the top-level windows are searched too.
  if (wheel == nullptr) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (auto *found = qobject_cast<TfmWheels *>(w)) wheel = found;
    }
  }
  ASSERT_NE(wheel, nullptr);
  const TWheelGeometry g = WheelGeometry(TRect{0, 0, wheel->width(), wheel->height()});
  const QImage image = wheel->grab().toImage();
  std::vector<TColor> taken;
  for (int k = 0; k < wheel->NumberOfColours(); ++k) {
    SCOPED_TRACE(k);
    // Each point lies at 80% of the radius, well inside its segment and clear of the hub.
    const QPoint at = WheelPoint(g.Centre, 90 + k * 360.0L / wheel->NumberOfColours(), g.Radius * 0.8L);
    const QRgb p = image.pixel(at);
    const TColor painted = Rgb(qRed(p), qGreen(p), qBlue(p));
    EXPECT_EQ(TipAt(wheel, at), window->FormatColor(painted));
    QTest::mouseClick(wheel, Qt::LeftButton, {}, at);
    EXPECT_EQ(window->CurrentColor(), painted);
    EXPECT_EQ(Top(), painted);
    taken.push_back(painted);
  }
  // Six different colours show that each point landed in a different segment.
  EXPECT_EQ(std::set<TColor>(taken.begin(), taken.end()).size(), taken.size());
  const std::size_t count = window->ColorList().Count();
  // Neither the hub nor the corner (2,2), outside the ring, adds an entry, and the hub shows no
  // tip.
  QTest::mouseClick(wheel, Qt::LeftButton, {}, g.Centre);
  QTest::mouseClick(wheel, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(window->ColorList().Count(), count);
  EXPECT_EQ(TipAt(wheel, g.Centre), QString());
}

TEST_F(Reach, SaveWritesTheLastFileInItsTypeAndAsksOnlyWithoutOne) {
  Create();
  Pick(Rgb(200, 100, 50));
  // No file yet: Save is Save As.
  TUserDialogs::Prepare(FileAnswer(tmp.filePath(QStringLiteral("mine")), 2));
  Action("acSaveToFile")->trigger();
  ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
  const QString palette = tmp.filePath(QStringLiteral("mine.gpl"));
  // Each palette line puts the three channels right-aligned in three columns, then a tab and the
  // hex value.
  EXPECT_EQ(ReadAll(palette), QByteArray("GIMP Palette\nName: mine\nColumns: 0\n#\n200 100  50\t#C86432\n"));

  Pick(Rgb(0, 0, 255));
  Action("acSaveToFile")->trigger();
  // Still one dialog: once a file is known, Save writes to it without asking.
  EXPECT_EQ(TUserDialogs::Shown().size(), 1u);
  // The newest pick, blue, is written before the older colour, following the list's order.
  EXPECT_TRUE(ReadAll(palette).endsWith("\n  0   0 255\t#0000FF\n200 100  50\t#C86432\n"));

  // Opened through the colour list filter, a palette is still saved back as one.
  TUserDialogs::Prepare(FileAnswer(palette));
  // Clear and Open leave a single new dialog, the open one; the Save after it writes to the opened
  // palette without asking.
  Action("acClear")->trigger();
  Action("acOpen")->trigger();
  EXPECT_EQ(window->ColorList().Count(), 2u);
  Pick(Rgb(1, 2, 3));
  Action("acSaveToFile")->trigger();
  EXPECT_TRUE(ReadAll(palette).contains("  1   2   3\t#010203\n"));
  EXPECT_EQ(TUserDialogs::Shown().size(), 2u);
}

TEST_F(Reach, SaveAsOffersEveryTypeAndTheSuffixFollowsIt) {
  Create();
  Pick(Rgb(200, 100, 50));
  const struct {
    int filter;
    const char *file;
    QByteArray content;
  } cases[] = {
      {2, "a.gpl", "GIMP Palette\nName: a\nColumns: 0\n#\n200 100  50\t#C86432\n"},
      {3, "a.css", ":root {\n  --color-1: #c86432;\n}\n"},
      {4, "a.json", "[\n  {\"hex\": \"#C86432\", \"rgb\": [200, 100, 50], \"comment\": \"\"}\n]"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    // Every answer names plain "a"; the filter index alone picks the type and suffix: 2 for .gpl,
    // 3 for .css, 4 for .json.
    TUserDialogs::Prepare(FileAnswer(tmp.filePath(QStringLiteral("a")), c.filter));
    Action("acSave")->trigger();
    // Trimming both sides lets the check ignore the final newline.
    EXPECT_EQ(ReadAll(tmp.filePath(QLatin1String(c.file))).trimmed(), c.content.trimmed());
  }
}

// Every menu of every language: no two items share a mnemonic.
TEST_F(Reach, MnemonicsNeverClashInAnyMenuOfAnyLanguage) {
  std::vector<std::string> languages;
  LanguageTable().ListLanguages(languages);
  ASSERT_EQ(languages.size(), 31u);
  for (const std::string &language : languages) {
    SCOPED_TRACE(language);
    Create(QByteArray("[Main]\r\nLanguage=") + QByteArray::fromStdString(language) + "\r\n");
    // The menu bar counts as one menu, with its titles' mnemonics, alongside every QMenu in the
    // window.
    QList<QWidget *> menus{window->menuBar()};
    for (QMenu *menu : window->findChildren<QMenu *>()) menus << menu;
    int marked = 0;
    for (QWidget *menu : menus) {
      QSet<QChar> used;
      for (QAction *item : menu->actions()) {
        if (item->isSeparator() || item->text().isEmpty()) continue;
        const QChar key = MnemonicOf(item->text());
        if (key.isNull()) continue;
        ++marked;
        EXPECT_FALSE(used.contains(key)) << menu->objectName().toStdString() << ": " << item->text().toStdString();
        used.insert(key);
      }
    }
    // More than 40 marked items across all menus, so a language whose captions lost their
    // mnemonics fails here.
    EXPECT_GT(marked, 40);
    // Each language gets a fresh window; this one is destroyed before the next is created.
    Destroy();
  }
}

// Each caption pairs the shown text with the English one. Letters are given in order: "Options"
// gets 'p' because 'O' went to "Open".
TEST(Mnemonics, FirstFreeLetterThenTheAppendedForm) {
  const struct {
    QList<TMenuCaption> in;
    QStringList out;
  } cases[] = {
      {{{"Open", "Open"}, {"Options", "Options"}, {"Save As...", "Save As..."}}, {"&Open", "O&ptions", "&Save As..."}},
      // Starts of later words before inner letters; a '&' of the text doubled.
      {{{"Stay on Top", ""}, {"Show # in HTML code", ""}, {"R&D", ""}},
       {"&Stay on Top", "Show # &in HTML code", "&R&&D"}},
      // No Latin, Greek, Cyrillic or Arabic letter: the English caption's, appended before an ellipsis.
      {{{"開く", "Open"}, {"名前を付けて保存...", "Save As..."}, {"オプション", "Options"}},
       {"開く(&O)", "名前を付けて保存(&S)...", "オプション(&P)"}},
      {{{"Öffnen", ""}, {"öl", ""}, {"Отмена", ""}, {"отмена", ""}}, {"&Öffnen", "ö&l", "&Отмена", "о&тмена"}},
      {{{"", ""}, {"3x", ""}, {"x", ""}, {"X", ""}}, {"", "&3x", "&x", "X(&A)"}},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(WithMnemonics(c.in), c.out);
    // WithoutMnemonic must turn every output back into its input text, removing the appended
    // "(&O)" form and undoubling "&&".
    for (qsizetype i = 0; i < c.out.size(); ++i) EXPECT_EQ(WithoutMnemonic(c.out[i]), c.in[i].Text);
  }
}

TEST_F(Reach, ThePlaceIsKeptOutsideTheSettingsAndAVanishedScreenGivesTheDefault) {
  const QByteArray settings = "[Main]\r\nLanguage=English\r\nExpand=1\r\n";
  // A run that never showed keeps no place and writes the settings as it always did.
  Create(settings);
  // Destroying a window that was never shown leaves no place file; these settings bytes are the
  // baseline for the next run.
  Destroy();
  const QByteArray designed = ReadAll(SettingsPath());
  EXPECT_FALSE(QFile::exists(PlacePath()));

  Create(settings);
  window->show();
  window->move(120, 90);
  // Processing events lets the move take effect before the position is read.
  QApplication::processEvents();
  const QPoint place = window->pos();
  Destroy();
  // The settings file is byte for byte the same as in the run that never showed, so the place is
  // kept only in its own file.
  EXPECT_EQ(ReadAll(SettingsPath()), designed);
  EXPECT_EQ(ReadWindowPlace(PlacePath()), place);

  Create(settings);
  EXPECT_TRUE(window->RestorePlace());
  EXPECT_EQ(window->pos(), place);
  Destroy();

  // Left on a screen that is gone: not restored, the caller's default place stands.
  QString error;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // A place 500 pixels below and to the right of the primary screen lies on no screen.
  ASSERT_TRUE(WriteWindowPlace(PlacePath(), screen.bottomRight() + QPoint(500, 500), &error));
  Create(settings);
  const QPoint before = window->pos();
  EXPECT_FALSE(window->RestorePlace());
  EXPECT_EQ(window->pos(), before);
}

TEST(WindowPlace, OnlyATitleBarOnAScreenCounts) {
  // Two screens side by side, the second spanning x 1920 to 3200 and y 0 to 1024, with a 400 by
  // 500 window.
  const QList<QRect> screens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
  const QSize size(400, 500);
  EXPECT_TRUE(OnAScreen({100, 100}, size, screens));
  EXPECT_TRUE(OnAScreen({2000, 900}, size, screens));   // on the second screen, partly below it
  EXPECT_TRUE(OnAScreen({-150, 0}, size, screens));     // half off the left edge
  // A small overlap does not count: at x 3100 only 100 of 400 pixels fall on the second screen,
  // and at y 1075 only 5 rows are above the bottom edge. At x -150, 250 pixels are on the first
  // screen, and that passes.
  EXPECT_FALSE(OnAScreen({3100, 100}, size, screens));  // the second screen unplugged at this width
  EXPECT_FALSE(OnAScreen({100, 1075}, size, screens));  // the title bar below the bottom
  // With no screens at all, no place counts.
  EXPECT_FALSE(OnAScreen({100, 100}, size, {}));
}

}  // namespace
}  // namespace huevane::test
