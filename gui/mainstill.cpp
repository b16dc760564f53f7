// Picks on a screen that is read as a still (a Wayland session): the Pick command, the
// still taken for each pick, the freeze-frame window, and the desktop's own picker
// when there is no still. The live display then shows the last pick.
#include "gui/guimain.h"

#include "gui/frozenpick.h"
#include "gui/livedisplay.h"
#include "gui/userdialogs.h"
#include "lang/additionaltexts.h"
#include "lang/mnemonics.h"
#include "platform/stillscreen.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace huevane;

void TfmColorPicker::SetUpStillScreen() {
  if (!FSampler || FSampler->StillScreen() == nullptr || FPickAction != nullptr) return;
  FPickAction = new QAction(AdditionalText("Pick"), this);
  FPickAction->setObjectName(QStringLiteral("acPick"));
  connect(FPickAction, &QAction::triggered, this, [this] { PickRequested(); });
  menuBar()->insertAction(FMenus[static_cast<std::size_t>(TMenuId::Options)]->menuAction(), FPickAction);
  FSampler->StillScreen()->OnHotKeyPlaceChanged([this] { Guarded([this] { ShowHotKeyHint(); }); });
  ShowHotKeyHint();
}

bool TfmColorPicker::ShowStillHotKeyHint() {
  TStillScreen *still = FSampler ? FSampler->StillScreen() : nullptr;
  if (still == nullptr) return false;
  // Set afresh only in a new language, so the menu bar's mnemonic stays.
  if (FPickAction != nullptr && WithoutMnemonic(FPickAction->text()) != AdditionalText("Pick")) {
    FPickAction->setText(AdditionalText("Pick"));
  }
  const QString where = still->HotKeyPlace() == THotKeyPlace::DesktopShortcuts
                            ? AdditionalText("change it in the desktop's shortcut settings")
                            : AdditionalText("bind %s to a key in the desktop's keyboard settings")
                                  .replace(QLatin1String("%s"), QLatin1String("huevane --pick"));
  QString text = CaptionWithColon(WithoutMnemonic(Command("acHotkeys")->text()));
  if (still->HotKeyPlace() == THotKeyPlace::DesktopShortcuts && HotKeyText(FHotKey) != QString()) {
    text += HotKeyText(FHotKey) + QStringLiteral(", ");
  }
  FValueBox->setText(text + where);
  FValueBox->setCursorPosition(0);
  FValueBox->setToolTip(FValueBox->text());
  return true;
}

bool TfmColorPicker::ShowStillHotKeyPlace() {
  TStillScreen *still = FSampler ? FSampler->StillScreen() : nullptr;
  if (still == nullptr) return false;
  const QString text =
      still->HotKeyPlace() == THotKeyPlace::DesktopShortcuts
          ? AdditionalText("The key that picks a colour is set in the desktop's shortcut settings, under Huevane.")
          : AdditionalText(
                "This desktop does not let programs register a hotkey. To pick with a key, bind the "
                "command %s to it in the desktop's keyboard settings.")
                .replace(QLatin1String("%s"), QLatin1String("huevane --pick"));
  TUserDialogs::Message(this, QMessageBox::Information, WithoutMnemonic(Command("acHotkeys")->text()), text);
  return true;
}

void TfmColorPicker::StartStillPick() {
  TStillScreen *still = FSampler ? FSampler->StillScreen() : nullptr;
  if (still == nullptr) return;
  if (FStillPickWindow) {
    FStillPickWindow->raise();
    FStillPickWindow->activateWindow();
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
      options.Zoom = Choice(TChoice::Zoom);
      options.Area = Choice(TChoice::SampleArea);
      options.Format = [this](TColor color) { return FormatColor(color); };
      auto *window = new TfmFrozenPick(capture.Still, options, this);
      const QImage picture = capture.Still;
      connect(window, &TfmFrozenPick::Picked, this,
              [this, picture](QPoint pixel) { Guarded([&] { StillPicked(picture, pixel); }); });
      FStillPickWindow = window;
      window->ShowOverDesktop();
      break;
    }
    case TStillCapture::Color:
      // The desktop picked: no still to magnify.
      FLiveDisplay->ShowPickedColor(capture.PickedColor);
      SetCurrentColor(capture.PickedColor, true);
      break;
    case TStillCapture::Cancelled: break;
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
  FLiveDisplay->Refresh();
  SetCurrentColor(FLiveDisplay->CursorColor(), true);
}
