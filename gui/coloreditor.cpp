// The colour editor: the current colour and everything that follows it, the three
// mixing sliders, the notation of colour texts and typed values.
#include "gui/colorlistview.h"
#include "gui/guimain.h"
#include "model/notations.h"
#include "model/sliders.h"

#include <QAction>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>

using namespace huevane;

namespace {

// RGB [0,1] follows the user's number format, as the command-line tool does.
const std::string &UserDecimalSeparator() {
  static const std::string separator = QLocale::system().decimalPoint().toStdString();
  return separator;
}

}  // namespace

QString TfmColorPicker::FormatColor(TColor color) const {
  return QString::fromStdString(
      FormatColorText(color, cmbDisplayType->currentIndex(), acShowHash->isChecked(), UserDecimalSeparator()));
}

void TfmColorPicker::ShowCurrentColorText() {
  lbDraw->Relabel();
  edCurrentColor->setText(FormatColor(FCurrentColor));
  if (isVisible()) edCurrentColor->setFocus();
}

void TfmColorPicker::ParseTypedColor() {
  // An unreadable text changes nothing and stays as typed.
  if (const auto color = huevane::ParseTypedColor(edCurrentColor->text().toStdString())) {
    SetCurrentColor(*color, true);
  }
}

void TfmColorPicker::SetCurrentColor(TColor color, bool addToList) {
  FCurrentColor = color;
  edCurrentColor->setText(FormatColor(FCurrentColor));
  if (addToList) AddCurrentColorToHistory();
  pbPickedColor->update();
  ShiftGradient();
  UpdateSliders();
  pbHarmonicColors->update();
}

void TfmColorPicker::ShiftGradient() {
  FGradientTo = FGradientFrom;
  FGradientFrom = FCurrentColor;
  pbGradient->update();
}

int TfmColorPicker::MixingMode() const { return rgMixingButtons->checkedId(); }

void TfmColorPicker::SetMixingMode(int mode) {
  if (mode < 0 || mode > 2) {
    // No button at all: the group must let go of its checked one first.
    rgMixingButtons->setExclusive(false);
    for (QAbstractButton *button : rgMixingButtons->buttons()) button->setChecked(false);
    rgMixingButtons->setExclusive(true);
  } else {
    rgMixingButtons->button(mode)->setChecked(true);
  }
  // Chosen by the program, it acts as a click does.
  rgMixingModeClick();
}

void TfmColorPicker::rgMixingModeClick() { UpdateSliders(); }

void TfmColorPicker::UpdateSliders() {
  const int mode = MixingMode();
  if (mode < 0) return;
  const auto mixing = static_cast<TMixingMode>(mode);
  const TSliderTriple maxima = SliderMaxima(mixing);
  const TSliderTriple positions = SliderPositions(mixing, FCurrentColor);
  // Each actual move mixes at once (MixingSliderChange), so the order matters.
  sbRValue->setMaximum(maxima[0]);
  sbGValue->setMaximum(maxima[1]);
  sbBValue->setMaximum(maxima[2]);
  sbRValue->setValue(positions[0]);
  sbGValue->setValue(positions[1]);
  sbBValue->setValue(positions[2]);
}

void TfmColorPicker::MixingSliderChange() {
  const int mode = MixingMode();
  if (mode >= 0) {
    static constexpr const char *kLetters[3][3] = {{"R", "G", "B"}, {"H", "S", "V"}, {"H", "S", "L"}};
    const int p1 = sbRValue->value();
    const int p2 = sbGValue->value();
    const int p3 = sbBValue->value();
    QLabel *labels[3] = {lbRValue, lbGValue, lbBValue};
    const int positions[3] = {p1, p2, p3};
    for (int i = 0; i < 3; ++i) {
      labels[i]->setText(QStringLiteral("%1: %2").arg(QLatin1String(kLetters[mode][i])).arg(positions[i]));
      labels[i]->adjustSize();
    }
    FCurrentColor = MixSliderColor(static_cast<TMixingMode>(mode), p1, p2, p3);
  }
  pbPickedColor->update();
  pbHarmonicColors->update();
}

void TfmColorPicker::pbPickedColorPaint(QPainter &canvas) {
  DrawFrameRect(canvas, ToTRect(pbPickedColor->rect()), Qt::black, ToQColor(FCurrentColor));
}
