// The window's captions and hints in the current language, and the language choice.
#include "gui/guimain.h"
#include "gui/guiselectlanguage.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"
#include "lang/mnemonics.h"
#include "platform/displayflush.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

using namespace huevane;

namespace {

// Each item of `menu` gets a mnemonic of its own within it.
void AssignMnemonics(QWidget *menu) {
  QList<QAction *> items;
  QList<TMenuCaption> captions;
  for (QAction *item : menu->actions()) {
    if (item->isSeparator()) continue;
    const QString text = WithoutMnemonic(item->text());
    const QString english = item->property(kEnglishCaption).toString();
    items << item;
    captions << TMenuCaption{text, english.isEmpty() ? text : english};
  }
  const QStringList marked = WithMnemonics(captions);
  for (qsizetype i = 0; i < items.size(); ++i) items[i]->setText(marked[i]);
}

}  // namespace

void TfmColorPicker::ApplyTexts() {
  for (const TMenuRow &row : MenuRows()) {
    if (*row.Caption != '\0') {
      FMenus[static_cast<std::size_t>(row.Id)]->setTitle(row.AdditionalCaption ? AdditionalText(row.Caption)
                                                                               : Tr(row.Caption));
    }
  }
  const auto rows = CommandRows();
  for (std::size_t i = 0; i < FCommandActions.size(); ++i) {
    if (!rows[i].Translated) continue;
    FCommandActions[i]->setText(rows[i].AdditionalCaption ? AdditionalText(rows[i].Caption) : Tr(rows[i].Caption));
  }
  FCopyButton->setText(Tr("Copy Value"));
  FCopyButton->setToolTip(Tr("Copy current colour value to clipboard"));
  FExpandButton->setToolTip(Tr("Colour editor and Harmonious colour finder"));
  ShowHotKeyHint();
  AssignMnemonics(menuBar());
  for (QMenu *menu : FMenus) {
    if (menu != nullptr) AssignMnemonics(menu);
  }
  AssignMnemonics(FValueCopyAs);
}

void TfmColorPicker::acLanguageExecute() { SelectLanguage(); }

void TfmColorPicker::SelectLanguage() {
  // At the first start the main window has just been shown: the window manager maps it
  // while the dialog is built, not after.
  SendPendingDisplayRequests();
  if (SelectLanguageDialog(this)) ApplyTexts();
}
