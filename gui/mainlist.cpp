// The colour list's commands: entries in and out, the clipboard, comments, and the
// list's files.
#include "gui/colorlistview.h"
#include "gui/guimain.h"
#include "gui/recoverycopy.h"
#include "gui/userdialogs.h"
#include "lang/guilang.h"
#include "storage/colorlistfile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

using namespace huevane;

int TfmColorPicker::SelectedListIndex() const { return FListView->SelectedIndex(); }

void TfmColorPicker::AddToList(TColor color) {
  FColorList.InsertTop(color);
  FListView->EntryInsertedAtTop();
  UpdateActions();
  if (FRecovery) FRecovery->ListChanged();
}

void TfmColorPicker::ListClick(int) {
  const int i = SelectedListIndex();
  if (i < 0) return;
  SetCurrentColor(FColorList.At(static_cast<std::size_t>(i)), false);
}

void TfmColorPicker::acCopyExecute() {
  const int i = SelectedListIndex();
  if (i < 0) return;
  QApplication::clipboard()->setText(FormatColor(FColorList.At(static_cast<std::size_t>(i))));
}

void TfmColorPicker::acCommentExecute() {
  const int i = SelectedListIndex();
  if (i < 0) return;
  const TColor color = FColorList.At(static_cast<std::size_t>(i));
  QString text = QString::fromStdString(FComments->GetComment(color));
  if (!TUserDialogs::InputQuery(this, Command("acComment")->text(), QString(), text)) return;
  // Stored even when empty or unchanged: every entry of the colour shows it.
  FComments->SetComment(color, text.toStdString());
  FListView->Relabel();
  if (FRecovery) FRecovery->ListChanged();
}

void TfmColorPicker::acDeleteExecute() {
  // One entry at most is selected.
  const int i = SelectedListIndex();
  if (i < 0) return;
  FColorList.Delete(static_cast<std::size_t>(i));
  FListView->EntryRemoved(i);
  UpdateActions();
  if (FRecovery) FRecovery->ListChanged();
}

void TfmColorPicker::acClearExecute() {
  // The comments stay: a colour picked again finds its comment.
  FColorList.Clear();
  FListView->ListReset();
  UpdateActions();
  if (FRecovery) FRecovery->ListChanged();
}

void TfmColorPicker::bbCopyClick() {
  if (FValueBox->selectionLength() <= 0) FValueBox->selectAll();
  QApplication::clipboard()->setText(FValueBox->selectedText());
}

// ---- Files --------------------------------------------------------------------------

namespace {

QStringList ListFilters(bool withHtml) {
  QStringList filters{Tr("Colour List") + QStringLiteral(" (*.txt)")};
  if (withHtml) filters << QStringLiteral("HTML (*.htm)");
  return filters;
}

}  // namespace

void TfmColorPicker::LoadColorList(const QString &fileName) {
  const TColorListLoad load = huevane::LoadColorList(fileName, FColorList, *FComments);
  if (load.status != TLoadStatus::NoFile) {
    FListView->ListReset();
    UpdateActions();
    // What the list now holds is in that file.
    if (FRecovery) FRecovery->ListSaved();
  }
  if (load.status == TLoadStatus::Failed) {
    TUserDialogs::Message(MessageOwner(), QMessageBox::Critical, QString(), load.error);
  }
}

void TfmColorPicker::acOpenExecute() {
  int filter = 0;
  const QString name = TUserDialogs::OpenFileName(this, QString(), ListFilters(false), filter);
  if (!name.isEmpty()) LoadColorList(name);
}

void TfmColorPicker::acSaveExecute() {
  if (FColorList.Empty()) return;
  int filter = FListFilterIndex;
  const QString name = TUserDialogs::SaveFileName(this, QString(), ListFilters(true), filter, QStringLiteral("txt"));
  if (name.isEmpty()) return;
  // The chosen type, not the typed extension, decides the form.
  if (filter != 0 && filter != 1) return;
  FListFilterIndex = filter;
  QString error;
  if (!SaveColorList(name, filter == 1, FColorList, *FComments,
                     [this](TColor c) { return FormatColor(c).toStdString(); }, &error)) {
    TUserDialogs::Message(this, QMessageBox::Critical, QString(), error);
  } else if (filter == 0 && FRecovery) {
    // Only the text form can be loaded again; an HTML page keeps the copy.
    FRecovery->ListSaved();
  }
}
