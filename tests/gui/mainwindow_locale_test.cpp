// The window's colour texts follow the user's number format (run with a German
// LC_ALL), as huevane-cli does.
#include "tests/gui/mainwindowfixture.h"

#include <QComboBox>
#include <QLineEdit>

namespace huevane::test {
namespace {

class UserLocale : public MainWindowTest {};

TEST_F(UserLocale, RgbFractionsUseTheDecimalComma) {
  Create("[Main]\r\nLanguage=English\r\nColorChart=2\r\n");
  window->SetCurrentColor(0x3264C8, true);
  EXPECT_EQ(Control<QLineEdit>("edCurrentColor")->text(), QStringLiteral("0,78, 0,39, 0,20"));
}

}  // namespace
}  // namespace huevane::test
