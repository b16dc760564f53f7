/*
 * Builds the About dialog from a logo, a text label, a home-page label and an OK button, and
 * derives the shown version from the build's file version. The constructor routes the home-page
 * label through the dialog's own event filter, which turns a left-button release over it into
 * OpenHomePage; OK accepts the dialog.
 */
#include "gui/guiabout.h"

#include "gui/appicon.h"
#include "gui/buildinfo.h"
#include "gui/dialoglayout.h"
#include "gui/onlinehelp.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace huevane {

namespace {

// The client size the layout was designed for, handed to FixSizeToContents once every layout is
// built.
constexpr QSize kDesignClientSize(221, 134);
constexpr int kLogoSize = 32;

// The project's licence (the LICENSE file); a name, not translated.
const char *const kLicenceName = "MIT";

// Fails on text that is not a whole unsigned number and on values above 0xFFFF, so "70000" is
// refused while "0" passes.
bool ParseVersionNumber(const QString &text, unsigned &number) {
  bool ok = false;
  number = text.toUInt(&ok);
  return ok && number <= 0xFFFF;
}

}  // namespace

QString VersionText(const QString &fileVersion) {
  const QStringList parts = fileVersion.split(QLatin1Char('.'));
  unsigned major = 0;
  unsigned minor = 0;
  if (parts.size() < 2 || !ParseVersionNumber(parts[0], major) || !ParseVersionNumber(parts[1], minor)) return {};
  return QStringLiteral("%1.%2").arg(major).arg(minor);
}

QString GetVersion() { return VersionText(QStringLiteral(HUEVANE_FILE_VERSION)); }

QString TfmAbout::AboutText() {
  // The last line runs on in LabelWww, just below it.
  return QStringLiteral("Huevane\n") + CaptionWithColon(Tr("Version")) + GetVersion() + QLatin1Char('\n') +
         CaptionWithColon(Tr("Licence")) + QLatin1String(kLicenceName) + QLatin1Char('\n') +
         CaptionWithColon(Tr("Home Page"));
}

TfmAbout::TfmAbout(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmAbout"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFont(DesignFont(11));
  setWindowTitle(Tr("About"));

  imLogo = new QLabel(this);
  imLogo->setObjectName(QStringLiteral("imLogo"));
  // Rendered at the window's device pixel ratio, so the 32-pixel logo stays sharp on high-DPI
  // screens.
  imLogo->setPixmap(ApplicationIcon().pixmap(QSize(kLogoSize, kLogoSize), devicePixelRatioF()));
  imLogo->setFixedSize(kLogoSize, kLogoSize);

  auto *panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("Panel1"));

  LabelAbout = new QLabel(AboutText(), panel);
  LabelAbout->setObjectName(QStringLiteral("LabelAbout"));
  LabelAbout->setTextFormat(Qt::PlainText);
  LabelAbout->setWordWrap(true);

  LabelWww = new QLabel(HomePageUrl().toString(), panel);
  LabelWww->setObjectName(QStringLiteral("LabelWww"));
  LabelWww->setTextFormat(Qt::PlainText);
  LabelWww->setForegroundRole(QPalette::Link);
  QFont underlined = LabelWww->font();
  underlined.setUnderline(true);
  LabelWww->setFont(underlined);
  LabelWww->setCursor(Qt::PointingHandCursor);
  LabelWww->setToolTip(HomePageUrl().toString());
  // QLabel has no click signal; eventFilter turns releases on this label into LabelWwwClick.
  LabelWww->installEventFilter(this);

  ButtonOk = new QPushButton(QStringLiteral("&OK"), panel);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonOk->setFixedSize(79, 23);
  ButtonOk->setDefault(true);
  connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);

  auto *buttonRow = new QHBoxLayout;
  buttonRow->addSpacing(80);
  buttonRow->addWidget(ButtonOk);
  buttonRow->addStretch();

  auto *panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  panelLayout->addWidget(LabelAbout);
  panelLayout->addWidget(LabelWww);
  panelLayout->addStretch();
  panelLayout->addSpacing(8);
  panelLayout->addLayout(buttonRow);

  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  layout->addWidget(imLogo, 0, Qt::AlignTop);
  layout->addWidget(panel, 1);
  FixSizeToContents(this, kDesignClientSize);
}

bool TfmAbout::eventFilter(QObject *watched, QEvent *event) {
  // Acts on the release, not the press, as a button does.
  if (watched == LabelWww && event->type() == QEvent::MouseButtonRelease) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // A release outside the label's rect, after the press was dragged off it, opens nothing.
    if (mouse->button() == Qt::LeftButton && LabelWww->rect().contains(mouse->position().toPoint())) {
      LabelWwwClick();
      // Consumed here, so the release goes no further.
      return true;
    }
  }
  // Every other event and watched object keeps the dialog's default handling.
  return QDialog::eventFilter(watched, event);
}

void TfmAbout::LabelWwwClick() { OpenHomePage(); }

}  // namespace huevane
