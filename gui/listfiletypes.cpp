/*
 * Keeps a fixed table of colour list file types, each with a caption, where that caption is
 * translated, a dialog pattern, a suffix, a writer and an optional reader. The open and save
 * dialogs take their lists from it by filtering on reader or writer, FileFilters turns a list into
 * filter strings, and WithSuffix completes a typed name. The text, GIMP, CSS and JSON savers take
 * no formatter, so thin wrappers give them the one Write signature the table needs.
 */
#include "gui/listfiletypes.h"

#include "lang/additionaltexts.h"
#include "lang/guilang.h"

#include <QFileInfo>

#include <array>

namespace huevane {

namespace {

// The formatter is accepted only to fit the table's Write signature and is ignored.
bool WriteText(const QString &fileName, const TColorList &list, const TComments &comments, const TColorFormatter &,
               QString *error) {
  return SaveColorListAsText(fileName, list, comments, error);
}

bool WriteGimpPalette(const QString &fileName, const TColorList &list, const TComments &comments,
                      const TColorFormatter &, QString *error) {
  return SaveColorListAsGimpPalette(fileName, list, comments, error);
}

bool WriteCssProperties(const QString &fileName, const TColorList &list, const TComments &comments,
                        const TColorFormatter &, QString *error) {
  return SaveColorListAsCssProperties(fileName, list, comments, error);
}

bool WriteJson(const QString &fileName, const TColorList &list, const TComments &comments, const TColorFormatter &,
               QString *error) {
  return SaveColorListAsJson(fileName, list, comments, error);
}

// A palette reads back with the same colours and comments, but a comment that is just
// the colour's own #RRGGBB does not survive: the copy of unsaved colours stays.
constexpr std::array kTypes = {
    TListFileType{"Colour List", TCaptionSource::LanguageTable, "*.txt", "txt", WriteText, LoadColorList, true},
    TListFileType{"HTML", TCaptionSource::Untranslated, "*.htm", "htm", SaveColorListAsHtml, nullptr, false},
    TListFileType{"GIMP Palette", TCaptionSource::AdditionalTexts, "*.gpl", "gpl", WriteGimpPalette, LoadColorList,
                  false},
    TListFileType{"CSS Custom Properties", TCaptionSource::AdditionalTexts, "*.css", "css", WriteCssProperties, nullptr,
                  false},
    TListFileType{"JSON", TCaptionSource::AdditionalTexts, "*.json", "json", WriteJson, nullptr, false},
};

// Untranslated captions such as "HTML" fall through to their UTF-8 bytes as written.
QString CaptionOf(const TListFileType &type) {
  switch (type.CaptionSource) {
    case TCaptionSource::LanguageTable: return Tr(type.Caption);
    case TCaptionSource::AdditionalTexts: return AdditionalText(type.Caption);
    case TCaptionSource::Untranslated: break;
  }
  return QString::fromUtf8(type.Caption);
}

}  // namespace

std::span<const TListFileType> ListFileTypes() { return kTypes; }

// Relies on the table's order: index 2 is GIMP Palette and index 0 Colour List, so reordering
// kTypes changes what this returns.
const TListFileType &OpenedFileType(const TColorListLoad &load) { return load.gimpPalette ? kTypes[2] : kTypes[0]; }

// Keeps the table's order; the pointers point into the static table and stay valid for the
// program's life.
std::vector<const TListFileType *> SaveFileTypes() {
  std::vector<const TListFileType *> types;
  for (const TListFileType &type : kTypes) {
    if (type.Write != nullptr) types.push_back(&type);
  }
  return types;
}

// As the table stands, only Colour List and GIMP Palette have a reader.
std::vector<const TListFileType *> OpenFileTypes() {
  std::vector<const TListFileType *> types;
  for (const TListFileType &type : kTypes) {
    if (type.Read != nullptr) types.push_back(&type);
  }
  return types;
}

QStringList FileFilters(const std::vector<const TListFileType *> &types) {
  QStringList filters;
  for (const TListFileType *type : types) {
    // For the HTML type this gives "HTML (*.htm)".
    filters << CaptionOf(*type) + QStringLiteral(" (") + QLatin1String(type->Pattern) + QLatin1Char(')');
  }
  return filters;
}

QString WithSuffix(const QString &fileName, const TListFileType &type) {
  // Only a name without any suffix gets one: "colours" saved as GIMP Palette becomes
  // "colours.gpl", while "colours.txt" saved as HTML and an empty name stay unchanged.
  if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty()) return fileName;
  return fileName + QLatin1Char('.') + QLatin1String(type.Suffix);
}

}  // namespace huevane
