#pragma once
// Colour list files: loading a text file or a GIMP palette into the list, and
// saving the list as a text file, an HTML page, a GIMP palette, CSS custom
// properties or JSON. Saves are atomic: the old file stays whole until
// the new one is complete.

#include "model/colorlist.h"
#include "model/colorlistformat.h"
#include "model/paletteformats.h"

#include <QString>

#include <cstddef>

namespace huevane {

enum class TLoadStatus {
  Loaded,  // the list and comments now hold the file
  NoFile,  // no file of that name (a folder does not count): nothing changed
  Failed,  // see `error`; what was read before the failure is the list, if anything was
};

struct TColorListLoad {
  TLoadStatus status = TLoadStatus::NoFile;
  QString error;             // "<file> is not a correct colour list file"
  std::size_t entries = 0;   // entries now in the list from this file
  bool gimpPalette = false;  // the file was read as a GIMP palette

  // Whether the list and comments now come from the file.
  bool Replaced() const { return status == TLoadStatus::Loaded || (status == TLoadStatus::Failed && entries > 0); }
};

// Replaces the list and all comments by the file's entries, read as a GIMP palette
// when it begins as one and as a colour list text file otherwise. A file that cannot
// be read, or of which not one entry can be read, changes nothing; a later bad line
// stops the load after the entries before it.
TColorListLoad LoadColorList(const QString &fileName, TColorList &list, TComments &comments);

// On failure these return false and set `error` to a message naming the file;
// the old file, if any, is left as it was.
[[nodiscard]] bool SaveColorListAsText(const QString &fileName, const TColorList &list, const TComments &comments,
                                       QString *error);
[[nodiscard]] bool SaveColorListAsHtml(const QString &fileName, const TColorList &list, const TComments &comments,
                                       const TColorFormatter &formatColor, QString *error);
// The palette is named after the file, without its extension.
[[nodiscard]] bool SaveColorListAsGimpPalette(const QString &fileName, const TColorList &list,
                                              const TComments &comments, QString *error);
[[nodiscard]] bool SaveColorListAsCssProperties(const QString &fileName, const TColorList &list,
                                                const TComments &comments, QString *error);
[[nodiscard]] bool SaveColorListAsJson(const QString &fileName, const TColorList &list, const TComments &comments,
                                       QString *error);
[[nodiscard]] bool SaveColorList(const QString &fileName, bool asHtml, const TColorList &list,
                                 const TComments &comments, const TColorFormatter &formatColor, QString *error);

}  // namespace huevane
