// Message boxes show outside text (file names, system errors) as it is: markup in a
// file name is neither drawn as rich text nor turned into a link.
#include "gui/userdialogs.h"

#include <QLabel>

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

}  // namespace
}  // namespace huevane
