// The options kept between runs: read once while the window is created, written once
// while it is destroyed.
#include "gui/guimain.h"
#include "gui/qttranslations.h"
#include "gui/userdialogs.h"
#include "lang/additionaltexts.h"
#include "lang/guilang.h"
#include "storage/settings.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

using namespace huevane;

void TfmColorPicker::LoadSettings() {
  TSettings settings;
  const QString path = FEnvironment.SettingsPath ? FEnvironment.SettingsPath() : QString();
  if (!path.isEmpty()) settings = huevane::LoadSettings(path);

  CheckNumberOfColours(settings.numberOfColours);
  if (settings.colorChart >= -1 && settings.colorChart <= 8) cmbDisplayType->setCurrentIndex(settings.colorChart);
  FHotKey = settings.hotkey;
  switch (settings.zoomState) {
    case 1: acZoom3x->setChecked(true); break;
    case 2: acZoom9x->setChecked(true); break;
    case 3: acZoom15x->setChecked(true); break;
    default: acZoomDisable->setChecked(true); break;
  }
  acStayOnTop->setChecked(settings.enableOnTop);
  FCollapsed = !settings.expand;
  SetMixingMode(settings.mixMode);
  acShowHash->setChecked(settings.showHashInHtml);
  switch (settings.pickingArea) {
    case 0: acColorPickingArea1Px->setChecked(true); break;
    case 1: acColorPickingArea3Px->setChecked(true); break;
    case 2: acColorPickingArea5Px->setChecked(true); break;
    default: break;  // none: no sample area
  }
  // An unknown or missing language: the locale's, and the dialog once the window shows.
  if (ChooseStartLanguage(LanguageTable(), settings.language)) {
    QCoreApplication::postEvent(this, new QEvent(WM_SELECTLANGUAGE));
  }
  ApplyQtTranslations(LanguageTable().CurrentLanguage());

  ApplyStayOnTop();
  if (!FEnvironment.StartupListPath.isEmpty()) LoadColorList(FEnvironment.StartupListPath);
}

void TfmColorPicker::SaveSettings() {
  const QString path = FEnvironment.SettingsPath ? FEnvironment.SettingsPath() : QString();
  if (path.isEmpty()) return;
  // Every value is the window's; one it cannot show (a sample area of 5, say) is left
  // out by the writer, so the file keeps it.
  TSettings settings;
  settings.colorChart = cmbDisplayType->currentIndex();
  settings.hotkey = FHotKey;
  settings.zoomState = acZoom3x->isChecked() ? 1 : acZoom9x->isChecked() ? 2 : acZoom15x->isChecked() ? 3 : 0;
  settings.enableOnTop = acStayOnTop->isChecked();
  settings.expand = !FCollapsed;
  settings.language = LanguageTable().CurrentLanguage();
  settings.mixMode = MixingMode();
  settings.showHashInHtml = acShowHash->isChecked();
  settings.numberOfColours = GetNumberOfColours();
  settings.pickingArea = acColorPickingArea1Px->isChecked()   ? 0
                         : acColorPickingArea3Px->isChecked() ? 1
                         : acColorPickingArea5Px->isChecked() ? 2
                                                              : -1;
  QString error;
  if (!huevane::SaveSettings(settings, path, &error)) {
    // The program still ends; the user learns that this run's options are lost.
    TUserDialogs::Message(nullptr, QMessageBox::Warning, QString(),
                          AdditionalText("The settings could not be saved.") + QStringLiteral("\n") + error);
  }
}
