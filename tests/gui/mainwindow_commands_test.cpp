// The main window's commands: when each is enabled, the option groups, the colour
// list's commands and files, the hotkey command and the texts of a language.
#include "tests/gui/mainwindowfixture.h"

#include "gui/colorlistview.h"
#include "lang/guilang.h"
#include "lang/mnemonics.h"
#include "model/options.h"
#include "tests/support/files.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace huevane::test {
namespace {

using Commands = MainWindowTest;

// The test walks one window from an empty list through a hotkey pick, a current colour, a
// selection and Clear, and checks which commands are enabled after each step.
TEST_F(Commands, EnablingFollowsTheListAndItsSelection) {
  Create();
  EXPECT_FALSE(Action("acSave")->isEnabled());
  EXPECT_FALSE(Action("acClear")->isEnabled());
  EXPECT_FALSE(Action("acText")->isEnabled());
  EXPECT_FALSE(Action("acCopy")->isEnabled());
  EXPECT_TRUE(Action("acOpen")->isEnabled());
  // Save and Clear need a list that is not empty, so one hotkey pick is made first; the events are
  // processed so that the press is handled before the enabled states are read.
  sampler->PressHotKey();
  QApplication::processEvents();
  EXPECT_TRUE(Action("acSave")->isEnabled());
  EXPECT_TRUE(Action("acClear")->isEnabled());
  // acText is still off after the hotkey pick alone and turns on only after Pick, so it follows
  // something the hotkey pick does not set.
  EXPECT_FALSE(Action("acText")->isEnabled());
  Pick(Rgb(1, 2, 3));
  EXPECT_TRUE(Action("acText")->isEnabled());
  // Delete needs a selected entry; selecting index 1 next also turns on Copy and Comment.
  EXPECT_FALSE(Action("acDelete")->isEnabled());
  Control<TColorListView>("lbDraw")->SetSelectedIndex(1);
  EXPECT_TRUE(Action("acCopy")->isEnabled());
  EXPECT_TRUE(Action("acComment")->isEnabled());
  EXPECT_TRUE(Action("acDelete")->isEnabled());
  // Clear empties the list, so Delete and Save, which need entries, turn off again.
  Action("acClear")->trigger();
  EXPECT_FALSE(Action("acDelete")->isEnabled());
  EXPECT_FALSE(Action("acSave")->isEnabled());
}

// Every value the model offers for a choice is a command of the choice's menu, and a
// chosen one is the window's again at the next start.
TEST_F(Commands, EveryChoiceTheModelOffersIsACommandKeptBetweenRuns) {
  // One option menu: the choice it sets, the menu's object name and every value the model offers
  // for that choice.
  struct TCase {
    TChoice choice;
    const char *menu;
    std::vector<int> values;
  };
  const TCase cases[] = {
      {TChoice::Zoom, "mmiZoom", {kZoomFactors.begin(), kZoomFactors.end()}},
      {TChoice::SampleArea, "mmiColorPickingArea", {kSampleAreas.begin(), kSampleAreas.end()}},
      {TChoice::NumberOfColours, "mmiNumberOfColours", {kWheelColourCounts.begin(), kWheelColourCounts.end()}},
  };
  // Each value gets two windows: the first chooses it, and the second starts from the settings the
  // first wrote when it was destroyed.
  for (const TCase &c : cases) {
    for (const int value : c.values) {
      SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(value));
      Create();
      QString chosen;
      // Every command of the menu is triggered in turn, and the one after which the choice equals
      // the value is remembered, so the command is found by what it does and not by its name.
      for (QAction *a : Control<QMenu>(c.menu)->actions()) {
        a->trigger();
        if (window->Choice(c.choice) == value) chosen = a->objectName();
      }
      // An empty name means that no command of this menu produces the value.
      ASSERT_FALSE(chosen.isEmpty()) << "no command chooses it";
      // The found command is triggered last, so its value is the one in force when Destroy writes
      // the settings.
      Named<QAction>(window.get(), chosen.toLatin1().constData())->trigger();
      Destroy();
      Create("");  // the settings the last run wrote
      // After the restart the choice must equal the value, and its command must be the checked one
      // of its group.
      EXPECT_EQ(window->Choice(c.choice), value);
      EXPECT_TRUE(Action(chosen.toLatin1().constData())->isChecked());
      Destroy();
    }
  }
}

