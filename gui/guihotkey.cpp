#include "gui/guihotkey.h"

#include "gui/dialoglayout.h"
#include "lang/guilang.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace huevane {

namespace {

constexpr QSize kDesignClientSize(194, 142);

// Shift, Ctrl, Alt and the two Windows keys: pressed alone they are no combination.
bool IsModifierKey(int virtualKey) {
  return virtualKey == 16 || virtualKey == 17 || virtualKey == 18 || virtualKey == 91 || virtualKey == 92;
}

// Tab, Enter (main and keypad), Esc and Space with no modifier work the dialog. Taken as
// the hotkey they would be grabbed desktop-wide and never reach any program again.
bool IsDialogKey(const TSplitShortCut &key) {
  return key.Shift == 0 && (key.Key == 9 || key.Key == 13 || key.Key == 27 || key.Key == 32);
}

}  // namespace

TfmHotKey::TfmHotKey(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmHotKey"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFont(DesignFont(11));
  setWindowTitle(Tr("Hotkeys"));

  lbHotKeys = new QLabel(Tr("Select a new hotkey combination by pressing the keys."), this);
  lbHotKeys->setObjectName(QStringLiteral("lbHotKeys"));
  lbHotKeys->setTextFormat(Qt::PlainText);
  lbHotKeys->setWordWrap(true);

  lbCombination = new QLabel(this);
  lbCombination->setObjectName(QStringLiteral("lbCombination"));
  lbCombination->setTextFormat(Qt::PlainText);
  lbCombination->setAlignment(Qt::AlignCenter);
  lbCombination->setFont(DesignFont(17));

  btnOK = new QPushButton(Tr("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnCancel = new QPushButton(Tr("Cancel"), this);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  for (QPushButton *button : {btnOK, btnCancel}) {
    button->setMinimumWidth(75);
    button->setFixedHeight(25);
  }
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  // Esc rejects as well: QDialog's own handling once the key has passed us.
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto *buttons = new QHBoxLayout;
  buttons->setSpacing(13);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  buttons->addStretch();

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(0);
  layout->addWidget(lbHotKeys);
  layout->addSpacing(10);
  layout->addWidget(lbCombination);
  layout->addStretch();
  layout->addSpacing(6);
  layout->addLayout(buttons);

  installEventFilter(this);
  for (QWidget *child : findChildren<QWidget *>()) child->installEventFilter(this);
  FixSizeToContents(this, kDesignClientSize);
}

void TfmHotKey::SetShortCut(TShortCut value) {
  FHotKey = value;
  ShowCombination();
}

void TfmHotKey::ShowCombination() { lbCombination->setText(HotKeyText(FHotKey)); }

void TfmHotKey::showEvent(QShowEvent *event) {
  ShowCombination();
  QDialog::showEvent(event);
}

bool TfmHotKey::eventFilter(QObject *watched, QEvent *event) {
  // A key that the focused control ignores travels on to us; take it once only.
  QWidget *focused = focusWidget();
  if (watched != (focused != nullptr ? focused : this)) return false;
  if (event->type() == QEvent::KeyPress) FormKeyDown(*static_cast<QKeyEvent *>(event));
  return false;
}

void TfmHotKey::FormKeyDown(const QKeyEvent &event) {
  const TSplitShortCut key = KeyOfKeyEvent(event);
  if (IsModifierKey(key.Key)) return;
  // A key no code names would store "no hotkey"; it leaves the combination as it was.
  if (key.Key == 0 || IsDialogKey(key)) return;
  FHotKey = MakeShortCut(key.Key, key.Shift);
  ShowCombination();
}

}  // namespace huevane
