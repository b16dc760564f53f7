/*
 * Builds and runs the language dialog: SelectLanguageDialog fills a TfmSelectLanguage with the
 * table's languages, sorted by SortLanguageNames with the current one preselected, and only after
 * OK makes the choice current and then switches Qt's own translations. A proxy style keeps the
 * drop-down within its twenty-row limit.
 */
#include "gui/guiselectlanguage.h"

#include "gui/dialoglayout.h"
#include "gui/qttranslations.h"
#include "gui/userdialogs.h"
#include "lang/guilang.h"
#include "lang/inidocument.h"
#include "platform/os.h"

#include <QComboBox>
#include <QProxyStyle>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace huevane {

namespace {

// Folds only A to Z; any other byte, including those of UTF-8 names, compares by its own value.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string &a, const std::string &b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

// Styles that drop the list as a menu over the box (Fusion among them) show every entry
// and ignore the combo box's row limit; this one keeps the limit.
class TListedComboStyle : public QProxyStyle {
public:
  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *returnData) const override {
    // Zero asks for a scrolling list below the box instead of a menu over it, so
    // setMaxVisibleItems(20) holds.
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

}  // namespace

void SortLanguageNames(std::vector<std::string> &names) {
  // Stable, so names equal ignoring case, such as "Deutsch" and "deutsch", keep the order the
  // table listed them in.
  std::stable_sort(names.begin(), names.end(), LessIgnoringCase);
}

TfmSelectLanguage::TfmSelectLanguage(QWidget *owner) : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("fmSelectLanguage"));
  setWindowTitle(QStringLiteral("Language"));
  setFont(DesignFont(11));

  cmbLanguage = new QComboBox(this);
  cmbLanguage->setObjectName(QStringLiteral("cmbLanguage"));
  cmbLanguage->setEditable(false);
  cmbLanguage->setMaxVisibleItems(20);
  auto *listed = new TListedComboStyle;
  // QWidget::setStyle does not take ownership; parenting the style to the box deletes it with the
  // box.
  listed->setParent(cmbLanguage);
  cmbLanguage->setStyle(listed);
  cmbLanguage->setGeometry(24, 24, 193, cmbLanguage->sizeHint().height());

  btnOK = new QPushButton(QStringLiteral("OK"), this);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setGeometry(235, 22, 75, 25);
  btnOK->setDefault(true);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

  resize(331, 70);
  ScaleToScreenDpi(this, 96);
  // Fixed at the size reached after scaling, so the designed places cannot be stretched.
  setFixedSize(size());
}

void TfmSelectLanguage::SetLanguages(std::vector<std::string> names, const std::string &current) {
  SortLanguageNames(names);
  cmbLanguage->clear();
  int selected = -1;
  for (const std::string &name : names) {
    // count() before addItem is the index the name is about to get; the guard keeps the first
    // match when several names match ignoring case.
    if (selected < 0 && SameTextAscii(name, current)) selected = cmbLanguage->count();
    cmbLanguage->addItem(QString::fromStdString(name));
  }
  // With no match this is -1, so nothing is selected and SelectedLanguage gives "".
  cmbLanguage->setCurrentIndex(selected);
}

QString TfmSelectLanguage::SelectedLanguage() const {
  return cmbLanguage->currentIndex() < 0 ? QString() : cmbLanguage->currentText();
}

bool SelectLanguageDialog(QWidget *owner) {
  TLanguage &table = LanguageTable();
  TfmSelectLanguage dialog(owner);
  std::vector<std::string> names;
  table.ListLanguages(names);
  dialog.SetLanguages(std::move(names), table.CurrentLanguage());
  // Cancel, Esc or the close box return here, before the table is touched.
  if (dialog.exec() != QDialog::Accepted) return false;
  try {
    table.SetLanguage(dialog.SelectedLanguage().toStdString());
  } catch (const std::exception &e) {
    // Every listed name is a section of the table; kept so a broken table cannot
    // take the program down.
    TUserDialogs::Message(owner, QMessageBox::Warning, QStringLiteral("Language"), QString::fromUtf8(e.what()));
    return false;
  }
  // Reached only after SetLanguage succeeded, and uses the name the table now holds.
  ApplyQtTranslations(table.CurrentLanguage());
  return true;
}

}  // namespace huevane
