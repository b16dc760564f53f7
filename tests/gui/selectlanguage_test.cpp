// The language dialog, offscreen: its layout, the sorted list with the current
// language selected, OK and closing, and Qt's own texts following the language.
#include "gui/guiselectlanguage.h"

#include "gui/qttranslations.h"
#include "lang/guilang.h"
#include "tests/support/xdisplay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace huevane {
namespace {

using test::WaitUntil;

// The dialog's list for the built-in table.
// clang-format off
const std::vector<std::string> kSortedLanguages = {
    "Afrikaans", "Arabic", "Bulgarian", "Catalan", "Chinese (Simplified)", "Chinese (Traditional)",
    "Croatian", "Czech", "Danish", "Dutch", "English", "Finnish", "French", "German", "Greek",
    "Hungarian", "Italian", "Japanese", "Korean", "Norwegian", "Polish", "Portuguese", "Romanian",
    "Russian", "Serbian (Cyrillic)", "Slovak", "Slovenian", "Spanish", "Swedish", "Thai", "Turkish"};
// clang-format on

std::vector<std::string> Items(const QComboBox &combo) {
  // Collects the combo's texts in row order as std::string, so a whole list compares with
  // EXPECT_EQ and prints readably when it fails.
  std::vector<std::string> items;
  for (int i = 0; i < combo.count(); ++i) items.push_back(combo.itemText(i).toStdString());
  return items;
}

// A throwaway button box takes its Cancel text from whatever Qt translators are installed at that
// moment; the '&' mnemonic marker is removed so the result compares with plain words such as
// "Cancel" or "Abbrechen".
QString CancelButtonText() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

// True when qtbase_<locale>.qm is in Qt's installed translations folder; the checks of Qt's own
// texts run only then, so the tests still pass where no translations are installed.
bool HasQtTranslation(const char *locale) {
  return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                           QLatin1String(locale) + QStringLiteral(".qm"));
}

struct TSelectLanguage : ::testing::Test {
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // Both the program's language table and Qt's translators go back to English before and after
  // every test, so a language chosen in one test never reaches the next.
  static void Reset() {
    LanguageTable().SetLanguage("English");
    ApplyQtTranslations("English");
  }

  // Runs SelectLanguageDialog over a shown owner; `act` gets the dialog once it is
  // up and must end it. The owner's and the dialog's centres are kept.
  bool RunDialog(const std::function<void(TfmSelectLanguage &)> &act) {
    // The owner is shown and waited for first, so its frame geometry is real when the dialog
    // centres on it and OwnerCentre is read.
    QWidget owner;
    owner.setGeometry(200, 150, 400, 300);
    owner.show();
    EXPECT_TRUE(WaitUntil([&] { return owner.isVisible(); }));
    OwnerCentre = owner.frameGeometry().center();
    bool acted = false;
    // SelectLanguageDialog blocks in its own modal loop, so a 5 ms timer firing inside that loop
    // finds the dialog as the active modal widget; `acted` makes `act` run once only, and later
    // ticks while the dialog closes do nothing.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto *dialog = qobject_cast<TfmSelectLanguage *>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible() || acted) return;
      acted = true;
      // The list, the selection and the centre are recorded before `act` runs, so they show the
      // dialog as it opened rather than as `act` left it.
      Seen = Items(*dialog->cmbLanguage);
      SeenSelection = dialog->SelectedLanguage().toStdString();
      DialogCentre = dialog->frameGeometry().center();
      act(*dialog);
    });
    poll.start();
    const bool changed = SelectLanguageDialog(&owner);
    // Reached once the modal loop returns; the poll timer stops when it goes out of scope at the
    // end of this function.
    EXPECT_TRUE(acted) << "the dialog never showed";
    return changed;
  }

  // Filled by the poll in RunDialog and read by the tests after it returns.
  std::vector<std::string> Seen;
  std::string SeenSelection;
  QPoint OwnerCentre;
  QPoint DialogCentre;
};