TEST_F(Commands, OptionGroupsCheckOneAndTheMenusShowEveryCommand) {
  Create();
  // 3x is the zoom that is checked at a fresh start, and 9x replaces it in the same group.
  EXPECT_TRUE(Action("acZoom3x")->isChecked());
  Action("acZoom9x")->trigger();
  EXPECT_TRUE(Action("acZoom9x")->isChecked());
  EXPECT_FALSE(Action("acZoom3x")->isChecked());
  Action("acZoom9x")->trigger();  // chosen again: stays chosen
  EXPECT_TRUE(Action("acZoom9x")->isChecked());
  Action("acNumberOfColors54")->trigger();
  EXPECT_EQ(window->Choice(TChoice::NumberOfColours), 54);

  // shown collects the object names of the leaf actions reachable from the menus, recursing into
  // submenus instead of counting them.
  QStringList shown;
  std::function<void(QMenu *)> walk = [&](QMenu *menu) {
    for (QAction *a : menu->actions()) {
      if (a->menu() != nullptr)
        walk(a->menu());
      else if (!a->objectName().isEmpty())
        shown << a->objectName();
    }
  };
  // The menu bar's top entries and the pmColorOperations popup are the only places searched.
  for (QAction *top : window->menuBar()->actions()) walk(top->menu());
  walk(Control<QMenu>("pmColorOperations"));
  // Any action whose name starts with ac, except acClose, must be reachable through one of those
  // menus.
  for (QAction *a : window->findChildren<QAction *>()) {
    // Ctrl+Q is a key alone.
    if (a->objectName().startsWith(QLatin1String("ac")) && a->objectName() != QLatin1String("acClose")) {
      EXPECT_TRUE(shown.contains(a->objectName())) << a->objectName().toStdString();
    }
  }
  // 30 commands and the twelve notations of Copy As.
  EXPECT_EQ(shown.size(), 42);
}

TEST_F(Commands, CopyPutsTheSelectedEntryInTheCurrentNotation) {
  Create();
  Pick(Rgb(255, 0, 0));
  Control<TColorListView>("lbDraw")->SetSelectedIndex(0);
  Action("acCopy")->trigger();
  // The default notation writes hex with a leading hash.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("#FF0000"));
  // acShowHash turns the leading hash off here: the box and the next copy both lose it.
  Action("acShowHash")->trigger();
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), QStringLiteral("FF0000"));  // rewritten at once
  Action("acCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("FF0000"));
}

// Three picks give two entries of (10, 20, 30) with (1, 1, 1) between them, so indexes 0 and 2
// hold the same colour whichever end the list grows from.
TEST_F(Commands, CommentIsSharedByEveryEntryOfTheColourAndAnEmptyOneClearsIt) {
  Create();
  Pick(Rgb(10, 20, 30));
  Pick(Rgb(1, 1, 1));
  Pick(Rgb(10, 20, 30));
  Control<TColorListView>("lbDraw")->SetSelectedIndex(2);
  TDialogAnswer sky;
  sky.Text = QStringLiteral("Sky");
  // The answer prepared here is what the comment dialog returns: the text Sky and its default
  // button.
  TUserDialogs::Prepare(sky);
  Action("acComment")->trigger();
  ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
  EXPECT_EQ(TUserDialogs::Shown()[0].Title, QStringLiteral("Comment Colour"));
  // The comment is kept per colour and not per entry, so a lookup by colour covers both entries of
  // (10, 20, 30).
  EXPECT_EQ(window->Comments().GetComment(Rgb(10, 20, 30)), "Sky");
  // The list repaints with it (the painted labels are the list view's own tests).
  const QImage list = Grab(Control<TColorListView>("lbDraw"));
  EXPECT_NE(list, QImage());
  TUserDialogs::Prepare({});  // OK with an empty text
  Action("acComment")->trigger();
  EXPECT_EQ(window->Comments().GetComment(Rgb(10, 20, 30)), "");
  // A cancelled dialog must leave the comment as it is, even though its Text is not empty.
  TDialogAnswer cancel;
  cancel.Button = QMessageBox::Cancel;
  cancel.Text = QStringLiteral("ignored");
  TUserDialogs::Prepare(cancel);
  Action("acComment")->trigger();
  EXPECT_EQ(window->Comments().GetComment(Rgb(10, 20, 30)), "");
}

