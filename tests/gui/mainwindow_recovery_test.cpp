// The copy of unsaved colours: kept while the list holds what no file of the user's
// holds, gone after a normal end, and offered back after a run that was killed.
#include "tests/gui/mainwindowfixture.h"

#include "gui/colorlistview.h"
#include "gui/recoverycopy.h"
#include "lang/guilang.h"
#include "model/colorlistformat.h"
#include "tests/support/files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <sys/stat.h>

namespace huevane::test {
namespace {

class Recovery : public MainWindowTest {
protected:
  // The copy as it is once the pending write is done; "" when there is none.
  QByteArray Copy() {
    window->Recovery()->Flush();
    return QFileInfo::exists(RecoveryPath()) ? ReadAll(RecoveryPath()) : QByteArray();
  }
  std::vector<TColor> Colors() const { return {window->ColorList().begin(), window->ColorList().end()}; }
  // What a killed run leaves: the copy, and a lock whose owner is gone.
  void LeaveCopy(const QByteArray &bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(RecoveryPath()).absolutePath()));
    WriteAll(RecoveryPath(), bytes);
    // No process has that number (it is above the kernel's limit).
    WriteAll(RecoveryPath() + ".lock", "999999999\nhuevane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  }
};

TEST_F(Recovery, CopyFollowsUnsavedChangesAndGoesAtANormalEnd) {
  Create();
  EXPECT_EQ(Copy(), QByteArray()) << "nothing picked, nothing to keep";
  Pick(Rgb(255, 128, 0));
  Pick(Rgb(1, 2, 3));
  Control<TColorListView>("lbDraw")->SetSelectedIndex(1);
  TDialogAnswer comment;
  comment.Text = "Sky";
  TUserDialogs::Prepare(comment);
  Action("acComment")->trigger();
  EXPECT_EQ(Copy(), QByteArray("01 02 03\r\nFF 80 00 Sky\r\n"));

  // Saved as text: the user's file holds it all.
  TUserDialogs::Prepare(FileAnswer(tmp.filePath("saved.txt"), 0));
  Action("acSave")->trigger();
  EXPECT_EQ(Copy(), QByteArray());
  // An HTML page cannot be loaded again: it does not count as saved.
  Pick(Rgb(4, 5, 6));
  TUserDialogs::Prepare(FileAnswer(tmp.filePath("saved.htm"), 1));
  Action("acSave")->trigger();
  EXPECT_EQ(Copy(), QByteArray("04 05 06\r\n01 02 03\r\nFF 80 00 Sky\r\n"));
  // Deleting and clearing are changes too; an empty list needs no copy.
  Control<TColorListView>("lbDraw")->SetSelectedIndex(0);
  Action("acDelete")->trigger();
  EXPECT_EQ(Copy(), QByteArray("01 02 03\r\nFF 80 00 Sky\r\n"));
  Action("acClear")->trigger();
  EXPECT_EQ(Copy(), QByteArray());
  Pick(Rgb(7, 8, 9));
  EXPECT_EQ(Copy(), QByteArray("07 08 09\r\n"));

  Destroy();
  EXPECT_FALSE(QFileInfo::exists(RecoveryPath()));
  EXPECT_FALSE(QFileInfo::exists(RecoveryPath() + ".lock"));
}

TEST_F(Recovery, ABurstOfPicksIsCopiedWholeAndInOrder) {
  Create();
  for (int i = 0; i < 1000; ++i) sampler->SetScreenPixel(i % 640, i / 640, Rgb(i & 0xFF, i >> 8, 7));
  for (int i = 0; i < 1000; ++i) {
    MoveTo(i % 640, i / 640);
    sampler->PressHotKey();
    QApplication::processEvents();
  }
  ASSERT_EQ(window->ColorList().Count(), 1000u);
  const QList<QByteArray> lines = Copy().split('\n');
  ASSERT_EQ(lines.size(), 1001);  // and the empty rest after the last line end
  for (int i = 0; i < 1000; ++i) {
    const int picked = 999 - i;  // newest first
    EXPECT_EQ(window->ColorList().At(i), Rgb(picked & 0xFF, picked >> 8, 7)) << i;
    EXPECT_EQ(lines[i], QByteArray::fromStdString(FormatColorListLine(Rgb(picked & 0xFF, picked >> 8, 7), "") + "\r"))
        << i;
  }
}

struct TLeftOverCase {
  const char *language;
  QMessageBox::StandardButton answer;
  const char *questionStart;
  std::vector<TColor> list;  // after the start
  bool copyStays;
  friend void PrintTo(const TLeftOverCase &c, std::ostream *os) {
    *os << c.language << (c.answer == QMessageBox::Yes ? " yes" : " no");
  }
};

class LeftOver : public Recovery, public ::testing::WithParamInterface<TLeftOverCase> {};

TEST_P(LeftOver, IsOfferedAtTheNextStartInTheUsersLanguage) {
  const TLeftOverCase &c = GetParam();
  WriteAll(ListPath(), "10 20 30\r\n");
  LeaveCopy("AA BB CC Sea\r\n10 20 30\r\n");
  TDialogAnswer answer;
  answer.Button = c.answer;
  TUserDialogs::Prepare(answer);
  Create(QByteArray("[Main]\r\nLanguage=") + c.language + "\r\n");

  ASSERT_EQ(TUserDialogs::Shown().size(), 1u);
  EXPECT_TRUE(TUserDialogs::Shown()[0].Text.startsWith(QString::fromUtf8(c.questionStart)))
      << TUserDialogs::Shown()[0].Text.toStdString();
  EXPECT_EQ(Colors(), c.list);
  if (c.copyStays) {
    EXPECT_EQ(window->Comments().GetComment(Rgb(0xAA, 0xBB, 0xCC)), "Sea");
    EXPECT_EQ(Copy(), QByteArray("AA BB CC Sea\r\n10 20 30\r\n")) << "restored colours are still unsaved";
  } else {
    EXPECT_EQ(Copy(), QByteArray());
  }
  EXPECT_EQ(ReadAll(ListPath()), QByteArray("10 20 30\r\n")) << "the start-up list is never written";
}

INSTANTIATE_TEST_SUITE_P(Answers, LeftOver,
                         ::testing::Values(TLeftOverCase{"English",
                                                         QMessageBox::Yes,
                                                         "Huevane did not end normally last time.",
                                                         {Rgb(0xAA, 0xBB, 0xCC), Rgb(0x10, 0x20, 0x30)},
                                                         true},
                                           TLeftOverCase{"English",
                                                         QMessageBox::No,
                                                         "Huevane did not end normally last time.",
                                                         {Rgb(0x10, 0x20, 0x30)},
                                                         false},
                                           TLeftOverCase{"German",
                                                         QMessageBox::Yes,
                                                         "Huevane wurde beim letzten Mal nicht normal beendet.",
                                                         {Rgb(0xAA, 0xBB, 0xCC), Rgb(0x10, 0x20, 0x30)},
                                                         true}));

TEST_F(Recovery, ACopyThatAnotherRunningPickerKeepsIsLeftAlone) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(RecoveryPath()).absolutePath()));
  WriteAll(RecoveryPath(), "AA BB CC\r\n");
  QLockFile other(RecoveryPath() + ".lock");  // held by a live process: this one
  ASSERT_TRUE(other.tryLock(0));
  Create();
  EXPECT_TRUE(TUserDialogs::Shown().empty());
  EXPECT_FALSE(window->Recovery()->Active());
  Pick(Rgb(1, 2, 3));
  Destroy();
  EXPECT_EQ(ReadAll(RecoveryPath()), QByteArray("AA BB CC\r\n"));
}

