// Picks on a screen that is read as a still (a Wayland session): the Pick command, the
// still taken for each pick, the freeze-frame window, and the desktop's own picker
// when there is no still. The live display then shows the last pick.
#include "gui/guimain.h"

#include "gui/frozenpick.h"
#include "gui/userdialogs.h"
#include "lang/additionaltexts.h"
#include "platform/stillscreen.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace huevane;

void TfmColorPicker::SetUpStillScreen() {
  if (!FSampler || FSampler->StillScreen() == nullptr || acPick != nullptr) return;
  acPick = new QAction(AdditionalText("Pick"), this);
  acPick->setObjectName(QStringLiteral("acPick"));
  connect(acPick, &QAction::triggered, this, [this] { PickRequested(); });
  menuBar()->insertAction(mmiOptions->menuAction(), acPick);
  FSampler->StillScreen()->OnHotKeyPlaceChanged([this] { Guarded([this] { ShowHotKeyHint(); }); });
  ShowHotKeyHint();
}

bool TfmColorPicker::ShowStillHotKeyHint() {
  TStillScreen *still = FSampler ? FSampler->StillScreen() : nullptr;
  if (still == nullptr) return false;
  if (acPick != nullptr) acPick->setText(AdditionalText("Pick"));
  const QString where = still->HotKeyPlace() == THotKeyPlace::DesktopShortcuts
                            ? AdditionalText("change it in the desktop's shortcut settings")
                            : AdditionalText("bind %s to a key in the desktop's keyboard settings")
                                  .replace(QLatin1String("%s"), QLatin1String("huevane --pick"));
  QString text = CaptionWithColon(acHotkeys->text());
  if (still->HotKeyPlace() == THotKeyPlace::DesktopShortcuts && HotKeyText(FHotKey) != QString()) {
    text += HotKeyText(FHotKey) + QStringLiteral(", ");
  }
  edCurrentColor->setText(text + where);
  edCurrentColor->setCursorPosition(0);
  edCurrentColor->setToolTip(edCurrentColor->text());
  return true;
}

bool TfmColorPicker::ShowStillHotKeyPlace() {
  TStillScreen *still = FSampler ? FSampler->StillScreen() : nullptr;
  if (still == nullptr) return false;
  const QString text =
      still->HotKeyPlace() == THotKeyPlace::DesktopShortcuts
          ? AdditionalText("The key that picks a colour is set in the desktop's shortcut settings, under Huevane.")
          : AdditionalText("This desktop does not let programs register a hotkey. To pick with a key, bind the "
                           "command %s to it in the desktop's keyboard settings.")
                .replace(QLatin1String("%s"), QLatin1String("huevane --pick"));
  TUserDialogs::Message(this, QMessageBox::Information, acHotkeys->text(), text);
  return true;
}

void TfmColorPicker::StartStillPick() {
  TStillScreen *still = FSampler ? FSampler->StillScreen() : nullptr;
  if (still == nullptr) return;
  if (fmStillPick) {
    fmStillPick->raise();
    fmStillPick->activateWindow();
    return;
  }
  if (still->Capturing()) return;
  // The sampler never calls back once it is gone, and it goes before the window.
  still->Capture([this](const TStillCapture &capture) { Guarded([&] { StillCaptured(capture); }); });
}

void TfmColorPicker::StillCaptured(const TStillCapture &capture) {
  switch (capture.Kind) {
    case TStillCapture::Picture: {
      TfmFrozenPick::TOptions options;
      options.Zoom = ZoomFactor();
      options.Area = SampleArea();
      options.Format = [this](TColor color) { return FormatColor(color); };
      auto *window = new TfmFrozenPick(capture.Still, options, this);
      const QImage picture = capture.Still;
      connect(window, &TfmFrozenPick::Picked, this,
              [this, picture](QPoint pixel) { Guarded([&] { StillPicked(picture, pixel); }); });
      fmStillPick = window;
      window->ShowOverDesktop();
      break;
    }
    case TStillCapture::Color:
      // The desktop picked: no still to magnify.
      FCursorColor = capture.PickedColor;
      pbColor->update();
      lbColor->setText(FormatColor(FCursorColor));
      lbColor->adjustSize();
      SetCurrentColor(capture.PickedColor, true);
      break;
    case TStillCapture::Cancelled:
      break;
    case TStillCapture::Failed:
      TUserDialogs::Message(this, QMessageBox::Warning, QString(),
                            AdditionalText("The screen cannot be read: this desktop offers Huevane neither a "
                                           "screenshot nor a colour picker.") +
                                QStringLiteral("\n\n") + capture.Problem);
      break;
  }
}

void TfmColorPicker::StillPicked(const QImage &still, QPoint pixel) {
  if (!FSampler || FSampler->StillScreen() == nullptr) return;
  FSampler->StillScreen()->Freeze(still, pixel);
  // The live display shows the still round the pick, as a tick would.
  FCursorPos = FSampler->CursorPos();
  FCursorColor = SampleUnderCursor();
  ShowCursorSample();
  SetCurrentColor(FCursorColor, true);
}
