// Undo and redo of every change to the colour list, from the keyboard and the list's
// pop-up menu; the view, the enabling and the copy of unsaved colours follow them.
#include "tests/gui/mainwindowfixture.h"

#include "gui/colorlistview.h"
#include "gui/recoverycopy.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"
#include "lang/mnemonics.h"
#include "tests/support/files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSysInfo>
#include <QTest>

#include <string>
#include <vector>

namespace huevane::test {
namespace {

constexpr TColor kRed = Rgb(255, 0, 0);
constexpr TColor kGreen = Rgb(0, 255, 0);
constexpr TColor kBlue = Rgb(0, 0, 255);

class Undo : public MainWindowTest {
protected:
  std::vector<TColor> Colors() const { return {window->ColorList().begin(), window->ColorList().end()}; }
  TColorListView *List() const { return Control<TColorListView>("lbDraw"); }
  // The key on the focused list, as a user presses it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(List(), key, modifiers); }
  // The colour painted in the band of `index`.
  TColor Band(int index) { return PixelAt(Grab(List()->viewport()), 2, List()->BandRect(index).center().y()); }
  QByteArray Copy() {
    window->Recovery()->Flush();
    return QFileInfo::exists(RecoveryPath()) ? ReadAll(RecoveryPath()) : QByteArray();
  }
  void ShowFocused() {
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    List()->setFocus();
  }
};

TEST_F(Undo, KeysStepBackAndForwardThroughPicksDeletesCommentsAndClear) {
  Create();
  ShowFocused();
  EXPECT_FALSE(Action("acUndo")->isEnabled());
  EXPECT_FALSE(Action("acRedo")->isEnabled());
  Pick(kRed);
  Pick(kGreen);
  Pick(kBlue);
  List()->SetSelectedIndex(1);
  TDialogAnswer comment;
  comment.Text = QStringLiteral("leaf");
  TUserDialogs::Prepare(comment);
  Action("acComment")->trigger();
  Action("acDelete")->trigger();
  Action("acClear")->trigger();
  ASSERT_TRUE(Colors().empty());
  EXPECT_TRUE(Action("acUndo")->isEnabled());

  Press(Qt::Key_Z, Qt::ControlModifier);  // the clear
  EXPECT_EQ(Colors(), (std::vector<TColor>{kBlue, kRed}));
  EXPECT_EQ(Band(1), kRed);
  EXPECT_TRUE(Action("acSave")->isEnabled());
  Press(Qt::Key_Z, Qt::ControlModifier);  // the delete: the entry comes back where it was, selected
  EXPECT_EQ(Colors(), (std::vector<TColor>{kBlue, kGreen, kRed}));
  EXPECT_EQ(List()->SelectedIndex(), 1);
  EXPECT_EQ(Band(1), kGreen);
  EXPECT_EQ(window->Comments().GetComment(kGreen), "leaf");
  Press(Qt::Key_Z, Qt::ControlModifier);  // the comment
  EXPECT_EQ(window->Comments().GetComment(kGreen), "");
  Press(Qt::Key_Z, Qt::ControlModifier);  // the last pick
  EXPECT_EQ(Colors(), (std::vector<TColor>{kGreen, kRed}));
  EXPECT_TRUE(Action("acRedo")->isEnabled());

  // Both redo keys.
  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Colors(), (std::vector<TColor>{kBlue, kGreen, kRed}));
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(window->Comments().GetComment(kGreen), "leaf");
  Press(Qt::Key_Y, Qt::ControlModifier);
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(Colors().empty());
  EXPECT_FALSE(Action("acRedo")->isEnabled());
  EXPECT_FALSE(Action("acSave")->isEnabled());
}

TEST_F(Undo, PopupMenuOffersUndoAndRedoInTheCurrentLanguage) {
  Create("[Main]\r\nLanguage=French\r\nExpand=1\r\n");
  QStringList entries;
  for (QAction *a : Control<QMenu>("pmColorOperations")->actions()) {
    entries << (a->menu() != nullptr ? a->menu()->objectName() : a->objectName());
  }
  EXPECT_EQ(entries, (QStringList{"acCopy", "mmiCopyAs", "acComment", "acDelete", "acUndo", "acRedo"}));
  EXPECT_EQ(WithoutMnemonic(Action("acUndo")->text()), AdditionalText("Undo"));
  EXPECT_EQ(WithoutMnemonic(Action("acRedo")->text()), AdditionalText("Redo"));
  EXPECT_NE(WithoutMnemonic(Action("acUndo")->text()), QStringLiteral("Undo"));

  Pick(kRed);
  Action("acUndo")->trigger();
  EXPECT_TRUE(Colors().empty());
  Action("acRedo")->trigger();
  EXPECT_EQ(Colors(), std::vector<TColor>{kRed});
}

// An Open that replaced the list, and a restored copy of unsaved colours, are one step
// each: undone, the list and comments before them come back whole.
TEST_F(Undo, OpenAndARestoredCopyAreUndoneWhole) {
  WriteAll(ListPath(), "00 00 FF Start\r\n");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(RecoveryPath()).absolutePath()));
  WriteAll(RecoveryPath(), "00 FF 00 Kept\r\nFF 00 00\r\n");
  WriteAll(RecoveryPath() + ".lock", "999999999\nhuevane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  TDialogAnswer restore;
  restore.Button = QMessageBox::Yes;
  TUserDialogs::Prepare(restore);
  Create();
  ASSERT_EQ(Colors(), (std::vector<TColor>{kGreen, kRed}));
  Action("acUndo")->trigger();
  EXPECT_EQ(Colors(), std::vector<TColor>{kBlue});
  EXPECT_EQ(window->Comments().GetComment(kBlue), "Start");
  EXPECT_FALSE(Action("acUndo")->isEnabled()) << "the start-up list is where undo starts";
  Action("acRedo")->trigger();
  EXPECT_EQ(window->Comments().GetComment(kGreen), "Kept");

  WriteAll(tmp.filePath("other.txt"), "FF 00 00 Other\r\n");
  TUserDialogs::Prepare(FileAnswer(tmp.filePath("other.txt")));
  Action("acOpen")->trigger();
  EXPECT_EQ(Colors(), std::vector<TColor>{kRed});
  EXPECT_EQ(window->Comments().GetComment(kRed), "Other");
  Action("acUndo")->trigger();
  EXPECT_EQ(Colors(), (std::vector<TColor>{kGreen, kRed}));
  EXPECT_EQ(window->Comments().GetComment(kGreen), "Kept");
  EXPECT_EQ(window->Comments().GetComment(kRed), "");
  EXPECT_EQ(window->Comments().GetComment(kBlue), "");
}

