// The main window's life: its designed layout, creation and destruction in their
// order (settings read once, written once), the close question, the Ctrl+arrow nudge.
#include "tests/gui/mainwindowfixture.h"

#include "gui/closequestion.h"
#include "lang/guilang.h"
#include "tests/support/files.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace huevane::test {
namespace {

// Adds nothing to MainWindowTest; each test builds its own window with Create, finds controls by
// object name under "Client", and most keep one window for the whole test.
class Lifecycle : public MainWindowTest {};

// Checks every entry of kDesignPlaces against the control of that name in the built window. An
// entry with an empty size checks only the top-left corner; any other entry checks the whole
// geometry.
TEST_F(Lifecycle, ControlsSitWhereTheDesignPutsThem) {
  Create();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Huevane "));
  EXPECT_EQ(window->font().family(), QStringLiteral("Tahoma"));
  EXPECT_EQ(window->font().pixelSize(), 11);
  for (const TDesignPlace &p : kDesignPlaces) {
    auto *control = Control("Client")->findChild<QWidget *>(QLatin1String(p.name));
    // A design entry with no matching child stops the test here, so the geometry checks below
    // never run on a null pointer.
    ASSERT_NE(control, nullptr) << p.name;
    // Labels size to their text: only their place is designed.
    if (p.geometry.size().isEmpty()) {
      EXPECT_EQ(control->pos(), p.geometry.topLeft()) << p.name;
    } else {
      EXPECT_EQ(control->geometry(), p.geometry) << p.name;
    }
  }
  EXPECT_EQ(Control<QComboBox>("cmbDisplayType")->count(), 9);
  // With nine notations and room for ten visible items, the whole list drops down with no
  // scrolling.
  EXPECT_EQ(Control<QComboBox>("cmbDisplayType")->maxVisibleItems(), 10);
  // A page step of 1 makes a click in the scroll bar's track move the value by one, the same as an
  // arrow.
  EXPECT_EQ(Control<QScrollBar>("sbRValue")->pageStep(), 1);
}

TEST_F(Lifecycle, ExpandButtonSwitchesBetweenTheTwoHeightsAndPictures) {
  // The settings carry no Expand key, so the window starts collapsed: 149 pixels high, against 362
  // expanded.
  Create("[Main]\r\nLanguage=English\r\n");  // collapsed by default
  EXPECT_TRUE(window->Collapsed());
  EXPECT_EQ(Control("Client")->height(), 149);
  EXPECT_EQ(Control("Client")->width(), 392);
  // The icon is grabbed at 12 by 12 before the click, so the two pictures can be compared pixel
  // for pixel after it.
  const QImage down = Control<QPushButton>("bbExpand")->icon().pixmap(12, 12).toImage();
  Control<QPushButton>("bbExpand")->click();
  EXPECT_FALSE(window->Collapsed());
  EXPECT_EQ(Control("Client")->height(), 362);
  const QImage up = Control<QPushButton>("bbExpand")->icon().pixmap(12, 12).toImage();
  EXPECT_NE(down, up);
  // "UP": black triangle (apex at the top) above a grey one.
  EXPECT_EQ(up.pixelColor(5, 0), QColor(Qt::black));
  // Column 5 is the middle of the 12-pixel picture, and rows 0 and 11 are its top and bottom. The
  // down picture is the up one with black and grey swapped at the ends, and row 6 of the up
  // picture is the white gap between its two triangles.
  EXPECT_EQ(up.pixelColor(5, 11), QColor(128, 128, 128));
  EXPECT_EQ(down.pixelColor(5, 0), QColor(128, 128, 128));
  EXPECT_EQ(down.pixelColor(5, 11), QColor(Qt::black));
  EXPECT_EQ(up.pixelColor(5, 6), QColor(Qt::white));
  Control<QPushButton>("bbExpand")->click();
  EXPECT_EQ(Control("Client")->height(), 149);
}

// An empty settings text is a first run. The window posts its language dialog as an event, and
// that event is removed so no modal dialog blocks the test.
TEST_F(Lifecycle, SettingsAreWrittenOnceAtExitAsTheFirstRunFileReads) {
  // A first run: no file. The language dialog it posts is dropped here.
  Create(QByteArray());
  QCoreApplication::removePostedEvents(window.get(), WM_SELECTLANGUAGE);
  EXPECT_FALSE(QFile::exists(SettingsPath())) << "nothing writes the file before the exit";
  LanguageTable().SetLanguage("English");
  // Changing the language and the colour after start still writes nothing; only Destroy writes the
  // file.
  window->SetCurrentColor(0x123456, true);
  EXPECT_FALSE(QFile::exists(SettingsPath()));
  Destroy();
  // The exact bytes fix the key order and the CRLF line ends. Hotkey 32856 is 0x8058, the value
  // the registration test expects. No key records the colour set above.
  EXPECT_EQ(ReadAll(SettingsPath()),
            QByteArray("[Main]\r\nColorChart=0\r\nHotkey=32856\r\nZoomState=1\r\nEnableOnTop=0\r\nExpand=0\r\n"
                       "Language=English\r\nMixMode=0\r\nShowHashInHtml=1\r\nNumberOfColours=18\r\nPickingArea=0\r\n"));
}

// Each value here is one the window can't show. PickingArea=5 goes back unchanged. ZoomState=7 and
// NumberOfColours=7 go back as 0, and acZoomDisable is checked. The non-numeric EnableOnTop leaves
// stay-on-top off. Hotkey=0 registers nothing. The unknown key Other survives the write.
TEST_F(Lifecycle, UnshowableValuesAreWrittenBackAsTheWindowHoldsThem) {
  Create(
      "[Main]\r\nLanguage=English\r\nPickingArea=5\r\nZoomState=7\r\nNumberOfColours=7\r\nHotkey=0\r\n"
      "EnableOnTop=true\r\nOther=kept\r\n");
  EXPECT_FALSE(Action("acStayOnTop")->isChecked());
  EXPECT_TRUE(Action("acZoomDisable")->isChecked());
  EXPECT_EQ(window->HotKey(), 0);
  EXPECT_FALSE(sampler->Registered());
  Destroy();
  const QByteArray file = ReadAll(SettingsPath());
  EXPECT_TRUE(file.contains("PickingArea=5\r\n"));
  EXPECT_TRUE(file.contains("ZoomState=0\r\n"));
  EXPECT_TRUE(file.contains("NumberOfColours=0\r\n"));
  EXPECT_TRUE(file.contains("Hotkey=0\r\n"));
  EXPECT_TRUE(file.contains("Other=kept\r\n"));
}

TEST_F(Lifecycle, HotkeyIsRegisteredAfterTheSettingsAndAgainAtTheEndOfCreation) {
  Create();
  // The fake sampler records each registration, so the same hotkey must appear twice: once after
  // the settings are read and once at the end of creation.
  EXPECT_EQ(sampler->Applied, (std::vector<TShortCut>{0x8058, 0x8058}));
  EXPECT_TRUE(TUserDialogs::Shown().empty());
}

TEST_F(Lifecycle, HotkeyConflictIsReportedAtBothRegistrations) {
  // Set before Create, so the fake fails every registration with a conflict.
  prepareSampler = [](TFakeSampler &fake) { fake.FailWith = THotKeyStatus{THotKeyStatus::Conflict, 0, {}}; };
  // One prepared answer for each of the two warnings expected below.
  TUserDialogs::Prepare({});
  TUserDialogs::Prepare({});
  Create();
  ASSERT_EQ(TUserDialogs::Shown().size(), 2u);
  for (const TShownDialog &warning : TUserDialogs::Shown()) {
    EXPECT_TRUE(warning.Title.isEmpty());
    EXPECT_TRUE(warning.Text.startsWith(QStringLiteral("The hotkey Alt+X is already assigned")))
        << warning.Text.toStdString();
  }
  EXPECT_FALSE(sampler->Registered());
}

// Shown() keeps growing for the whole test, so each count below is the total of questions asked so
// far.
TEST_F(Lifecycle, CloseAsksEveryTimeUntilTheAnswerIsRemembered) {
  Create();
  window->show();
  // Cancel keeps the window, with or without colours.
  TDialogAnswer cancel;
  cancel.Button = QMessageBox::Cancel;
  TUserDialogs::Prepare(cancel);
  // close() returns false when the close event is ignored, which is what Cancel must cause.
  EXPECT_FALSE(window->close());
  ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
  const TShownDialog question = TUserDialogs::Shown()[0];
  EXPECT_TRUE(question.Title.isEmpty());
  EXPECT_EQ(question.Text, Tr("Are you sure you want to close Huevane? All picked colors will be lost unless you "
                              "saved the color history."));
  EXPECT_FALSE(question.CheckText.isEmpty());
  EXPECT_TRUE(window->isVisible());

  // OK without the check box: closes, and asks again next time.
  TUserDialogs::Prepare({});
  EXPECT_TRUE(window->close());
  // OK with the box unchecked closes the window but writes no answers file, so the next close asks
  // again.
  EXPECT_FALSE(QFile::exists(AnswersPath()));
  window->show();
  TDialogAnswer remember;
  remember.Checked = true;
  TUserDialogs::Prepare(remember);
  EXPECT_TRUE(window->close());
  // The third close asked once more and, with the box checked, stored the answer under
  // kCloseQuestionValueName.
  EXPECT_EQ(TUserDialogs::Shown().size(), 3u);
  EXPECT_TRUE(ReadAll(AnswersPath()).contains(kCloseQuestionValueName));

  // Remembered: no question at all.
  window->show();
  EXPECT_TRUE(window->close());
  // No new dialog: the stored answer skips the question.
  EXPECT_EQ(TUserDialogs::Shown().size(), 3u);
}

TEST_F(Lifecycle, CtrlArrowsNudgeThePointerOnePixel) {
  Create();
  window->show();
  window->activateWindow();
  // Key clicks reach the window only once it is active, so the test waits for that first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Control<QLineEdit>("edCurrentColor")->setFocus();
  sampler->SetCursorPos(QPoint(100, 100));
  QTest::keyClick(Control<QLineEdit>("edCurrentColor"), Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(sampler->CursorPos(), QPoint(101, 100));
  // Shift does not widen the step; Ctrl+Shift+Right still moves one pixel, from 101 to 102.
  QTest::keyClick(Control<QLineEdit>("edCurrentColor"), Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(sampler->CursorPos(), QPoint(102, 100));
  QTest::keyClick(Control<QLineEdit>("edCurrentColor"), Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(sampler->CursorPos(), QPoint(102, 99));
  // Without Ctrl the arrow leaves the pointer where it was.
  QTest::keyClick(Control<QLineEdit>("edCurrentColor"), Qt::Key_Right);
  EXPECT_EQ(sampler->CursorPos(), QPoint(102, 99));
}

TEST_F(Lifecycle, ANudgeEndsThereAndNeverActsOnTheFocusedControl) {
  Create();
  // Two picks give the list two entries, so a Down that reached the list would have an entry to
  // move to.
  window->SetCurrentColor(0x0000FF, true);
  window->SetCurrentColor(0x00FF00, true);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  auto *list = Control<TColorListView>("lbDraw");
  list->SetSelectedIndex(0);
  auto *rgb = Control<QRadioButton>("rgMixingModeRGB");
  auto *edit = Control<QLineEdit>("edCurrentColor");
  rgb->setChecked(true);
  const struct {
    QWidget *focus;
    Qt::Key key;
  } cases[] = {{rgb, Qt::Key_Right}, {rgb, Qt::Key_Down}, {list, Qt::Key_Down}, {edit, Qt::Key_Left}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.focus->objectName().toStdString());
    c.focus->setFocus();
    // The text cursor is reset to 3 before each case, so a Left that reached the edit would show
    // as position 2.
    edit->setCursorPosition(3);
    const QPoint before = sampler->CursorPos();
    QTest::keyClick(c.focus, c.key, Qt::ControlModifier);
    EXPECT_NE(sampler->CursorPos(), before) << "the pointer moved";
    EXPECT_TRUE(rgb->isChecked()) << "the mode stayed";
    EXPECT_EQ(list->SelectedIndex(), 0) << "the list's entry stayed";
    EXPECT_EQ(edit->cursorPosition(), 3);
  }
  // Without Ctrl the arrow is the control's own.
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  // The same list, without Ctrl, moves its selection from 0 to 1, which shows that the earlier
  // unchanged index came from Ctrl.
  EXPECT_EQ(list->SelectedIndex(), 1);
}

TEST_F(Lifecycle, FirstRunLanguageDialogWaitsForTheShownWindowAndStartMessagesShowItFirst) {
  // A first run (no settings) with a bad start-up list.
  WriteAll(ListPath(), "not a line\r\n");
  // The bad list raises one start message. This empty answer dismisses it; no prepared answer is
  // needed for the language dialog.
  TUserDialogs::Prepare({});
  Create(QByteArray());
  ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
  // The message sat over the main window, shown and centred (not in a corner) for it ...
  EXPECT_TRUE(window->isVisible());
  const QRect screen = window->screen()->availableGeometry();
  // The window counts as centred when its centre is within 12 pixels (Manhattan distance) of the
  // screen's available area.
  EXPECT_LE((window->geometry().center() - screen.center()).manhattanLength(), 12);
  // ... and the language dialog comes only now, from the event loop, over the window.
  bool asked = false;
  // The handler runs on the next modal dialog. It records whether that dialog's parent is the main
  // window and then rejects it. QTRY_VERIFY runs the event loop until the flag is set or the wait
  // times out.
  OnNextModal([&](QDialog *dialog) {
    asked = dialog->parentWidget() == window.get();
    dialog->reject();
  });
  QTRY_VERIFY(asked);
}

TEST_F(Lifecycle, FirstRunLanguageDialogIsNotAskedBeforeTheWindowShows) {
  Create(QByteArray());
  bool asked = false;
  OnNextModal([&](QDialog *dialog) {
    asked = true;
    dialog->reject();
  });
  // A 100 ms wait with the window hidden gives a queued dialog time to appear, so no dialog here
  // means it waits for show.
  QTest::qWait(100);
  EXPECT_FALSE(asked) << "asked while the window was hidden";
  window->show();
  QTRY_VERIFY(asked);
}

TEST_F(Lifecycle, AFixedSizeWindowHasNoMaximiseButton) {
  Create();
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  // Stay-on-top rebuilds the window flags, which is where a maximise button could return.
  Action("acStayOnTop")->trigger();
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint)) << "kept when the flags change";
}

TEST_F(Lifecycle, BadStartupListIsReportedAndKeepsTheLinesBeforeIt) {
  // The lines are red with the comment "red", then blue, then a bad line, then green. TColor holds
  // red in its low byte, so "FF 00 00" is 0x0000FF.
  WriteAll(ListPath(), "FF 00 00 red\r\n00 00 FF\r\nnot a line\r\n00 FF 00\r\n");
  TUserDialogs::Prepare({});
  Create();
  ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
  EXPECT_TRUE(TUserDialogs::Shown()[0].Text.contains(QStringLiteral("is not a correct colour list file")));
  // Only the two lines before the bad one are kept; green, after it, is dropped. The order is the
  // file's own, with its first line at index 0.
  ASSERT_EQ(window->ColorList().Count(), 2u);
  EXPECT_EQ(window->ColorList().At(0), 0x0000FFu);  // red, first in the file
  EXPECT_EQ(window->ColorList().At(1), 0xFF0000u);
  EXPECT_EQ(window->Comments().GetComment(0x0000FF), "red");
}

}  // namespace
}  // namespace huevane::test
