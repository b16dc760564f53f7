// The copy of unsaved colours: kept while the list holds changes the user never saved,
// and offered back at the next start when the last run did not end normally.
#include "gui/guimain.h"
#include "gui/recoverycopy.h"
#include "gui/userdialogs.h"
#include "lang/additionaltexts.h"
#include "model/colorlistformat.h"

using namespace huevane;

void TfmColorPicker::StartRecoveryCopy() {
  // Undo starts from the list the window starts with; restoring the copy is a step.
  FHistory->Forget();
  FRecovery = std::make_unique<TRecoveryCopy>(FEnvironment.RecoveryPath, [this] {
    return FColorList.Empty() ? std::string() : ColorListText(FColorList, *FComments);
  });
  if (!FRecovery->LeftOver()) return;
  bool restore = false;
  Guarded([&] {
    restore = TUserDialogs::Message(MessageOwner(), QMessageBox::Question, QString(),
                                    AdditionalText("Huevane did not end normally last time. Do you want to "
                                                   "restore the picked colours that were not saved?"),
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    // The copy holds the whole list as it was, so it replaces the start-up list.
    if (restore) LoadColorList(FRecovery->Path());
  });
  FRecovery->SettleLeftOver(restore);
  // Restored colours are still unsaved: the copy stays until they are saved.
  if (restore) FRecovery->ListChanged();
}
