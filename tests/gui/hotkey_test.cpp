// The hotkey dialog, offscreen: keys are sent to the focused control as the keyboard
// would send them (QTest presses the modifier keys first, one by one).
#include "gui/guihotkey.h"

#include "lang/guilang.h"
#include "tests/support/xdisplay.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace huevane {
namespace {

using test::WaitUntil;

// Each test starts on a dialog opened with Alt+X. Open replaces FDialog, which destroys the dialog
// it held before.
class HotKeyDialog : public ::testing::Test {
protected:
  void SetUp() override {
    LanguageTable().SetLanguage("English");
    // The value is 0x8000 for Alt plus the key code 0x58 for X.
    Open(0x8058);  // Alt+X
  }

  void Open(TShortCut value) {
    FDialog = std::make_unique<TfmHotKey>();
    FDialog->SetShortCut(value);
    FDialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FDialog.get()));
    // Press sends keys to focusWidget(), so the dialog must be active and have a focused child
    // before any key is sent.
    ASSERT_TRUE(WaitUntil([&] { return FDialog->focusWidget() != nullptr; }));
  }

  QLabel *Combination() const { return FDialog->findChild<QLabel *>("lbCombination"); }
  QPushButton *Button(const char *name) const { return FDialog->findChild<QPushButton *>(name); }
  QWidget *Focused() const { return FDialog->focusWidget(); }

  // Keys reach whichever child holds the focus, as they would from a real keyboard.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
  }

  std::unique_ptr<TfmHotKey> FDialog;
};

TEST_F(HotKeyDialog, OpensOnTheCurrentHotKeyAndOkReturnsTheNewOne) {
  EXPECT_EQ(Combination()->text(), "Alt+X");

  Press(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Combination()->text(), "Ctrl+Alt+P");
  // A modifier alone is no combination.
  Press(Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(Combination()->text(), "Ctrl+Alt+P");

  QTest::mouseClick(Button("btnOK"), Qt::LeftButton);
  EXPECT_FALSE(FDialog->isVisible());
  EXPECT_EQ(FDialog->result(), QDialog::Accepted);
  // 0xC050 is 0x4000 for Ctrl, plus 0x8000 for Alt, plus 0x50 for P.
  EXPECT_EQ(FDialog->ShortCut(), 0xC050);
}

TEST_F(HotKeyDialog, NamesEachCombinationAsTheHotKeyTextDoes) {
  struct TCase {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char *Text;
    TShortCut Value;
  };
  // Modifier bits in these values are 0x1000 for Meta, 0x2000 for Shift, 0x4000 for Ctrl and
  // 0x8000 for Alt; the key code is in the low byte. For example, Shift+Ctrl+F5 gives 0x2000 +
  // 0x4000 + 0x74 = 0x6074. Keypad 1 records 0x61, unlike the number row's 0x31.
  const TCase cases[] = {
      {Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier, "Shift+Ctrl+F5", 0x6074},  // Shift named first
      {Qt::Key_X, Qt::NoModifier, "X", 0x0058},
      {Qt::Key_X, Qt::MetaModifier, "Meta+X", 0x1058},
      {Qt::Key_1, Qt::KeypadModifier, "1", 0x0061},  // keypad 1
      {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", 0x2009},
      {Qt::Key_Delete, Qt::AltModifier | Qt::ControlModifier, "Ctrl+Alt+Del", 0xC02E},
      {Qt::Key_Semicolon, Qt::ControlModifier, "", 0x40BA},  // a key without a name
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Text);
    Press(c.Key, c.Modifiers);
    EXPECT_EQ(Combination()->text(), c.Text);
    EXPECT_EQ(FDialog->ShortCut(), c.Value);
  }
}

TEST_F(HotKeyDialog, ANamelessKeyLeavesTheLabelBlankAndOkStoresIt) {
  Press(Qt::Key_Semicolon);
  EXPECT_EQ(Combination()->text(), "");
  // Nothing painted where the combination was.
  const QImage image = Combination()->grab().toImage();
  // Every pixel is compared with the top-left one, so any text or mark in the label would show up
  // as a difference.
  const QRgb background = image.pixel(0, 0);
  bool painted = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted = painted || image.pixel(x, y) != background;
  EXPECT_FALSE(painted);

  QTest::mouseClick(Button("btnOK"), Qt::LeftButton);
  EXPECT_EQ(FDialog->result(), QDialog::Accepted);
  // The nameless key is still stored, with no modifier bits: 0x00BA.
  EXPECT_EQ(FDialog->ShortCut(), 0x00BA);
}

TEST_F(HotKeyDialog, ModifierKeysAloneAndKeysWithoutACodeChangeNothing) {
  // Modifier keys pressed alone, and VolumeUp, which has no code, keep the shown text and the
  // value at Alt+X, 0x8058.
  for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta, Qt::Key_Super_L,
                      Qt::Key_Super_R, Qt::Key_VolumeUp}) {
    SCOPED_TRACE(key);
    // With no text given: QTest knows no character for some of these keys.
    QTest::sendKeyEvent(QTest::Click, Focused(), key, QString(), Qt::NoModifier);
    EXPECT_EQ(Combination()->text(), "Alt+X");
    EXPECT_EQ(FDialog->ShortCut(), 0x8058);
  }
}