TEST_F(Recovery, TheCopyIsTheUsersAlone) {
  Create();
  Pick(Rgb(1, 2, 3));
  ASSERT_EQ(Copy(), QByteArray("01 02 03\r\n"));
  const auto mode = [](const QString &path) {
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 07777;
  };
  EXPECT_EQ(mode(QFileInfo(RecoveryPath()).absolutePath()), 0700u);
  EXPECT_EQ(mode(RecoveryPath()), 0600u);
}

// A lock that names no owner (a run killed while writing it, a full disk) is stale:
// the copy beside it is offered, and copies are kept again.
TEST_F(Recovery, AnEmptyOrGarbledLockIsTakenAsStale) {
  for (const QByteArray &lock : {QByteArray(), QByteArray("\x01\xFFnot a lock")}) {
    SCOPED_TRACE(lock.toStdString());
    TUserDialogs::Reset();
    LeaveCopy("AA BB CC\r\n");
    WriteAll(RecoveryPath() + ".lock", lock);
    TDialogAnswer no;
    no.Button = QMessageBox::No;
    TUserDialogs::Prepare(no);
    Create();
    EXPECT_TRUE(window->Recovery()->Active());
    EXPECT_EQ(TUserDialogs::Shown().size(), 1u) << "the left-over copy was not offered";
    Pick(Rgb(1, 2, 3));
    EXPECT_EQ(Copy(), QByteArray("01 02 03\r\n"));
    Destroy();
  }
}

TEST_F(Recovery, ACopyThatCannotBeWrittenCostsNothingElse) {
  // A file where the copy's folder should be.
  WriteAll(QFileInfo(RecoveryPath()).absolutePath(), "not a folder");
  Create();
  Pick(Rgb(1, 2, 3));
  window->Recovery()->Flush();
  EXPECT_EQ(window->ColorList().Count(), 1u);
  EXPECT_TRUE(TUserDialogs::Shown().empty()) << "a background copy does not interrupt picking";
  Destroy();
  EXPECT_EQ(ReadAll(QFileInfo(RecoveryPath()).absolutePath()), QByteArray("not a folder"));
}

}  // namespace
}  // namespace huevane::test
