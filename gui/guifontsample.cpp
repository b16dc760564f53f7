#include "gui/guifontsample.h"
#include "gui/paintbox.h"

#include "gui/besideowner.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"
#include "model/contrast.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace huevane {

namespace {

// Layout inside the border, as designed at 96 dpi.
constexpr int kBorder = 10;
constexpr int kClientWidth = 360;
constexpr int kClientHeight = 192;
constexpr int kMainPanelHeight = 89;
constexpr int kContrastGap = 6;
constexpr int kDefaultFontSize = 12;
constexpr int kDefaultSizeEntry = 6;

const char *const kFontSizes[] = {"6",  "7",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72", "96"};

const char *const kHeaderText = "Lazy Jumping";
const char *const kBodyText =
    "Quick brown fox jumps over the lazy dog. Every good cow, fox, squirrel, and zebra likes to jump "
    "over happy dogs. Now is the time for all quick brown dogs to jump over the lazy lynx.";

// Every window of this kind that is alive, for CloseAll.
std::vector<TfmFontSample *> &OpenWindows() {
  static std::vector<TfmFontSample *> windows;
  return windows;
}

// The swatch a colour box shows before an entry's name.
QIcon Swatch(TColor color, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(ToQColor(color));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

QComboBox *MakeColorBox(QWidget *parent, const char *name, QRect place) {
  auto *box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(place);
  box->setIconSize(QSize(24, 12));
  return box;
}

QLabel *MakeLabel(QWidget *parent, const char *name) {
  auto *label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  return label;
}

// The labels paint their own background in the colour they are given.
void SetLabelColors(QLabel *label, TColor fore, TColor back) {
  // Explicit roles: the window's button face would otherwise be inherited.
  label->setBackgroundRole(QPalette::Window);
  label->setForegroundRole(QPalette::WindowText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, ToQColor(fore));
  palette.setColor(QPalette::Window, ToQColor(back));
  label->setPalette(palette);
}

QString Verdict(const char *caption, bool aa, bool aaa) {
  const QString pass = AdditionalText("Pass");
  const QString fail = AdditionalText("Fail");
  return CaptionWithColon(AdditionalText(caption)) + QStringLiteral("AA ") + (aa ? pass : fail) +
         QStringLiteral(", AAA ") + (aaa ? pass : fail);
}

}  // namespace

QStringList FontFamilies() {
  // Qt adds " [foundry]" to a family several foundries supply; the family is the choice.
  QStringList families;
  for (QString family : QFontDatabase::families()) {
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    if (bracket > 0 && family.endsWith(QLatin1Char(']'))) family.truncate(bracket);
    if (!families.contains(family)) families << family;
  }
  return families;
}

int DefaultFamilyIndex(const QStringList &families) {
  // The family the system gives for a plain sans-serif request, rather than whatever
  // sorts first (often a symbol or a script font).
  QFont sans(QStringLiteral("sans-serif"));
  sans.setStyleHint(QFont::SansSerif);
  const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  for (const QString &family : {QFontInfo(sans).family(), general}) {
    const qsizetype index = families.indexOf(family);
    if (index >= 0) return static_cast<int>(index);
  }
  return families.isEmpty() ? -1 : 0;
}

TfmFontSample::TfmFontSample(std::vector<TColor> colors, const TComments &comments, TColorTextFormatter formatColor,
                             QWidget *parent)
    // The copy comes first: the colour boxes ask for their entries as they are built.
    : QWidget(parent, Qt::Window),
      FColors(std::move(colors)),
      FComments(comments),
      FColorFormatter(std::move(formatColor)) {
  setObjectName(QStringLiteral("fmFontSample"));
  setAttribute(Qt::WA_DeleteOnClose);
  // An open sample must not keep the program running once the main window has gone.
  setAttribute(Qt::WA_QuitOnClose, false);
  QFont face(QStringLiteral("Tahoma"));
  face.setStyleHint(QFont::SansSerif);
  face.setPixelSize(11);
  setFont(face);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  OpenWindows().push_back(this);

  BuildControls();
  FormCreate();
  setWindowTitle(Tr("Text"));
  lbFore->setText(Tr("Text"));
  lbBack->setText(Tr("Background"));
  lbFore->adjustSize();
  lbBack->adjustSize();

  resize(kClientWidth, kClientHeight + kContrastGap + ContrastHeight(kClientWidth - 2 * kBorder));
  ArrangeControls();
  setMinimumSize(kClientWidth / 2, kMainPanelHeight + 2 * kBorder);
}

TfmFontSample::~TfmFontSample() {
  auto &windows = OpenWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
}

void TfmFontSample::CloseAll() {
  // Each delete takes its window out of the list.
  while (!OpenWindows().empty()) delete OpenWindows().back();
}

void TfmFontSample::BuildControls() {
  pnMain = new QWidget(this);
  pnMain->setObjectName(QStringLiteral("pnMain"));

  cmbFont = new QComboBox(pnMain);
  cmbFont->setObjectName(QStringLiteral("cmbFont"));
  cmbFont->setGeometry(0, 0, 254, 21);
  connect(cmbFont, &QComboBox::currentIndexChanged, this, &TfmFontSample::InputChange);

  cmbFontSize = new QComboBox(pnMain);
  cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
  cmbFontSize->setGeometry(273, 0, 67, 21);
  cmbFontSize->setEditable(true);
  cmbFontSize->setInsertPolicy(QComboBox::NoInsert);
  cmbFontSize->setMaxVisibleItems(20);
  for (const char *size : kFontSizes) cmbFontSize->addItem(QLatin1String(size));
  cmbFontSize->setCurrentIndex(kDefaultSizeEntry);
  // Every keystroke applies, and so does a choice from the list.
  connect(cmbFontSize, &QComboBox::editTextChanged, this, &TfmFontSample::InputChange);

  lbFore = MakeLabel(pnMain, "lbFore");
  lbFore->move(0, 35);
  cmbForeColor = MakeColorBox(pnMain, "cmbForeColor", QRect(0, 52, 160, 24));
  lbBack = MakeLabel(pnMain, "lbBack");
  lbBack->move(180, 35);
  cmbBackColor = MakeColorBox(pnMain, "cmbBackColor", QRect(180, 52, 160, 22));
  ColorBoxColorGetColors(cmbForeColor);
  ColorBoxColorGetColors(cmbBackColor);
  connect(cmbForeColor, &QComboBox::currentIndexChanged, this, &TfmFontSample::InputChange);
  connect(cmbBackColor, &QComboBox::currentIndexChanged, this, &TfmFontSample::InputChange);

  setTabOrder(cmbFont, cmbFontSize);
  setTabOrder(cmbFontSize, cmbForeColor);
  setTabOrder(cmbForeColor, cmbBackColor);

  lbHeader = MakeLabel(this, "lbHeader");
  lbHeader->setWordWrap(true);
  lbHeader->setAutoFillBackground(true);
  lbBody = MakeLabel(this, "lbBody");
  lbBody->setWordWrap(true);
  lbBody->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbBody->setAutoFillBackground(true);

  // The ratio, then one line per text size, so a verdict reads at a glance.
  pnContrast = new QWidget(this);
  pnContrast->setObjectName(QStringLiteral("pnContrast"));
  auto *lines = new QVBoxLayout(pnContrast);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(1);
  lbContrast = MakeLabel(pnContrast, "lbContrast");
  QFont bold = lbContrast->font();
  bold.setBold(true);
  lbContrast->setFont(bold);
  lbContrastNormal = MakeLabel(pnContrast, "lbContrastNormal");
  lbContrastLarge = MakeLabel(pnContrast, "lbContrastLarge");
  for (QLabel *label : {lbContrast, lbContrastNormal, lbContrastLarge}) {
    label->setWordWrap(true);
    // Holds its height while empty, so the sample does not jump when it fills.
    label->setMinimumHeight(label->fontMetrics().height());
    lines->addWidget(label);
  }
}

void TfmFontSample::FormCreate() {
  const QStringList families = FontFamilies();
  cmbFont->addItems(families);
  cmbFont->setCurrentIndex(DefaultFamilyIndex(families));
  lbHeader->setText(QLatin1String(kHeaderText));
  lbBody->setText(QLatin1String(kBodyText));
}

void TfmFontSample::ColorBoxColorGetColors(QComboBox *box) {
  const QSize swatch = box->iconSize();
  for (const TColor color : FColors) {
    QString name = QStringLiteral(" ") + FColorFormatter(color);
    const std::string &comment = FComments.GetComment(color);
    if (!comment.empty()) name += QStringLiteral(" ") + QString::fromStdString(comment);
    box->addItem(Swatch(color, swatch), name, QVariant::fromValue(color));
  }
  // The list may be wider than the box; its entries are not cut short there.
  box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 8);
}

void TfmFontSample::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Once, when opened: a window restored from the task bar keeps its choices.
  if (FShown || event->spontaneous()) return;
  FShown = true;
  if (!FPlaced) {
    const QWidget *active = QApplication::activeWindow();
    if (active != nullptr && active != this) PlaceBeside(this, active);
  }
  FormShow();
}