TEST_F(Commands, DeleteWithAnyModifiersAndClearKeepComments) {
  Create();
  Pick(Rgb(1, 0, 0));
  Pick(Rgb(2, 0, 0));
  Pick(Rgb(3, 0, 0));
  // The window is shown and the list focused so that the key clicks reach the list view.
  window->show();
  Control<TColorListView>("lbDraw")->setFocus();
  Control<TColorListView>("lbDraw")->SetSelectedIndex(1);
  // Newest first, the list is (3,0,0), (2,0,0), (1,0,0); Shift+Delete on index 1 leaves (1,0,0) at
  // index 1, and Ctrl+Delete on index 0 then leaves only (1,0,0).
  QTest::keyClick(Control<TColorListView>("lbDraw"), Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(window->ColorList().Count(), 2u);
  EXPECT_EQ(window->ColorList().At(1), Rgb(1, 0, 0));
  Control<TColorListView>("lbDraw")->SetSelectedIndex(0);
  QTest::keyClick(Control<TColorListView>("lbDraw"), Qt::Key_Delete, Qt::ControlModifier);
  ASSERT_EQ(window->ColorList().Count(), 1u);
  EXPECT_EQ(window->ColorList().At(0), Rgb(1, 0, 0));

  Control<TColorListView>("lbDraw")->SetSelectedIndex(0);
  TDialogAnswer note;
  note.Text = QStringLiteral("kept");
  TUserDialogs::Prepare(note);
  // The comment is put on (1,0,0) before Clear, which empties the list but must leave the comments
  // as they are.
  Action("acComment")->trigger();
  Action("acClear")->trigger();
  EXPECT_EQ(window->ColorList().Count(), 0u);
  EXPECT_EQ(window->Comments().GetComment(Rgb(1, 0, 0)), "kept");
}

TEST_F(Commands, ClickOnAnEntryMakesItCurrentWithoutAddingIt) {
  Create();
  Pick(Rgb(255, 0, 0));
  Pick(Rgb(0, 0, 255));
  window->show();
  const QRect band = Control<TColorListView>("lbDraw")->BandRect(1);
  // Red was picked before blue, so band 1 is red; a click there makes red current without adding
  // an entry.
  QTest::mouseClick(Control<TColorListView>("lbDraw")->viewport(), Qt::LeftButton, {}, band.center());
  EXPECT_EQ(window->CurrentColor(), Rgb(255, 0, 0));
  EXPECT_EQ(window->ColorList().Count(), 2u);
  // The click moves the gradient as a new current colour would: red, the clicked colour, becomes
  // its start and blue, the one before it, becomes its end.
  EXPECT_EQ(window->GradientFrom(), Rgb(255, 0, 0));
  EXPECT_EQ(window->GradientTo(), Rgb(0, 0, 255));
}

TEST_F(Commands, CopyValueCopiesTheSelectionOrTheWholeValue) {
  Create();
  Pick(Rgb(200, 100, 50));
  // (200, 100, 50) shows as #C86432; setSelection(1, 2) selects characters 1 and 2, so C8 is
  // copied.
  Control<QLineEdit>("edCurrentColor")->setSelection(1, 2);
  Control<QPushButton>("bbCopy")->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("C8"));
  Control<QLineEdit>("edCurrentColor")->deselect();
  // With nothing selected the whole text is copied and is then left selected.
  Control<QPushButton>("bbCopy")->click();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("#C86432"));
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->selectedText(), QStringLiteral("#C86432"));
}

