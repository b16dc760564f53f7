// The window's captions and hints in the current language, and the language choice.
#include "gui/guimain.h"
#include "gui/guiselectlanguage.h"
#include "lang/guilang.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

using namespace huevane;

void TfmColorPicker::ApplyTexts() {
  mmiHelp->setTitle(Tr("Help"));
  acHelp->setText(Tr("Online Help"));
  acAbout->setText(Tr("About"));
  mmiColorList->setTitle(Tr("Colour List"));
  acOpen->setText(Tr("Open"));
  acSave->setText(Tr("Save As..."));
  acClear->setText(Tr("Clear All"));
  mmiTools->setTitle(Tr("Tools"));
  mmiColorWheels->setTitle(Tr("Colour Wheels"));
  mmiNumberOfColours->setTitle(Tr("Number of Colours"));
  acText->setText(Tr("Text"));
  mmiOptions->setTitle(Tr("Options"));
  mmiZoom->setTitle(Tr("Zoom"));
  acZoomDisable->setText(Tr("Disable"));
  mmiColorPickingArea->setTitle(Tr("Colour Sample Area"));
  acColorPickingArea1Px->setText(Tr("1 Pixel (Precise)"));
  acColorPickingArea3Px->setText(Tr("3 by 3 Average"));
  acColorPickingArea5Px->setText(Tr("5 by 5 Average"));
  acHotkeys->setText(Tr("Hotkeys"));
  acStayOnTop->setText(Tr("Stay on Top"));
  acShowHash->setText(Tr("Show # in HTML code"));
  bbCopy->setText(Tr("Copy Value"));
  acCopy->setText(Tr("Copy to Clipboard"));
  acDelete->setText(Tr("Delete Colour"));
  acComment->setText(Tr("Comment Colour"));
  bbCopy->setToolTip(Tr("Copy current colour value to clipboard"));
  bbExpand->setToolTip(Tr("Colour editor and Harmonious colour finder"));
  ShowHotKeyHint();
}

void TfmColorPicker::acLanguageExecute() { SelectLanguage(); }

void TfmColorPicker::SelectLanguage() {
  if (SelectLanguageDialog(this)) ApplyTexts();
}