void TfmFontSample::ShowBeside(QWidget *owner) {
  if (owner != nullptr) {
    PlaceBeside(this, owner);
    FPlaced = true;
  }
  show();
  raise();
  activateWindow();
}

void TfmFontSample::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TfmFontSample::FormShow() {
  cmbForeColor->setCurrentIndex(0);
  // With a single colour there is no second entry; the box must not keep the first.
  cmbBackColor->setCurrentIndex(cmbBackColor->count() > 1 ? 1 : -1);
  UpdateSample();
}

void TfmFontSample::InputChange() { UpdateSample(); }

int TfmFontSample::FontSizeFromText(const QString &text) {
  bool ok = false;
  const int size = text.trimmed().toInt(&ok);
  // No font has a size of 0 or less; huge ones are refused by the font engine.
  if (!ok || size < 1) return kDefaultFontSize;
  return std::min(size, kLargestFontSize);
}

void TfmFontSample::UpdateSample() {
  if (cmbFont->currentIndex() < 0 || cmbForeColor->currentIndex() < 0 || cmbBackColor->currentIndex() < 0) {
    // No pair to judge: no ratio rather than a stale one.
    for (QLabel *label : {lbContrast, lbContrastNormal, lbContrastLarge}) label->clear();
    return;
  }
  const TColor fore = cmbForeColor->currentData().value<TColor>();
  const TColor back = cmbBackColor->currentData().value<TColor>();

  QFont body = lbBody->font();
  body.setFamily(cmbFont->currentText());
  body.setPointSize(FontSizeFromText(cmbFontSize->currentText()));
  lbBody->setFont(body);
  SetLabelColors(lbBody, fore, back);

  QFont header = body;
  header.setBold(true);
  lbHeader->setFont(header);
  SetLabelColors(lbHeader, fore, back);

  UpdateContrast(fore, back);
  ArrangeControls();
}