TEST_F(TSelectLanguage, LaysOutTheDesignedDialog) {
  TfmSelectLanguage dialog;
  EXPECT_EQ(dialog.windowTitle(), "Language");
  EXPECT_EQ(dialog.size(), QSize(331, 70));
  // Equal minimum and maximum sizes mean the dialog cannot be resized.
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a fixed border";
  ASSERT_NE(dialog.findChild<QComboBox *>("cmbLanguage"), nullptr);
  ASSERT_NE(dialog.findChild<QPushButton *>("btnOK"), nullptr);
  EXPECT_EQ(dialog.cmbLanguage->pos(), QPoint(24, 24));
  EXPECT_EQ(dialog.cmbLanguage->width(), 193);
  EXPECT_FALSE(dialog.cmbLanguage->isEditable());
  EXPECT_EQ(dialog.cmbLanguage->maxVisibleItems(), 20);
  EXPECT_EQ(dialog.btnOK->geometry(), QRect(235, 22, 75, 25));
  EXPECT_EQ(dialog.btnOK->text(), "OK");
  EXPECT_TRUE(dialog.btnOK->isDefault());
  dialog.SetLanguages(kSortedLanguages, "English");
  dialog.show();
  ASSERT_TRUE(WaitUntil([&] { return dialog.isVisible(); }));
  const QImage painted = dialog.grab().toImage();
  EXPECT_EQ(painted.size(), QSize(331, 70));
  // The button's face is painted where it is designed, unlike the bare corner.
  const QRgb corner = painted.pixel(2, 2);
  bool buttonPainted = false;
  for (int x = 236; x < 309 && !buttonPainted; ++x) buttonPainted = painted.pixel(x, 23) != corner;
  EXPECT_TRUE(buttonPainted);

  // The dropped list shows 20 of the 31 rows and scrolls to the rest.
  dialog.cmbLanguage->showPopup();
  QAbstractItemView *view = dialog.cmbLanguage->view();
  ASSERT_TRUE(WaitUntil([&] { return view->isVisible(); }));
  // Measured in rows of the first item: the viewport is at least 20 rows tall, with one pixel of
  // tolerance, and shorter than 21 rows, so 20 of the 31 names show and the scroll bar reaches the
  // rest.
  const int row = view->sizeHintForRow(0);
  EXPECT_GE(view->viewport()->height(), 20 * row - 1);
  EXPECT_LT(view->viewport()->height(), 21 * row);
  EXPECT_TRUE(view->verticalScrollBar()->isVisible());
  dialog.cmbLanguage->hidePopup();
}

TEST_F(TSelectLanguage, ListsTheTableSortedWithTheCurrentLanguageSelected) {
  TfmSelectLanguage dialog;
  // The list sorts without regard to case (Alpha, beta, Beta2, gamma), and the current "BETA"
  // selects "beta", which SelectedLanguage returns in the list's own spelling; an empty current
  // language leaves index -1 and an empty selection.
  dialog.SetLanguages({"beta", "Alpha", "gamma", "Beta2"}, "BETA");
  EXPECT_EQ(Items(*dialog.cmbLanguage), (std::vector<std::string>{"Alpha", "beta", "Beta2", "gamma"}));
  EXPECT_EQ(dialog.SelectedLanguage(), "beta");
  dialog.SetLanguages({"Alpha", "beta"}, "");
  EXPECT_EQ(dialog.cmbLanguage->currentIndex(), -1);
  EXPECT_EQ(dialog.SelectedLanguage(), "");

  // With the table set to "german", the dialog selects the table's "German"; rejecting returns
  // false, and the two centres must lie within 2 pixels of each other.
  LanguageTable().SetLanguage("german");  // as a settings file may spell it
  EXPECT_FALSE(RunDialog([](TfmSelectLanguage &d) { d.reject(); }));
  EXPECT_EQ(Seen, kSortedLanguages);
  EXPECT_EQ(SeenSelection, "German");
  EXPECT_LE((DialogCentre - OwnerCentre).manhattanLength(), 2) << "centred on its owner";
}

