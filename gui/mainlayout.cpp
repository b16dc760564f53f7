// The main window's controls at their designed places (pixels at 96 DPI, client
// coordinates below the menu bar).
#include "gui/colorlistview.h"
#include "gui/guimain.h"
#include "gui/typedlimit.h"
#include "model/notations.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

using namespace huevane;

namespace {

template <typename T>
T *Place(T *control, const char *name, int x, int y, int w, int h) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(x, y, w, h);
  return control;
}

// A label sized to its text, as the design's auto-sized labels are.
QLabel *AutoLabel(QWidget *parent, const char *name, int x, int y, const QString &caption) {
  auto *label = new QLabel(caption, parent);
  label->setObjectName(QLatin1String(name));
  label->move(x, y);
  label->adjustSize();
  return label;
}

QScrollBar *Slider(QWidget *parent, const char *name, int y) {
  auto *bar = Place(new QScrollBar(Qt::Horizontal, parent), name, 138, y, 245, 11);
  bar->setRange(0, 255);
  bar->setPageStep(0);
  bar->setSingleStep(1);
  bar->setValue(0);
  return bar;
}

}  // namespace

void TfmColorPicker::CreateControls() {
  Client = new QWidget(this);
  Client->setObjectName(QStringLiteral("Client"));
  setCentralWidget(Client);
  Client->setFixedSize(392, 361);

  pbColor = Place(new TPaintBox(Client), "pbColor", 8, 6, 75, 54);
  pbColor->SetPaintHandler([this](QPainter &c) { pbColorPaint(c); });
  pbZoom = Place(new TPaintBox(Client), "pbZoom", 94, 6, 101, 101);
  pbZoom->SetPaintHandler([this](QPainter &c) { pbZoomPaint(c); });

  lbDraw = Place(new TColorListView(FHistory, *FComments, Client), "lbDraw", 206, 6, 177, 101);
  lbDraw->SetFormatter([this](TColor color) { return FormatColor(color); });

  lbPosition = AutoLabel(Client, "lbPosition", 8, 67, QStringLiteral("Position"));
  lbColor = AutoLabel(Client, "lbColor", 8, 85, QStringLiteral("Color"));

  cmbDisplayType = Place(new QComboBox(Client), "cmbDisplayType", 8, 117, 74, 21);
  for (const std::string_view name : kNotationNames) {
    cmbDisplayType->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  cmbDisplayType->setMaxVisibleItems(10);
  cmbDisplayType->setCurrentIndex(0);

  edCurrentColor = Place(new QLineEdit(Client), "edCurrentColor", 94, 117, 101, 21);
  // The limit holds for typing only; texts the program sets are shown whole.
  edCurrentColor->setValidator(new TTypedLengthLimit(30, edCurrentColor));

  bbCopy = Place(new QPushButton(QStringLiteral("Copy Value"), Client), "bbCopy", 206, 116, 130, 23);
  bbExpand = Place(new QPushButton(Client), "bbExpand", 348, 116, 35, 23);
  bbExpand->setIconSize(QSize(12, 12));

  blSplitter = Place(new TPaintBox(Client), "blSplitter", 9, 149, 374, 3);
  blSplitter->SetPaintHandler([this](QPainter &c) {
    // A lowered line along the top: shadow above, highlight below.
    const int w = blSplitter->width();
    DrawLineExclusive(c, {0, 0}, {w, 0}, palette().color(QPalette::Dark));
    DrawLineExclusive(c, {0, 1}, {w, 1}, palette().color(QPalette::Light));
  });

  pbPickedColor = Place(new TPaintBox(Client), "pbPickedColor", 8, 158, 75, 54);
  pbPickedColor->SetPaintHandler([this](QPainter &c) { pbPickedColorPaint(c); });

  rgMixingMode = Place(new QGroupBox(Client), "rgMixingMode", 138, 158, 245, 37);
  rgMixingButtons = new QButtonGroup(rgMixingMode);
  const char *modes[] = {"RGB", "HSV", "HSL"};
  const int column = (245 - 16) / 3;
  for (int i = 0; i < 3; ++i) {
    auto *button = new QRadioButton(QLatin1String(modes[i]), rgMixingMode);
    button->setObjectName(QStringLiteral("rgMixingMode%1").arg(QLatin1String(modes[i])));
    button->setGeometry(8 + i * column, 10, column, 20);
    rgMixingButtons->addButton(button, i);
  }
  connect(rgMixingButtons, &QButtonGroup::idClicked, this, [this](int) { Guarded([this] { rgMixingModeClick(); }); });

  lbRValue = AutoLabel(Client, "lbRValue", 94, 203, QStringLiteral("R: %u"));
  lbGValue = AutoLabel(Client, "lbGValue", 94, 224, QStringLiteral("G: %u"));
  lbBValue = AutoLabel(Client, "lbBValue", 94, 245, QStringLiteral("B: %u"));
  sbRValue = Slider(Client, "sbRValue", 204);
  sbGValue = Slider(Client, "sbGValue", 225);
  sbBValue = Slider(Client, "sbBValue", 246);
  for (QScrollBar *bar : {sbRValue, sbGValue, sbBValue}) {
    // Runs at once, inside the call that moved the slider.
    connect(bar, &QScrollBar::valueChanged, this, [this] { MixingSliderChange(); }, Qt::DirectConnection);
  }

  pbHarmonicColors = Place(new TPaintBox(Client), "pbHarmonicColors", 8, 272, 375, 33);
  pbHarmonicColors->SetPaintHandler([this](QPainter &c) { pbHarmonicColorsPaint(c); });
  pbGradient = Place(new TPaintBox(Client), "pbGradient", 8, 318, 375, 36);
  pbGradient->SetPaintHandler([this](QPainter &c) { pbGradientPaint(c); });

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(100);
  connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });

  connect(cmbDisplayType, &QComboBox::activated, this, [this] { Guarded([this] { ShowCurrentColorText(); }); });
  connect(bbCopy, &QPushButton::clicked, this, [this] { Guarded([this] { bbCopyClick(); }); });
  connect(bbExpand, &QPushButton::clicked, this, [this] { Guarded([this] { bbExpandClick(); }); });
}
