// The window's captions and hints in the current language, and the language choice.
#include "gui/guimain.h"
#include "gui/guiselectlanguage.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace huevane;

void TfmColorPicker::ApplyTexts() {
  for (const TMenuRow &row : MenuRows()) {
    if (*row.Caption != '\0') FMenus[static_cast<std::size_t>(row.Id)]->setTitle(Tr(row.Caption));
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
}

void TfmColorPicker::acLanguageExecute() { SelectLanguage(); }

void TfmColorPicker::SelectLanguage() {
  if (SelectLanguageDialog(this)) ApplyTexts();
}
