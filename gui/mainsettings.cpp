// The options kept between runs: read once while the window is created, written once
// while it is destroyed.
#include "gui/coloreditor.h"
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

  for (const TChoiceRow &choice : ChoiceRows()) SetChoice(choice.Choice, choice.FromSetting(settings.*choice.Setting));
  const auto rows = CommandRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Setting != nullptr) FCommandActions[i]->setChecked(settings.*rows[i].Setting);
  }
  if (settings.colorChart >= -1 && settings.colorChart < kNotationCount) {
    FNotationBox->setCurrentIndex(settings.colorChart);
  }
  FHotKey = settings.hotkey;
  FCollapsed = !settings.expand;
  FEditor->SetMixingMode(settings.mixMode);
  // An unknown or missing language: the locale's, and the dialog once the window shows.
  if (ChooseStartLanguage(LanguageTable(), settings.language)) FChooseLanguage = true;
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
  for (const TChoiceRow &choice : ChoiceRows()) settings.*choice.Setting = choice.ToSetting(Choice(choice.Choice));
  const auto rows = CommandRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Setting != nullptr) settings.*rows[i].Setting = FCommandActions[i]->isChecked();
  }
  settings.colorChart = FNotationBox->currentIndex();
  settings.hotkey = FHotKey;
  settings.expand = !FCollapsed;
  settings.language = LanguageTable().CurrentLanguage();
  settings.mixMode = FEditor->MixingMode();
  QString error;
  if (!huevane::SaveSettings(settings, path, &error)) {
    // The program still ends; the user learns that this run's options are lost.
    TUserDialogs::Message(nullptr, QMessageBox::Warning, QString(),
                          AdditionalText("The settings could not be saved.") + QStringLiteral("\n") + error);
  }
}
