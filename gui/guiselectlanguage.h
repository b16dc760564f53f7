#pragma once
// The language dialog: one drop-down of the table's languages and an OK button.
// Its caption and button stay in English, so a user lost in a foreign script can
// always find the way back.

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace huevane {

class TfmSelectLanguage : public QDialog {
  Q_OBJECT

public:
  explicit TfmSelectLanguage(QWidget *owner = nullptr);

  // Puts `names` into the list, sorted ignoring case, and selects the one equal to
  // `current` ignoring case (none when no name matches).
  void SetLanguages(std::vector<std::string> names, const std::string &current);
  // The selected name, "" when none is selected.
  QString SelectedLanguage() const;

  QComboBox *cmbLanguage = nullptr;
  QPushButton *btnOK = nullptr;
};

// The language names in the order the dialog lists them.
void SortLanguageNames(std::vector<std::string> &names);

// Runs the dialog over `owner` with the table's languages and the current one
// selected. On OK the chosen language becomes current (Qt's own texts follow) and
// the result is true: the caller then puts the new texts on its window. Closing
// the dialog any other way changes nothing and gives false.
bool SelectLanguageDialog(QWidget *owner);

}  // namespace huevane
