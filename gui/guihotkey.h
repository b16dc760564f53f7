#pragma once
// The dialog in which the user presses the key combination that picks colours.

#include "platform/os.h"

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace huevane {

class TfmHotKey : public QDialog {
  Q_OBJECT

public:
  explicit TfmHotKey(QWidget *parent = nullptr);

  // The combination being edited; set before exec(), read after it returned Accepted.
  void SetShortCut(TShortCut value);
  TShortCut ShortCut() const { return FHotKey; }

protected:
  // Sees each key before the focused control does, and lets it go on.
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void FormKeyDown(const QKeyEvent &event);
  void ShowCombination();

  TShortCut FHotKey = 0;
  QLabel *lbHotKeys = nullptr;
  QLabel *lbCombination = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;
};

}  // namespace huevane
