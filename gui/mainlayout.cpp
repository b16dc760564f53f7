// The main window's controls at their designed places (pixels at 96 DPI, client
// coordinates below the menu bar); the live display and the editor place their own.
#include "gui/coloreditor.h"
#include "gui/colorlistview.h"
#include "gui/controlplace.h"
#include "gui/guimain.h"
#include "gui/livedisplay.h"
#include "gui/paintbox.h"
#include "gui/typedlimit.h"
#include "model/notations.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace huevane;

void TfmColorPicker::CreateControls() {
  FClient = new QWidget(this);
  FClient->setObjectName(QStringLiteral("Client"));
  setCentralWidget(FClient);
  FClient->setFixedSize(392, 361);

  TLiveDisplay::TSources sources;
  sources.Sampler = [this] { return FSampler.get(); };
  sources.ZoomFactor = [this] { return Choice(TChoice::Zoom); };
  sources.SampleArea = [this] { return Choice(TChoice::SampleArea); };
  sources.Format = [this](TColor color) { return FormatColor(color); };
  FLiveDisplay = new TLiveDisplay(FClient, std::move(sources), this);

  FListView = Place(new TColorListView(FColorList, *FComments, FClient), "lbDraw", 206, 6, 177, 101);
  FListView->SetFormatter([this](TColor color) { return FormatColor(color); });

  FNotationBox = Place(new QComboBox(FClient), "cmbDisplayType", 8, 117, 74, 21);
  for (const std::string_view name : kNotationNames) {
    FNotationBox->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  FNotationBox->setMaxVisibleItems(10);
  FNotationBox->setCurrentIndex(0);

  FValueBox = Place(new QLineEdit(FClient), "edCurrentColor", 94, 117, 101, 21);
  // The limit holds for typing only; texts the program sets are shown whole.
  FValueBox->setValidator(new TTypedLengthLimit(30, FValueBox));

  // Its caption comes with the others (ApplyTexts).
  FCopyButton = Place(new QPushButton(FClient), "bbCopy", 206, 116, 130, 23);
  // Taking the focus on a click would drop the value box's selection, which it copies.
  FCopyButton->setFocusPolicy(Qt::TabFocus);
  FExpandButton = Place(new QPushButton(FClient), "bbExpand", 348, 116, 35, 23);
  FExpandButton->setIconSize(QSize(12, 12));

  auto *splitter = Place(new TPaintBox(FClient), "blSplitter", 9, 149, 374, 3);
  splitter->SetPaintHandler([this, splitter](QPainter &c) {
    // A lowered line along the top: shadow above, highlight below.
    const int w = splitter->width();
    DrawLineExclusive(c, {0, 0}, {w, 0}, palette().color(QPalette::Dark));
    DrawLineExclusive(c, {0, 1}, {w, 1}, palette().color(QPalette::Light));
  });
  FSplitter = splitter;

  FEditor = new TColorEditor(FClient, this);
  FEditor->SetStripHandlers(
      {[this](TColor color) { TakeColor(color); }, [this](TColor color) { return FormatColor(color); }});

  connect(FNotationBox, &QComboBox::activated, this, [this] { Guarded([this] { ShowCurrentColorText(); }); });
  connect(FCopyButton, &QPushButton::clicked, this, [this] { Guarded([this] { bbCopyClick(); }); });
  connect(FExpandButton, &QPushButton::clicked, this, [this] { Guarded([this] { bbExpandClick(); }); });
}
