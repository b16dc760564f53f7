/*
 * Sends every message box, text query and file dialog through one shared state. In test mode,
 * Intercept records the dialog in Shown and returns the next prepared answer, or a Cancel answer
 * counted in Unanswered, and no real dialog is built. Outside test mode, each method shows its Qt
 * dialog modally and copies the user's choice back through its in-out parameters. Allowed narrows
 * a prepared button to those the box offers, and SelectedFilter turns a filter index into the
 * filter string Qt selects by. The state is one function-local static, so Reset between tests
 * clears whatever earlier tests left.
 */
#include "gui/userdialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>

namespace huevane {

namespace {

// Shared by all dialogs. The answers are used front first, in the order Prepare queued them, while
// shown and unanswered only grow until Reset.
struct TState {
  bool testMode = false;
  std::deque<TDialogAnswer> answers;
  std::vector<TShownDialog> shown;
  int unanswered = 0;
};

// A function-local static is built on its first use, so the state exists before the first dialog
// call reaches it.
TState &State() {
  static TState state;
  return state;
}

// In test mode: records the dialog and hands out the next answer.
std::optional<TDialogAnswer> Intercept(const TShownDialog &dialog) {
  TState &s = State();
  // Outside test mode nothing is recorded, and the caller shows the real dialog.
  if (!s.testMode) return std::nullopt;
  s.shown.push_back(dialog);
  // With no answer left the dialog is still recorded. The Cancel answer has an empty Text, so a
  // file dialog returns the empty name, and Allowed turns the button into Ok for a box with OK
  // alone.
  if (s.answers.empty()) {
    ++s.unanswered;
    TDialogAnswer cancel;
    cancel.Button = QMessageBox::Cancel;
    return cancel;
  }
  TDialogAnswer answer = s.answers.front();
  s.answers.pop_front();
  return answer;
}

// Example: a prepared Yes for a box offering Yes and No comes back as Yes. For a box with OK alone
// it becomes Ok, and for Ok with Cancel it becomes Cancel.
QMessageBox::StandardButton Allowed(QMessageBox::StandardButton wanted, QMessageBox::StandardButtons buttons) {
  if (buttons.testFlag(wanted)) return wanted;
  // A box with only OK can only be answered OK.
  return buttons == QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Cancel;
}

QString SelectedFilter(const QStringList &filters, int index) {
  // An index out of range, such as -1 or filters.size(), gives the empty string, so no filter is
  // preselected.
  return index >= 0 && index < filters.size() ? filters[index] : QString();
}

}  // namespace

void TUserDialogs::EnableTestMode() { State().testMode = true; }
void TUserDialogs::DisableTestMode() { State().testMode = false; }
void TUserDialogs::Prepare(const TDialogAnswer &answer) { State().answers.push_back(answer); }
std::vector<TShownDialog> &TUserDialogs::Shown() { return State().shown; }
int TUserDialogs::Unanswered() { return State().unanswered; }

void TUserDialogs::Reset() {
  // Test mode is left as it is; only the queue, the record and the count are cleared.
  TState &s = State();
  s.answers.clear();
  s.shown.clear();
  s.unanswered = 0;
}

QMessageBox::StandardButton TUserDialogs::Message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                  const QString &text, QMessageBox::StandardButtons buttons) {
  if (auto answer = Intercept({TShownDialog::Message, title, text, {}, {}})) {
    return Allowed(answer->Button, buttons);
  }
  // The box is a temporary unique_ptr that lives to the end of the full expression, so it is
  // deleted once exec has returned its button.
  return static_cast<QMessageBox::StandardButton>(MessageBox(parent, icon, title, text, buttons)->exec());
}

std::unique_ptr<QMessageBox> TUserDialogs::MessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                      const QString &text, QMessageBox::StandardButtons buttons) {
  auto box = std::make_unique<QMessageBox>(icon, title, QString(), buttons, parent);
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  return box;
}

QMessageBox::StandardButton TUserDialogs::MessageWithCheck(QWidget *parent, QMessageBox::Icon icon,
                                                           const QString &title, const QString &text,
                                                           QMessageBox::StandardButtons buttons,
                                                           const QString &checkText, bool &checked) {
  if (auto answer = Intercept({TShownDialog::Message, title, text, checkText, {}})) {
    // A prepared answer overwrites checked whatever the caller passed in; a default answer gives
    // false.
    checked = answer->Checked;
    return Allowed(answer->Button, buttons);
  }
  const std::unique_ptr<QMessageBox> box = MessageBox(parent, icon, title, text, buttons);
  // The check box is a child of the box and goes with it, so its state is read here, before box
  // leaves scope.
  auto *check = new QCheckBox(checkText, box.get());
  check->setChecked(checked);
  box->setCheckBox(check);
  const auto result = static_cast<QMessageBox::StandardButton>(box->exec());
  checked = check->isChecked();
  return result;
}

bool TUserDialogs::InputQuery(QWidget *parent, const QString &title, const QString &prompt, QString &value) {
  if (auto answer = Intercept({TShownDialog::Query, title, prompt, {}, {}})) {
    // Any prepared button other than Ok, such as Cancel or Yes, counts as a cancel and leaves
    // value untouched.
    if (answer->Button != QMessageBox::Ok) return false;
    value = answer->Text;
    return true;
  }
  bool ok = false;
  // value is shown as the starting text; on Cancel it stays as it was.
  const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, value, &ok);
  if (ok) value = text;
  return ok;
}

QString TUserDialogs::OpenFileName(QWidget *parent, const QString &title, const QStringList &filters,
                                   int &filterIndex) {
  if (auto answer = Intercept({TShownDialog::OpenFile, title, {}, {}, filters})) {
    // filterIndex is taken from the answer even when Text is empty and the dialog counts as
    // cancelled.
    filterIndex = answer->FilterIndex;
    return answer->Text;
  }
  QString selected = SelectedFilter(filters, filterIndex);
  // Qt takes the filters as one string separated by ";;" and writes the chosen one back into
  // selected. indexOf then maps it to its position, and a filter not in the list gives -1.
  const QString name = QFileDialog::getOpenFileName(parent, title, {}, filters.join(QStringLiteral(";;")), &selected);
  // On cancel, filterIndex keeps the value the caller passed in.
  if (!name.isEmpty()) filterIndex = static_cast<int>(filters.indexOf(selected));
  return name;
}

QString TUserDialogs::SaveFileName(QWidget *parent, const QString &title, const QStringList &filters, int &filterIndex,
                                   const QStringList &defaultSuffixes) {
  if (auto answer = Intercept({TShownDialog::SaveFile, title, {}, {}, filters})) {
    filterIndex = answer->FilterIndex;
    return answer->Text;
  }
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  // The suffix follows the chosen type, so the overwrite question names the file written.
  const auto followFilter = [&](const QString &filter) {
    // QStringList::value gives an empty suffix for -1 or an index past the end, so a filter
    // without a suffix adds none.
    dialog.setDefaultSuffix(defaultSuffixes.value(filters.indexOf(filter)));
  };
  // The dialog is the connection's context, so the connection ends with the dialog, before the
  // references the lambda captured go out of scope.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
  if (const QString selected = SelectedFilter(filters, filterIndex); !selected.isEmpty()) {
    dialog.selectNameFilter(selected);
  }
  // filterSelected covers the user's changes; this call sets the suffix for the filter the dialog
  // opens with.
  followFilter(dialog.selectedNameFilter());
  // A cancelled dialog, or one with no file, returns the empty name and leaves filterIndex as
  // given.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
  return dialog.selectedFiles().constFirst();
}

}  // namespace huevane
