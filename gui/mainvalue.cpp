// The current colour and its text: the value box in the chosen notation, typed
// values, and what the window shows of its parts.
#include "gui/coloreditor.h"
#include "gui/colorlistview.h"
#include "gui/guimain.h"
#include "gui/livedisplay.h"
#include "model/notations.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>

using namespace huevane;

namespace {

// RGB [0,1] follows the user's number format, as the command-line tool does.
const std::string &UserDecimalSeparator() {
  static const std::string separator = QLocale::system().decimalPoint().toStdString();
  return separator;
}

}  // namespace

QPoint TfmColorPicker::CursorPos() const { return FLiveDisplay->CursorPos(); }

TColor TfmColorPicker::CursorColor() const { return FLiveDisplay->CursorColor(); }

TColor TfmColorPicker::CurrentColor() const { return FEditor->Color(); }

TColor TfmColorPicker::GradientFrom() const { return FEditor->GradientFrom(); }

TColor TfmColorPicker::GradientTo() const { return FEditor->GradientTo(); }

QString TfmColorPicker::FormatColor(TColor color) const { return FormatColor(color, FNotationBox->currentIndex()); }

QString TfmColorPicker::FormatColor(TColor color, int notation) const {
  return QString::fromStdString(
      FormatColorText(color, notation, Command("acShowHash")->isChecked(), UserDecimalSeparator()));
}

void TfmColorPicker::ShowCurrentColorText() {
  FListView->Relabel();
  FValueBox->setText(FormatColor(CurrentColor()));
  if (isVisible()) FValueBox->setFocus();
}

void TfmColorPicker::ParseTypedColor() {
  // An unreadable text changes nothing and stays as typed.
  if (const auto color = huevane::ParseTypedColor(FValueBox->text().toStdString())) {
    SetCurrentColor(*color, true);
  }
}

void TfmColorPicker::TakeColor(TColor color) { SetCurrentColor(color, true); }

void TfmColorPicker::acAddToListExecute() {
  // Exactly what the swatch shows: the sliders stay where they are, so nothing is mixed again.
  const TColor color = CurrentColor();
  if (color == clNoColor) return;
  FValueBox->setText(FormatColor(color));
  AddToList(color);
}

void TfmColorPicker::SetCurrentColor(TColor color, bool addToList) {
  FValueBox->setText(FormatColor(color));
  if (addToList) AddToList(color);
  FEditor->SetColor(color);
}
