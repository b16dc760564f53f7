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

int TfmColorPicker::SelectedHistoryIndex() const { return lbDraw->SelectedIndex(); }

void TfmColorPicker::AddCurrentColorToHistory() {
  FHistory.InsertTop(FCurrentColor);
  lbDraw->EntryInsertedAtTop();
  UpdateActions();
  if (FRecovery) FRecovery->ListChanged();
}

void TfmColorPicker::lbDrawClick(int) {
  const int i = SelectedHistoryIndex();
  if (i < 0) return;
  SetCurrentColor(FHistory.At(static_cast<std::size_t>(i)), false);
}

void TfmColorPicker::acCopyExecute() {
  const int i = SelectedHistoryIndex();
  if (i < 0) return;
  QApplication::clipboard()->setText(FormatColor(FHistory.At(static_cast<std::size_t>(i))));
}

void TfmColorPicker::acCommentExecute() {
  const int i = SelectedHistoryIndex();
  if (i < 0) return;
  const TColor color = FHistory.At(static_cast<std::size_t>(i));
  QString text = QString::fromStdString(FComments->GetComment(color));
  if (!TUserDialogs::InputQuery(this, acComment->text(), QString(), text)) return;
  // Stored even when empty or unchanged: every entry of the colour shows it.
  FComments->SetComment(color, text.toStdString());
  lbDraw->Relabel();
  if (FRecovery) FRecovery->ListChanged();
}

void TfmColorPicker::acDeleteExecute() {
  // One entry at most is selected.
  const int i = SelectedHistoryIndex();
  if (i < 0) return;
  FHistory.Delete(static_cast<std::size_t>(i));
  lbDraw->EntryRemoved(i);
  UpdateActions();
  if (FRecovery) FRecovery->ListChanged();
}

void TfmColorPicker::acClearExecute() {
  // The comments stay: a colour picked again finds its comment.
  FHistory.Clear();
  lbDraw->ListReset();
  UpdateActions();
  if (FRecovery) FRecovery->ListChanged();
}

void TfmColorPicker::bbCopyClick() {
  if (edCurrentColor->selectionLength() <= 0) edCurrentColor->selectAll();
  QApplication::clipboard()->setText(edCurrentColor->selectedText());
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
  const TColorListLoad load = huevane::LoadColorList(fileName, FHistory, *FComments);
  if (load.status != TLoadStatus::NoFile) {
    lbDraw->ListReset();
    UpdateActions();
    // What the list now holds is in that file.
    if (FRecovery) FRecovery->ListSaved();
  }
  if (load.status == TLoadStatus::Failed) {
    TUserDialogs::Message(this, QMessageBox::Critical, QString(), load.error);
  }
}

void TfmColorPicker::acOpenExecute() {
  int filter = 0;
  const QString name = TUserDialogs::OpenFileName(this, QString(), ListFilters(false), filter);
  if (!name.isEmpty()) LoadColorList(name);
}

void TfmColorPicker::acSaveExecute() {
  if (FHistory.Empty()) return;
  int filter = FListFilterIndex;
  const QString name = TUserDialogs::SaveFileName(this, QString(), ListFilters(true), filter, QStringLiteral("txt"));
  if (name.isEmpty()) return;
  // The chosen type, not the typed extension, decides the form.
  if (filter != 0 && filter != 1) return;
  FListFilterIndex = filter;
  QString error;
  if (!SaveColorList(name, filter == 1, FHistory, *FComments,
                     [this](TColor c) { return FormatColor(c).toStdString(); }, &error)) {
    TUserDialogs::Message(this, QMessageBox::Critical, QString(), error);
  } else if (filter == 0 && FRecovery) {
    // Only the text form can be loaded again; an HTML page keeps the copy.
    FRecovery->ListSaved();
  }
}
