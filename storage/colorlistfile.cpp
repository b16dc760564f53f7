/*
 * Loads a colour list file into the caller's list and comments, and saves them as text, HTML, GIMP
 * palette, CSS properties or JSON, each save handing the built bytes to WriteFileAtomically. A
 * load first puts back any copy left by a killed in-place write, reads the whole file, picks the
 * GIMP palette parser or the text parser by how the text begins, and parses into local containers.
 * The caller's list and comments are replaced only when the result counts as Replaced, so a file
 * with no readable entry leaves them as they were.
 */
#include "storage/colorlistfile.h"

#include "storage/atomicfile.h"

#include <QFile>
#include <QFileInfo>

namespace huevane {

namespace {

QString BadFileMessage(const QString &fileName) {
  return QStringLiteral("%1 is not a correct colour list file").arg(fileName);
}

}  // namespace

TColorListLoad LoadColorList(const QString &fileName, TColorList &list, TComments &comments) {
  TColorListLoad result;
  // A missing path or a folder returns the default result, status NoFile, with nothing changed and
  // no error.
  if (!QFileInfo(fileName).isFile()) return result;
  const auto failed = [&] {
    result.status = TLoadStatus::Failed;
    result.error = BadFileMessage(fileName);
    return result;
  };

  // Must come before the read, or the half-written content of a killed write would be parsed.
  RecoverInterruptedWrite(fileName);
  // Read before emptying anything, so an unreadable file costs the user nothing.
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return failed();
  const QByteArray bytes = file.readAll();
  // A read that failed partway is a failure too, not a short file parsed as if whole.
  if (file.error() != QFileDevice::NoError) return failed();

  TColorList read;
  TComments readComments;
  const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  result.gimpPalette = IsGimpPalette(text);
  const TColorListParse parse =
      result.gimpPalette ? ParseGimpPalette(text, read, readComments) : ParseColorListText(text, read, readComments);
  result.entries = parse.entries;
  result.status = parse.Ok() ? TLoadStatus::Loaded : TLoadStatus::Failed;
  // A file that is no colour list at all costs the user nothing.
  if (result.Replaced()) {
    list = std::move(read);
    comments = std::move(readComments);
  }
  // failed() keeps the entry count already set and adds the message naming the file.
  if (!parse.Ok()) return failed();
  return result;
}

bool SaveColorListAsText(const QString &fileName, const TColorList &list, const TComments &comments, QString *error) {
  return WriteFileAtomically(fileName, QByteArray::fromStdString(ColorListText(list, comments)), error);
}

bool SaveColorListAsHtml(const QString &fileName, const TColorList &list, const TComments &comments,
                         const TColorFormatter &formatColor, QString *error) {
  return WriteFileAtomically(fileName, QByteArray::fromStdString(ColorListHtml(list, comments, formatColor)), error);
}

bool SaveColorListAsGimpPalette(const QString &fileName, const TColorList &list, const TComments &comments,
                                QString *error) {
  // completeBaseName drops only the last extension: "warm.colors.gpl" names the palette
  // "warm.colors".
  const std::string name = QFileInfo(fileName).completeBaseName().toStdString();
  return WriteFileAtomically(fileName, QByteArray::fromStdString(GimpPaletteText(list, comments, name)), error);
}

bool SaveColorListAsCssProperties(const QString &fileName, const TColorList &list, const TComments &comments,
                                  QString *error) {
  return WriteFileAtomically(fileName, QByteArray::fromStdString(CssPropertiesText(list, comments)), error);
}

bool SaveColorListAsJson(const QString &fileName, const TColorList &list, const TComments &comments, QString *error) {
  return WriteFileAtomically(fileName, QByteArray::fromStdString(JsonPaletteText(list, comments)), error);
}

bool SaveColorList(const QString &fileName, bool asHtml, const TColorList &list, const TComments &comments,
                   const TColorFormatter &formatColor, QString *error) {
  // Only two of the formats are chosen here: false means the plain text format, never GIMP, CSS or
  // JSON.
  return asHtml ? SaveColorListAsHtml(fileName, list, comments, formatColor, error)
                : SaveColorListAsText(fileName, list, comments, error);
}

}  // namespace huevane