TEST_F(Commands, SaveFormIsChosenByTheFilterAndFailuresKeepTheList) {
  Create();
  Pick(Rgb(255, 128, 0));
  // The text filter with a name ending in .htm still writes text.
  const TDialogAnswer asText = FileAnswer(tmp.filePath(QStringLiteral("list.htm")));
  TUserDialogs::Prepare(asText);
  Action("acSave")->trigger();
  // Exactly one dialog, the save dialog, is shown, and it lists the five filters in this order;
  // the index of the chosen filter decides the format.
  ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
  EXPECT_EQ(TUserDialogs::Shown()[0].Filters,
            (QStringList{"Colour List (*.txt)", "HTML (*.htm)", "GIMP Palette (*.gpl)", "CSS Custom Properties (*.css)",
                         "JSON (*.json)"}));
  // Filter 0 writes each colour as spaced hex with a CRLF line end, despite the .htm name.
  EXPECT_EQ(ReadAll(asText.Text), QByteArray("FF 80 00\r\n"));

  // The second argument is the filter index, and 1 is HTML in the list above.
  const TDialogAnswer asHtml = FileAnswer(tmp.filePath(QStringLiteral("page.htm")), 1);
  TUserDialogs::Prepare(asHtml);
  Action("acSave")->trigger();
  EXPECT_TRUE(ReadAll(asHtml.Text).contains("<td>#FF8000</td>"));

  // A name typed without an extension gets the chosen type's.
  struct TCase {
    // Index into the filter list checked above.
    int filter;
    const char *typed;
    // The name the file must have on disk after the save.
    const char *written;
    // The bytes the written file must begin with.
    QByteArray begins;
  };
  const TCase typed[] = {
      {1, "palette", "palette.htm", "<!DOCTYPE html"},
      {0, "colours", "colours.txt", "FF 80 00"},
      {1, "my.page", "my.page", "<!DOCTYPE html"},  // an extension of any kind stays
  };
  // Each case saves once; only a name without an extension gets the filter's extension, so
  // palette.htm is written, and neither palette nor palette.txt exists.
  for (const TCase &c : typed) {
    TUserDialogs::Prepare(FileAnswer(tmp.filePath(QLatin1String(c.typed)), c.filter));
    Action("acSave")->trigger();
    EXPECT_TRUE(ReadAll(tmp.filePath(QLatin1String(c.written))).startsWith(c.begins)) << c.typed;
  }
  EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("palette.txt"))));
  EXPECT_FALSE(QFile::exists(tmp.filePath(QStringLiteral("palette"))));
  // The recorded dialogs are dropped, so the count below starts from zero.
  TUserDialogs::Reset();

  // A folder that does not exist: the message names the file; the list stays.
  TUserDialogs::Prepare(FileAnswer(tmp.filePath(QStringLiteral("missing/folder/list.txt"))));
  // A second answer, for the error message that follows the failed write.
  TUserDialogs::Prepare({});
  Action("acSave")->trigger();
  // The save dialog and then the error message make the two dialogs.
  ASSERT_EQ(TUserDialogs::Shown().size(), 2u);
  EXPECT_TRUE(TUserDialogs::Shown()[1].Text.contains(QStringLiteral("list.txt")));
  EXPECT_EQ(window->ColorList().Count(), 1u);
}

TEST_F(Commands, OpenReplacesTheListAndABadFileIsReported) {
  Create();
  Pick(Rgb(9, 9, 9));
  // The first line uses dashes, lowercase hex and a trailing word, which becomes the comment of
  // that colour.
  WriteAll(tmp.filePath(QStringLiteral("good.txt")), "ff-80-00 Orange\r\n00 00 FF\r\n");
  TUserDialogs::Prepare(FileAnswer(tmp.filePath(QStringLiteral("good.txt"))));
  Action("acOpen")->trigger();
  // The file replaces the list, so the picked (9, 9, 9) is gone.
  ASSERT_EQ(window->ColorList().Count(), 2u);
  EXPECT_EQ(window->ColorList().At(0), Rgb(255, 128, 0));
  EXPECT_EQ(window->Comments().GetComment(Rgb(255, 128, 0)), "Orange");

  // The second line differs from the first only by a leading space, and that space makes the file
  // fail to load.
  WriteAll(tmp.filePath(QStringLiteral("bad.txt")), "00 00 FF\r\n 00 00 FF\r\n");
  const TDialogAnswer bad = FileAnswer(tmp.filePath(QStringLiteral("bad.txt")));
  TUserDialogs::Prepare(bad);
  TUserDialogs::Prepare({});
  Action("acOpen")->trigger();
  // The count runs on from the first Open: its file dialog, then this file dialog and its error
  // message, make three.
  ASSERT_EQ(TUserDialogs::Shown().size(), 3u);
  EXPECT_EQ(TUserDialogs::Shown()[2].Text, bad.Text + QStringLiteral(" is not a correct colour list file"));
  // The file is reported, yet the count drops from two to one, unlike the next test, where no line
  // is good and the old list stays.
  EXPECT_EQ(window->ColorList().Count(), 1u);
}

