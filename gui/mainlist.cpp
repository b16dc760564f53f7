// The colour list's commands: entries in and out, the clipboard, comments, and the
// list's files.
#include "gui/colorlistview.h"
#include "gui/guimain.h"
#include "gui/listfiletypes.h"
#include "gui/recoverycopy.h"
#include "gui/userdialogs.h"
#include "lang/guilang.h"
#include "lang/mnemonics.h"
#include "storage/colorlistfile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

using namespace huevane;

int TfmColorPicker::SelectedListIndex() const { return FListView->SelectedIndex(); }

void TfmColorPicker::AddToList(TColor color) {
  FHistory->InsertTop(color);
  ShowListChange({TListChange::Inserted, 0});
}

void TfmColorPicker::ShowListChange(TListChange change) {
  switch (change.kind) {
    case TListChange::None: return;
    case TListChange::Inserted:
      if (change.index == 0) {
        FListView->EntryInsertedAtTop();
      } else {
        // An entry put back by an undo comes back selected.
        FListView->ListChanged();
        FListView->SetSelectedIndex(static_cast<int>(change.index));
      }
      break;
    case TListChange::Removed: FListView->EntryRemoved(static_cast<int>(change.index)); break;
    case TListChange::Replaced: FListView->ListReset(); break;
    case TListChange::Relabelled: FListView->Relabel(); break;
  }
  UpdateActions();
  if (!FRecovery) return;
  // Undone back to what a file holds, the list has no unsaved colours.
  if (FHistory->AtSaved()) {
    FRecovery->ListSaved();
  } else {
    FRecovery->ListChanged();
  }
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
  if (!TUserDialogs::InputQuery(this, WithoutMnemonic(Command("acComment")->text()), QString(), text)) return;
  // Stored even when empty or unchanged: every entry of the colour shows it.
  FHistory->SetComment(color, text.toStdString());
  ShowListChange({TListChange::Relabelled});
}

void TfmColorPicker::acDeleteExecute() {
  // One entry at most is selected.
  const int i = SelectedListIndex();
  if (i < 0) return;
  FHistory->Delete(static_cast<std::size_t>(i));
  ShowListChange({TListChange::Removed, static_cast<std::size_t>(i)});
}

void TfmColorPicker::acClearExecute() {
  // The comments stay: a colour picked again finds its comment.
  FHistory->Clear();
  ShowListChange({TListChange::Replaced});
}

void TfmColorPicker::acUndoExecute() { ShowListChange(FHistory->Undo()); }

void TfmColorPicker::acRedoExecute() { ShowListChange(FHistory->Redo()); }

void TfmColorPicker::bbCopyClick() {
  if (FValueBox->selectionLength() <= 0) FValueBox->selectAll();
  QApplication::clipboard()->setText(FValueBox->selectedText());
}

// ---- Files --------------------------------------------------------------------------

bool TfmColorPicker::LoadColorList(const QString &fileName, const TListFileType *type, TColorListLoad *loaded) {
  TColorList list;
  TComments comments;
  const TColorListLoad load = (type != nullptr ? type->Read : huevane::LoadColorList)(fileName, list, comments);
  if (loaded != nullptr) *loaded = load;
  // A file of which not one entry could be read leaves the list as it was.
  if (load.Replaced()) {
    FHistory->Replace(std::move(list), std::move(comments));
    ShowListChange({TListChange::Replaced});
  }
  if (load.status == TLoadStatus::Failed) {
    TUserDialogs::Message(MessageOwner(), QMessageBox::Critical, QString(), load.error);
  }
  return load.Replaced();
}

void TfmColorPicker::acOpenExecute() {
  const std::vector<const TListFileType *> types = OpenFileTypes();
  int filter = 0;
  const QString name = TUserDialogs::OpenFileName(this, QString(), FileFilters(types), filter);
  if (name.isEmpty()) return;
  const TListFileType &type = *types.at(filter >= 0 && static_cast<std::size_t>(filter) < types.size() ? filter : 0);
  TColorListLoad load;
  if (!LoadColorList(name, &type, &load)) return;
  // Save writes back to it, in the form it was read in (lists and palettes are told by content).
  FListFile = name;
  FListFileType = &OpenedFileType(load);
  // What the list now holds is in that file.
  FHistory->MarkSaved();
  if (FRecovery) FRecovery->ListSaved();
}

void TfmColorPicker::acSaveToFileExecute() {
  if (FColorList.Empty()) return;
  if (FListFileType == nullptr || FListFile.isEmpty()) {
    acSaveExecute();
    return;
  }
  SaveListAs(FListFile, *FListFileType);
}

bool TfmColorPicker::SaveListAs(const QString &fileName, const TListFileType &type) {
  QString error;
  if (!type.Write(
          fileName, FColorList, *FComments, [this](TColor c) { return FormatColor(c).toStdString(); }, &error)) {
    TUserDialogs::Message(this, QMessageBox::Critical, QString(), error);
    return false;
  }
  if (type.KeepsEverything) {
    // Other types cannot give everything back when opened: the copy stays.
    FHistory->MarkSaved();
    if (FRecovery) FRecovery->ListSaved();
  }
  return true;
}

void TfmColorPicker::acSaveExecute() {
  if (FColorList.Empty()) return;
  const std::vector<const TListFileType *> types = SaveFileTypes();
  QStringList suffixes;
  for (const TListFileType *type : types) suffixes << QLatin1String(type->Suffix);
  int filter = FListFilterIndex;
  QString name = TUserDialogs::SaveFileName(this, QString(), FileFilters(types), filter, suffixes);
  if (name.isEmpty()) return;
  // The chosen type, not the typed extension, decides the form.
  if (filter < 0 || static_cast<std::size_t>(filter) >= types.size()) return;
  FListFilterIndex = filter;
  const TListFileType &type = *types[static_cast<std::size_t>(filter)];
  name = WithSuffix(name, type);
  if (!SaveListAs(name, type)) return;
  FListFile = name;
  FListFileType = &type;
}
