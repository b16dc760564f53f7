#pragma once
// The About dialog: name, version, licence and the link to the home page.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace huevane {

// The program's version as "major.minor" ("4.1" for 4.1.0.0); empty when the build
// recorded none.
QString GetVersion();

// "major.minor" of a version such as "5.0.2.17"; empty when it does not start with two
// numbers of 0..65535.
QString VersionText(const QString &fileVersion);

// Built afresh at each opening, so a change of language shows at the next one.
class TfmAbout : public QDialog {
  Q_OBJECT

public:
  explicit TfmAbout(QWidget *parent = nullptr);

  // The text of LabelAbout in the current language.
  static QString AboutText();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void LabelWwwClick();

  QLabel *imLogo = nullptr;
  QLabel *LabelAbout = nullptr;
  QLabel *LabelWww = nullptr;
  QPushButton *ButtonOk = nullptr;
};

}  // namespace huevane