TEST_F(TSelectLanguage, OkMakesTheChosenLanguageCurrent) {
  LanguageTable().SetLanguage("German");
  // setCurrentText chooses the row by its text, then OK is clicked; the dialog returns true and
  // the new language drives both the program's texts and, when installed, Qt's.
  const bool changed = RunDialog([](TfmSelectLanguage &d) {
    d.cmbLanguage->setCurrentText("French");
    d.btnOK->click();
  });
  EXPECT_TRUE(changed);
  EXPECT_EQ(LanguageTable().CurrentLanguage(), "French");
  EXPECT_EQ(Tr("Open"), "Ouvrir");
  if (HasQtTranslation("fr")) {
    EXPECT_EQ(CancelButtonText(), "Annuler") << "Qt's texts follow";
  }
}

TEST_F(TSelectLanguage, ClosingWithoutOkChangesNothing) {
  // Each case ends the dialog a different way after French has been chosen in the combo, so any
  // change it made would show.
  struct TCase {
    const char *how;
    std::function<void(TfmSelectLanguage &)> close;
  };
  const TCase cases[] = {
      {"window frame", [](TfmSelectLanguage &d) { d.close(); }},
      {"Escape",
       [](TfmSelectLanguage &d) {
         // The Escape press goes straight to the dialog, and QDialog's own key handling rejects
         // it.
         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&d, &escape);
       }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.how);
    // The table is reset to "german" for each case; afterwards it must keep exactly that spelling,
    // and Tr must still give German texts.
    LanguageTable().SetLanguage("german");
    const bool changed = RunDialog([&](TfmSelectLanguage &d) {
      d.cmbLanguage->setCurrentText("French");
      c.close(d);
    });
    EXPECT_FALSE(changed);
    EXPECT_EQ(LanguageTable().CurrentLanguage(), "german");
    EXPECT_EQ(Tr("Open"), "Öffnen");
  }
}

// Every table language except English needs a Qt locale, and English maps to none; the lookup
// ignores case ("german" gives "de"), and an unknown name such as "Klingon" gives an empty locale.
TEST(QtTranslations, EveryLanguageOfTheTableHasALocale) {
  std::vector<std::string> names;
  LanguageTable().ListLanguages(names);
  ASSERT_FALSE(names.empty());
  for (const std::string &name : names) {
    if (name != "English") {
      EXPECT_NE(QtLocaleForLanguage(name), "") << name;
    }
  }
  EXPECT_EQ(QtLocaleForLanguage("English"), "");
  EXPECT_EQ(QtLocaleForLanguage("german"), "de");
  EXPECT_EQ(QtLocaleForLanguage("Chinese (Traditional)"), "zh_TW");
  EXPECT_EQ(QtLocaleForLanguage("Chinese (Simplified)"), "zh_CN");
  EXPECT_EQ(QtLocaleForLanguage("Portuguese"), "pt_BR");
  EXPECT_EQ(QtLocaleForLanguage("Klingon"), "");
}

TEST(QtTranslations, StandardButtonsFollowTheLanguageAndLayoutStaysLeftToRight) {
  // Thai has no Qt translation, so Cancel stays English without any error; with Arabic both the
  // application's and a new widget's layout direction stay left to right.
  ApplyQtTranslations("Thai");  // no Qt translation for it: English, silently
  EXPECT_EQ(CancelButtonText(), "Cancel");

  ApplyQtTranslations("Arabic");
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << "the designed layout, even in Arabic";
  QWidget widget;
  EXPECT_EQ(widget.layoutDirection(), Qt::LeftToRight);

  // Without the German file, English is restored before skipping, so the tests that follow still
  // start in English.
  if (!HasQtTranslation("de")) {
    ApplyQtTranslations("English");
    GTEST_SKIP() << "qtbase_de.qm is not installed (package qt6-translations-l10n)";
  }
  ApplyQtTranslations("German");
  EXPECT_EQ(CancelButtonText(), "Abbrechen");
  // Going back to English must remove the German translator; otherwise German would still answer
  // first and Cancel would read "Abbrechen".
  ApplyQtTranslations("English");  // the German one is removed, not stacked
  EXPECT_EQ(CancelButtonText(), "Cancel");
}

}  // namespace
}  // namespace huevane
