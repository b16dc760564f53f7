// Message boxes show outside text (file names, system errors) as it is: markup in a
// file name is neither drawn as rich text nor turned into a link.
#include "gui/userdialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace huevane {
namespace {

TEST(UserDialogs, MessagesShowOutsideTextAsPlainText) {
  const QString text =
      QStringLiteral("<a href=\"https://example.invalid/\"><b>list</b>.txt</a> is not a correct colour list file");
  const auto box = TUserDialogs::MessageBox(nullptr, QMessageBox::Critical, QString(), text, QMessageBox::Ok);
  box->show();
  const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), text);
}

// The real save dialog: a name typed without an extension gets the suffix of the type
// the user chose in the dialog, so the overwrite question names the file written.
TEST(UserDialogs, SaveDialogSuffixFollowsTheChosenType) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TUserDialogs::DisableTestMode();
  struct TTestMode {
    ~TTestMode() { TUserDialogs::EnableTestMode(); }
  } restore;
  bool typed = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    if (dialog == nullptr || typed) return;
    typed = true;
    dialog->setDirectory(dir.path());
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (types == nullptr || name == nullptr) {
      dialog->reject();
      return;
    }
    QTest::keyClick(types, Qt::Key_Down);  // the user picks the second type
    name->setText(QStringLiteral("palette"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  poll.start();
  int filter = 0;
  const QString chosen =
      TUserDialogs::SaveFileName(nullptr, QString(), {"Colour List (*.txt)", "HTML (*.htm)"}, filter, {"txt", "htm"});
  ASSERT_TRUE(typed) << "no file dialog";
  EXPECT_EQ(filter, 1);
  EXPECT_EQ(chosen.toStdString(), dir.filePath(QStringLiteral("palette.htm")).toStdString());
}

}  // namespace
}  // namespace huevane