void TfmFontSample::UpdateContrast(TColor fore, TColor back) {
  const double ratio = ContrastRatio(fore, back);
  const TContrastVerdict verdict = JudgeContrast(ratio);
  const std::string number = FormatContrastRatio(ratio, QLocale::system().decimalPoint().toStdString());
  lbContrast->setText(AdditionalText("Contrast %s:1").replace(QStringLiteral("%s"), QString::fromStdString(number)));
  lbContrastNormal->setText(Verdict("Normal text", verdict.normalAA, verdict.normalAAA));
  lbContrastLarge->setText(Verdict("Large text", verdict.largeAA, verdict.largeAAA));
}

void TfmFontSample::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  ArrangeControls();
}

// The contrast lines' height at `width`, wrapped as they will be there.
int TfmFontSample::ContrastHeight(int width) const {
  const int height = pnContrast->heightForWidth(width);
  return height >= 0 ? height : pnContrast->sizeHint().height();
}

// The panel on top, the header below it as high as its text, the contrast at the
// bottom and the body in what is left; the body never grows the window.
void TfmFontSample::ArrangeControls() {
  const int width = std::max(0, this->width() - 2 * kBorder);
  const int bottom = height() - kBorder;
  pnMain->setGeometry(kBorder, kBorder, width, kMainPanelHeight);
  int top = kBorder + kMainPanelHeight;

  const int contrastHeight = ContrastHeight(width);
  const int contrastTop = std::max(top, bottom - contrastHeight);
  pnContrast->setGeometry(kBorder, contrastTop, width, contrastHeight);

  const int sampleBottom = std::max(top, contrastTop - kContrastGap);
  const int headerHeight = std::min(lbHeader->heightForWidth(width), sampleBottom - top);
  lbHeader->setGeometry(kBorder, top, width, headerHeight);
  top += headerHeight;
  lbBody->setGeometry(kBorder, top, width, sampleBottom - top);
}

}  // namespace huevane
