#pragma once
// The colour list's file types, one row each: the file dialogs' filter, the suffix a
// typed name without one gets, and what writes the file and, for types that can be
// opened again, reads it. A new type is a row of listfiletypes.cpp.

#include "model/colorlist.h"
#include "model/colorlistformat.h"
#include "storage/colorlistfile.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace huevane {

// Where a file type's name is translated.
enum class TCaptionSource : unsigned char { LanguageTable, AdditionalTexts, Untranslated };

struct TListFileType {
  using TRead = TColorListLoad (*)(const QString &fileName, TColorList &list, TComments &comments);

  const char *Caption;  // the filter's name in English
  TCaptionSource CaptionSource;
  const char *Pattern;  // "*.txt"
  const char *Suffix;   // added to a name typed without one
  // Null where the type cannot be saved or opened.
  bool (*Write)(const QString &fileName, const TColorList &list, const TComments &comments,
                const TColorFormatter &formatColor, QString *error);
  TRead Read;
  // Opening the file gives back the list and comments whole: after a save in this type
  // the list has no unsaved colours.
  bool KeepsEverything;
};

std::span<const TListFileType> ListFileTypes();
// The type a loaded file is saved back in (Save after Open): what it was read as.
const TListFileType &OpenedFileType(const TColorListLoad &load);
// The types of the save dialog and of the open dialog, in the dialogs' order.
std::vector<const TListFileType *> SaveFileTypes();
std::vector<const TListFileType *> OpenFileTypes();

// "Colour List (*.txt)" in the current language, one per type.
QStringList FileFilters(const std::vector<const TListFileType *> &types);
// The name with the type's suffix when it was typed without any.
QString WithSuffix(const QString &fileName, const TListFileType &type);

}  // namespace huevane
