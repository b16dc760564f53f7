/*
 * Builds the colour editor's controls on the client at fixed positions and keeps FColor, the
 * swatch, the three sliders and the strips in step. SetColor pushes a colour out into the sliders.
 * Any slider move, by the user or by UpdateSliders, runs SliderMoved, which rewrites the labels
 * and mixes FColor back from all three positions in the current mode. A mode click or
 * SetMixingMode derives the slider maxima and positions from FColor again; with no mode checked
 * the sliders stay and FColor is kept.
 */
#include "gui/coloreditor.h"

#include "gui/colorstrips.h"
#include "gui/controlplace.h"
#include "gui/guarded.h"
#include "gui/paintbox.h"
#include "model/sliders.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>

using namespace huevane;

namespace {

// A 0 to 255 horizontal bar at x 138, 245 wide and 11 high; only y differs between the three.
QScrollBar *Slider(QWidget *parent, const char *name, int y) {
  auto *bar = Place(new QScrollBar(Qt::Horizontal, parent), name, 138, y, 245, 11);
  bar->setRange(0, 255);
  // The thumb is as small as page size 0 makes it; a click on the track steps by one
  // as Windows' default large change does (Qt's page step 0 would not move at all).
  bar->setPageStep(1);
  bar->setSingleStep(1);
  bar->setValue(0);
  return bar;
}

}  // namespace

TColorEditor::TColorEditor(QWidget *client, QObject *owner) : QObject(owner), FClient(client) {
  setObjectName(QStringLiteral("ColorEditor"));
  FSwatch = Place(new TPaintBox(client), "pbPickedColor", 8, 158, 75, 54);
  FSwatch->SetPaintHandler([this](QPainter &c) { PaintSwatch(c); });

  auto *modeBox = Place(new QGroupBox(client), "rgMixingMode", 138, 158, 245, 37);
  FModes = new QButtonGroup(modeBox);
  FModes->setObjectName(QStringLiteral("rgMixingButtons"));
  const char *modes[] = {"RGB", "HSV", "HSL"};
  // The box's width less 16, split in three: 229 / 3 = 76 pixels per button, the first at x 8.
  const int column = (245 - 16) / 3;
  for (int i = 0; i < 3; ++i) {
    auto *button = new QRadioButton(QLatin1String(modes[i]), modeBox);
    button->setObjectName(QStringLiteral("rgMixingMode%1").arg(QLatin1String(modes[i])));
    button->setGeometry(8 + i * column, 10, column, 20);
    FModes->addButton(button, i);
  }
  // The clicked id is ignored; UpdateSliders asks the group for the checked mode again.
  connect(FModes, &QButtonGroup::idClicked, this,
          [this](int) { Guarded(FClient->window(), [this] { UpdateSliders(); }); });

  FLabels[0] = AutoLabel(client, "lbRValue", 94, 203, QStringLiteral("R: %u"));
  FLabels[1] = AutoLabel(client, "lbGValue", 94, 224, QStringLiteral("G: %u"));
  FLabels[2] = AutoLabel(client, "lbBValue", 94, 245, QStringLiteral("B: %u"));
  FSliders[0] = Slider(client, "sbRValue", 204);
  FSliders[1] = Slider(client, "sbGValue", 225);
  FSliders[2] = Slider(client, "sbBValue", 246);
  for (QScrollBar *bar : FSliders) {
    // Runs at once, inside the call that moved the slider.
    connect(
        bar, &QScrollBar::valueChanged, this, [this] { SliderMoved(); }, Qt::DirectConnection);
  }

  FStrips = new TColorStrips(client, this);
}

// FColor is set before UpdateSliders because each setValue runs SliderMoved, which mixes FColor
// anew from the positions. ShowHarmonious therefore runs last, on the colour as mixed after that.
void TColorEditor::SetColor(TColor color) {
  FColor = color;
  FSwatch->update();
  FStrips->ShiftGradient(FColor);
  UpdateSliders();
  FStrips->ShowHarmonious(FColor);
}

int TColorEditor::MixingMode() const { return FModes->checkedId(); }

// Any value outside 0 to 2 unchecks all three buttons.
void TColorEditor::SetMixingMode(int mode) {
  if (mode < 0 || mode > 2) {
    // No button at all: the group must let go of its checked one first.
    FModes->setExclusive(false);
    for (QAbstractButton *button : FModes->buttons()) button->setChecked(false);
    FModes->setExclusive(true);
  } else {
    FModes->button(mode)->setChecked(true);
  }
  // Chosen by the program, it acts as a click does.
  UpdateSliders();
}

TColor TColorEditor::GradientFrom() const { return FStrips->GradientFrom(); }

TColor TColorEditor::GradientTo() const { return FStrips->GradientTo(); }

void TColorEditor::SetStripHandlers(TColorStrips::THandlers handlers) { FStrips->SetHandlers(std::move(handlers)); }

int TColorEditor::Bottom() const { return FStrips->Bottom(); }

void TColorEditor::UpdateSliders() {
  const int mode = MixingMode();
  // checkedId gives -1 when no button is checked.
  if (mode < 0) return;
  const auto mixing = static_cast<TMixingMode>(mode);
  const TSliderTriple maxima = SliderMaxima(mixing);
  const TSliderTriple positions = SliderPositions(mixing, FColor);
  // Each actual move mixes at once (SliderMoved), so the order matters.
  for (int i = 0; i < 3; ++i) FSliders[i]->setMaximum(maxima[i]);
  for (int i = 0; i < 3; ++i) FSliders[i]->setValue(positions[i]);
}

void TColorEditor::SliderMoved() {
  const int mode = MixingMode();
  if (mode >= 0) {
    static constexpr const char *kLetters[3][3] = {{"R", "G", "B"}, {"H", "S", "V"}, {"H", "S", "L"}};
    const int positions[3] = {FSliders[0]->value(), FSliders[1]->value(), FSliders[2]->value()};
    for (int i = 0; i < 3; ++i) {
      FLabels[i]->setText(QStringLiteral("%1: %2").arg(QLatin1String(kLetters[mode][i])).arg(positions[i]));
      FLabels[i]->adjustSize();
    }
    // Without a mode the labels and FColor stay as they are; only the swatch and the harmonious
    // colours are redrawn.
    FColor = MixSliderColor(static_cast<TMixingMode>(mode), positions[0], positions[1], positions[2]);
  }
  FSwatch->update();
  FStrips->ShowHarmonious(FColor);
}

void TColorEditor::PaintSwatch(QPainter &canvas) {
  // Painted on each update, so the swatch shows FColor as it is at paint time.
  DrawFrameRect(canvas, ToTRect(FSwatch->rect()), Qt::black, ToQColor(FColor));
}