TEST_F(HotKeyDialog, BareDialogKeysWorkTheDialogAndAreNeverTaken) {
  Press(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  Button("btnOK")->setFocus();
  // A bare Tab moves the focus from OK to Cancel and is not recorded as a hotkey.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Focused(), Button("btnCancel"));
  Press(Qt::Key_Backtab, Qt::ShiftModifier);  // with Shift it is a combination
  EXPECT_EQ(Combination()->text(), "Shift+Tab");
  EXPECT_EQ(Focused(), Button("btnOK"));
  Press(Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
  Press(Qt::Key_Tab);
  // A bare Tab leaves the recorded combination unchanged.
  EXPECT_EQ(Combination()->text(), "Ctrl+Alt+P");

  // Enter, keypad Enter and Space press the focused button; Esc cancels.
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char *Focus;
    QDialog::DialogCode Result;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, "btnOK", QDialog::Accepted},
      {Qt::Key_Enter, Qt::KeypadModifier, "btnOK", QDialog::Accepted},
      {Qt::Key_Space, Qt::NoModifier, "btnOK", QDialog::Accepted},
      {Qt::Key_Return, Qt::NoModifier, "btnCancel", QDialog::Rejected},
      {Qt::Key_Escape, Qt::NoModifier, "btnOK", QDialog::Rejected},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Key << " on " << c.Focus);
    // Each row reopens the dialog, because the previous row's key closed it.
    Open(0xC050);  // Ctrl+Alt+P
    Button(c.Focus)->setFocus();
    Press(c.Key, c.Modifiers);
    EXPECT_FALSE(FDialog->isVisible());
    EXPECT_EQ(FDialog->result(), c.Result);
    // A bare dialog key never changes the value, whether it accepts or cancels the dialog.
    EXPECT_EQ(FDialog->ShortCut(), 0xC050);
  }
}

TEST_F(HotKeyDialog, DialogKeysWithAModifierAreTaken) {
  const struct {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char *Text;
    TShortCut Value;
  } cases[] = {
      {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter", 0x400D},
      {Qt::Key_Enter, Qt::KeypadModifier | Qt::AltModifier, "Alt+Enter", 0x800D},
      {Qt::Key_Space, Qt::MetaModifier, "Meta+Space", 0x1020},
      {Qt::Key_Escape, Qt::ShiftModifier, "Shift+Esc", 0x201B},
      {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab", 0x4009},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    Open(0x8058);
    // With Cancel focused, a bare key would press it. Adding a modifier makes the key a
    // combination instead, and the dialog stays open.
    Button("btnCancel")->setFocus();
    Press(c.Key, c.Modifiers);
    EXPECT_EQ(Combination()->text(), c.Text);
    EXPECT_EQ(FDialog->ShortCut(), c.Value);
  }
}

TEST_F(HotKeyDialog, ShowsItsTextsInTheCurrentLanguageAndFitsThemInEveryOne) {
  std::vector<std::string> languages;
  LanguageTable().ListLanguages(languages);
  for (const std::string &language : languages) {
    SCOPED_TRACE(language);
    LanguageTable().SetLanguage(language);
    TfmHotKey dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *prompt = dialog.findChild<QLabel *>("lbHotKeys");
    EXPECT_EQ(prompt->text(), Tr("Select a new hotkey combination by pressing the keys."));
    // heightForWidth gives the height the wrapped prompt needs at its current width, so the label
    // must be at least that tall.
    EXPECT_GE(prompt->height(), prompt->heightForWidth(prompt->width()));
    for (const char *name : {"btnOK", "btnCancel"}) {
      auto *button = dialog.findChild<QPushButton *>(name);
      // Each button must be at least as wide as its size hint, so that its text fits in every
      // language.
      EXPECT_GE(button->width(), button->sizeHint().width()) << name;
    }
    if (language == "German") {
      EXPECT_EQ(dialog.windowTitle(), "Tastenkürzel");
      EXPECT_EQ(dialog.findChild<QPushButton *>("btnCancel")->text(), "Abbrechen");
    }
  }
  // Leaves the language table in English for whatever runs after this test.
  LanguageTable().SetLanguage("English");
}

}  // namespace
}  // namespace huevane