// A file that is no colour list at all (its first line is already bad) is reported and
// leaves the list, its comments and the view as they were.
TEST_F(Commands, OpenOfAFileWithoutOneGoodEntryKeepsTheList) {
  Create();
  Pick(Rgb(0, 0, 255));
  Pick(Rgb(255, 0, 0));
  // Blue was picked first, so it is at index 1 and gets the comment mine.
  Control<TColorListView>("lbDraw")->SetSelectedIndex(1);
  TDialogAnswer note;
  note.Text = QStringLiteral("mine");
  TUserDialogs::Prepare(note);
  Action("acComment")->trigger();

  // The first line is plain text, so the file fails even though its second line is a good entry.
  WriteAll(tmp.filePath(QStringLiteral("notes.txt")), "Shopping list\r\nFF 00 00\r\n");
  const TDialogAnswer open = FileAnswer(tmp.filePath(QStringLiteral("notes.txt")));
  TUserDialogs::Prepare(open);
  TUserDialogs::Prepare({});
  Action("acOpen")->trigger();
  // The comment dialog, the file dialog and the error message make three.
  ASSERT_EQ(TUserDialogs::Shown().size(), 3u);
  EXPECT_EQ(TUserDialogs::Shown()[2].Text, open.Text + QStringLiteral(" is not a correct colour list file"));
  ASSERT_EQ(window->ColorList().Count(), 2u);
  EXPECT_EQ(window->ColorList().At(1), Rgb(0, 0, 255));
  EXPECT_EQ(window->Comments().GetComment(Rgb(0, 0, 255)), "mine");
  EXPECT_EQ(Control<TColorListView>("lbDraw")->SelectedIndex(), 1);
  const QImage bands = Grab(Control<TColorListView>("lbDraw")->viewport());
  // A pixel inside band 1 must still be blue, so the view still paints the old list.
  EXPECT_EQ(PixelAt(bands, 2, Control<TColorListView>("lbDraw")->BandRect(1).center().y()), Rgb(0, 0, 255));
}

TEST_F(Commands, HotkeyDialogTurnsTheHotkeyOffWhileOpenAndRegistersTheChoice) {
  Create();
  // Applied is cleared so that it records only the shortcuts applied from here on.
  sampler->Applied.clear();
  std::vector<TShortCut> whileOpen;
  // The callback runs on the modal dialog; Applied is copied before any key is pressed in it.
  OnNextModal([&](QDialog *dialog) {
    whileOpen = sampler->Applied;
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_P,
                    Qt::ControlModifier | Qt::AltModifier);
    dialog->accept();
  });
  Action("acHotkeys")->trigger();
  // A single 0 was applied while the dialog was open, so the hotkey is off while the dialog is
  // open.
  EXPECT_EQ(whileOpen, (std::vector<TShortCut>{0}));
  // 0xC050 is the value stored for the Ctrl+Alt+P pressed in the dialog; in decimal it is 49232,
  // the number the settings file holds.
  EXPECT_EQ(window->HotKey(), 0xC050);
  EXPECT_EQ(sampler->RegisteredShortCut(), 0xC050);
  // Too wide for the box, the caption gives way to the key; the tip has it whole.
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->toolTip(), QStringLiteral("Hotkeys: Ctrl+Alt+P"));
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), QStringLiteral("Hotk\u2026: Ctrl+Alt+P"));

  // Cancel keeps the hotkey and registers it again.
  OnNextModal([](QDialog *dialog) {
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F5, Qt::ShiftModifier);
    dialog->reject();
  });
  Action("acHotkeys")->trigger();
  EXPECT_EQ(window->HotKey(), 0xC050);
  EXPECT_EQ(sampler->RegisteredShortCut(), 0xC050);
  Destroy();
  // Destroy writes the settings, where the kept hotkey appears in decimal with a CRLF line end.
  EXPECT_TRUE(ReadAll(SettingsPath()).contains("Hotkey=49232\r\n"));
}

