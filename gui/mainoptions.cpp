// The option commands that belong to the window itself (hotkey, stay on top, the
// expand button), and the tool and help commands.
#include "gui/appfont.h"
#include "gui/coloreditor.h"
#include "gui/guiabout.h"
#include "gui/guifontsample.h"
#include "gui/guihotkey.h"
#include "gui/guimain.h"
#include "gui/guiwheels.h"
#include "gui/onlinehelp.h"
#include "lang/additionaltexts.h"
#include "lang/mnemonics.h"
#include "model/wheel.h"

#include <QAction>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

using namespace huevane;

// ---- Options ----------------------------------------------------------------------

void TfmColorPicker::acHotkeysExecute() {
  if (ShowStillHotKeyPlace()) return;
  TfmHotKey dialog(this);
  dialog.SetShortCut(FHotKey);
  // Off while the dialog is open, so pressing the current combination there picks nothing.
  if (FSampler) FSampler->SetHotKey(this, 0);
  try {
    if (dialog.exec() == QDialog::Accepted) {
      FHotKey = dialog.ShortCut();
      ShowHotKeyHint();
    }
  } catch (...) {
    if (FSampler) ReportHotKeyStatus(FSampler->SetHotKey(this, FHotKey));
    throw;
  }
  if (FSampler) ReportHotKeyStatus(FSampler->SetHotKey(this, FHotKey));
}

void TfmColorPicker::ShowHotKeyHint() {
  if (ShowStillHotKeyHint()) return;
  const QString caption = WithoutMnemonic(Command("acHotkeys")->text());
  const QString key = HotKeyText(FHotKey);
  const QString whole = CaptionWithColon(caption) + key;
  // The key's name is what the hint is for: where the whole hint is too wide, the
  // caption gives way.
  FValueBox->setText(ElideKeepingTail(FValueBox->font(), caption, whole.mid(caption.size()), TextRoom(FValueBox), key));
  FValueBox->setCursorPosition(0);
  FValueBox->setToolTip(whole);
}

void TfmColorPicker::acStayOnTopExecute() { ApplyStayOnTop(); }

void TfmColorPicker::ApplyStayOnTop() {
  const bool onTop = Command("acStayOnTop")->isChecked();
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing the flags hides a shown window.
    if (shown) show();
  }
  if (FSampler) ReportHotKeyStatus(FSampler->SetHotKey(this, FHotKey));
}

void TfmColorPicker::acShowHashExecute() { ShowCurrentColorText(); }

void TfmColorPicker::bbExpandClick() {
  FCollapsed = !FCollapsed;
  UpdateWindowHeight();
  UpdateExpandGlyph();
}

void TfmColorPicker::UpdateWindowHeight() {
  // The client ends at the splitter line, or where the editor ends.
  const int height = FCollapsed ? FSplitter->y() : FEditor->Bottom();
  FClient->setFixedSize(FClient->width(), height);
}

void TfmColorPicker::UpdateExpandGlyph() {
  // Read as the XPM it is: left to guess, Qt loads every image plugin to ask each.
  QImageReader glyph(FCollapsed ? QStringLiteral(":/DOWN") : QStringLiteral(":/UP"), "XPM");
  glyph.setAutoDetectImageFormat(false);
  FExpandButton->setIcon(QIcon(QPixmap::fromImage(glyph.read())));
}

// ---- Tools and Help ---------------------------------------------------------------

void TfmColorPicker::acRGBWheelExecute() { ShowWheelOf(wkRGB); }

void TfmColorPicker::acRYBWheelExecute() { ShowWheelOf(wkRYB); }

void TfmColorPicker::ShowWheelOf(int kind) {
  if (TfmWheels *window =
          ShowWheel(this, CurrentColor(), static_cast<TWheelKind>(kind), Choice(TChoice::NumberOfColours))) {
    // The wheel is closed before the window goes, so it may call back into it.
    window->SetHandlers(
        {[this](TColor color) { TakeColor(color); }, [this](TColor color) { return FormatColor(color); }});
    FSecondaryWindows.append(window);
  }
}

void TfmColorPicker::acTextExecute() {
  if (FColorList.Count() < 2) return;
  std::vector<TColor> colors(FColorList.begin(), FColorList.end());
  auto *window = new TfmFontSample(std::move(colors), *FComments, [this](TColor c) { return FormatColor(c); });
  FSecondaryWindows.append(window);
  window->show();
}

void TfmColorPicker::acHelpExecute() { OpenOnlineHelp(); }

void TfmColorPicker::acAboutExecute() {
  TfmAbout dialog(this);
  dialog.exec();
}