// Undone back to what a file holds (or to nothing), the list has no unsaved colours: the
// copy goes; redone past it, the copy comes back.
TEST_F(Undo, CopyOfUnsavedColoursFollowsTheUndoneState) {
  Create();
  Pick(kRed);
  EXPECT_EQ(Copy(), QByteArray("FF 00 00\r\n"));
  Action("acUndo")->trigger();
  EXPECT_EQ(Copy(), QByteArray());
  Action("acRedo")->trigger();
  EXPECT_EQ(Copy(), QByteArray("FF 00 00\r\n"));

  TUserDialogs::Prepare(FileAnswer(tmp.filePath("saved.txt")));
  Action("acSave")->trigger();
  Pick(kGreen);
  EXPECT_EQ(Copy(), QByteArray("00 FF 00\r\nFF 00 00\r\n"));
  Action("acUndo")->trigger();
  EXPECT_EQ(Copy(), QByteArray()) << "back to the saved list";
  Action("acUndo")->trigger();
  EXPECT_EQ(Copy(), QByteArray()) << "an empty list";

  // An Open marks the opened list as saved; undoing it brings back unsaved colours.
  Action("acRedo")->trigger();
  Action("acRedo")->trigger();
  TUserDialogs::Prepare(FileAnswer(tmp.filePath("saved.txt")));
  Action("acOpen")->trigger();
  EXPECT_EQ(Copy(), QByteArray());
  Action("acUndo")->trigger();
  EXPECT_EQ(Copy(), QByteArray("00 FF 00\r\nFF 00 00\r\n"));
}

}  // namespace
}  // namespace huevane::test
