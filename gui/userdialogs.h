#pragma once
// Every message box, text query and file dialog of the program goes through here, so
// that tests can answer them beforehand and no test ever waits on a modal dialog.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace huevane {

// What a dialog would have shown: kept for tests to read.
struct TShownDialog {
  enum TKind { Message, Query, OpenFile, SaveFile };
  TKind Kind = Message;
  QString Title;
  QString Text;         // message or query prompt
  QString CheckText;    // the check box's text, when there is one
  QStringList Filters;  // file dialogs
};

// A prepared answer for the next dialog, whatever its kind.
struct TDialogAnswer {
  QMessageBox::StandardButton Button = QMessageBox::Ok;  // messages; Ok/Cancel for queries
  bool Checked = false;                                  // the check box of a message with one
  QString Text;         // a query's text, or the chosen file name ("" cancels a file dialog)
  int FilterIndex = 0;  // the chosen file filter
};

class TUserDialogs {
public:
  // Tests: from now on dialogs are never shown. Each one takes the next prepared
  // answer; with none left it answers Cancel (or the only button) and is recorded
  // in Unanswered, so a test can tell.
  static void EnableTestMode();
  // The real dialogs again (a test of the dialogs themselves).
  static void DisableTestMode();
  static void Prepare(const TDialogAnswer &answer);
  static std::vector<TShownDialog> &Shown();
  static int Unanswered();
  static void Reset();  // forgets answers, shown dialogs and the unanswered count

  // A message box; the button pressed.
  static QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok);

  // The box Message shows. Its text is plain: file names and errors come from outside
  // and must not be taken as markup (a link in a file name would open on a click).
  static std::unique_ptr<QMessageBox> MessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                 const QString &text, QMessageBox::StandardButtons buttons);

  // A message box with a check box under the text; `checked` in and out.
  static QMessageBox::StandardButton MessageWithCheck(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                      const QString &text, QMessageBox::StandardButtons buttons,
                                                      const QString &checkText, bool &checked);

  // A one-line text query; true on OK, with `value` in and out.
  static bool InputQuery(QWidget *parent, const QString &title, const QString &prompt, QString &value);

  // File dialogs; the empty name when cancelled. `filterIndex` in and out. A name typed
  // without an extension gets the one of the filter chosen (`defaultSuffixes`, one per filter).
  static QString OpenFileName(QWidget *parent, const QString &title, const QStringList &filters, int &filterIndex);
  static QString SaveFileName(QWidget *parent, const QString &title, const QStringList &filters, int &filterIndex,
                              const QStringList &defaultSuffixes);
};

}  // namespace huevane