TEST_F(Commands, StayOnTopKeepsTheHotkey) {
  Create();
  window->show();
  sampler->Applied.clear();
  Action("acStayOnTop")->trigger();
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window->isVisible());
  // The toggle applies exactly one shortcut, and the sampler is still registered afterwards.
  EXPECT_EQ(sampler->Applied, (std::vector<TShortCut>{0x8058}));
  EXPECT_TRUE(sampler->Registered());
  Action("acStayOnTop")->trigger();
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(Commands, NotationChangeRelabelsEverythingAtOnce) {
  Create();
  Pick(Rgb(200, 100, 50));
  // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the window's
  // handler.
  Control<QComboBox>("cmbDisplayType")->setCurrentIndex(4);
  emit Control<QComboBox>("cmbDisplayType")->activated(4);
  // Index 4 is the hue, saturation, value notation: for (200, 100, 50), max 200 and min 50 give S
  // = 150/200 = 75%, V = 200/255 ≈ 78% and H = 60·(100−50)/150 = 20°.
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), QStringLiteral("20° 75% 78%"));
  EXPECT_EQ(window->FormatColor(Rgb(200, 100, 50)), QStringLiteral("20° 75% 78%"));
  // With no notation selected, FormatColor returns an empty string.
  Control<QComboBox>("cmbDisplayType")->setCurrentIndex(-1);
  EXPECT_EQ(window->FormatColor(Rgb(200, 100, 50)), QString());
}

TEST_F(Commands, AStoredLanguageTranslatesTheWindowWithoutTheDialog) {
  // The settings name german, so the window starts in that language.
  Create("[Main]\r\nLanguage=german\r\n");
  QApplication::processEvents();  // no language dialog is waiting
  // The text must equal Tr's result and also differ from the English word, which proves that a
  // translation took place.
  EXPECT_EQ(WithoutMnemonic(Action("acOpen")->text()), Tr("Open"));
  EXPECT_NE(WithoutMnemonic(Action("acOpen")->text()), QStringLiteral("Open"));
  // The zoom label 3x stays the same in german.
  EXPECT_EQ(WithoutMnemonic(Action("acZoom3x")->text()), QStringLiteral("3x"));
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), Tr("Hotkeys") + QStringLiteral(": Alt+X"));
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->cursorPosition(), 0);  // the start of a long hint shows
  Destroy();
  // The language is still in the settings that Destroy writes.
  EXPECT_TRUE(ReadAll(SettingsPath()).contains("Language=german\r\n"));
}

TEST_F(Commands, FirstRunOpensTheLanguageDialogOverTheWindow) {
  // An empty settings text is a first run, which opens the language dialog.
  Create(QByteArray());
  OnNextModal([](QDialog *dialog) {
    // The dialog's combo box is found by its object name, and French is chosen by its shown text.
    auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("cmbLanguage"));
    ASSERT_NE(languages, nullptr);
    languages->setCurrentIndex(languages->findText(QStringLiteral("French")));
    dialog->accept();
  });
  window->show();
  // QTRY_VERIFY keeps processing events until both hold or its timeout passes, because the dialog
  // runs only after show.
  QTRY_VERIFY(WithoutMnemonic(Action("acOpen")->text()) == Tr("Open") && LanguageTable().CurrentLanguage() == "French");
  // The French text puts a no-break space before the colon; the tooltip holds the whole text,
  // while the box may shorten the caption, so only the end of the box's text is checked.
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->toolTip(), Tr("Hotkeys") + QStringLiteral("\u00A0: Alt+X"));
  EXPECT_TRUE(Control<QLineEdit>("edCurrentColor")->text().endsWith(QStringLiteral("\u00A0: Alt+X")));
}

}  // namespace
}  // namespace huevane::test
