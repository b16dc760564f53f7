/*
 * Returns a view of a Qt resource's bytes: into the resource itself when it is stored
 * uncompressed, otherwise into an unpacked copy that is kept for the run.
 */
#include "lang/builtintext.h"

#include <QByteArray>
#include <QResource>

#include <deque>

namespace huevane {

std::string_view BuiltInText(const QString &path) {
  const QResource resource(path);
  if (!resource.isValid()) return {};
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    return {reinterpret_cast<const char *>(resource.data()), static_cast<std::size_t>(resource.size())};
  }
  // Stored compressed after all: unpacked once and kept.
  static std::deque<QByteArray> unpacked;
  const QByteArray &text = unpacked.emplace_back(resource.uncompressedData());
  return {text.constData(), static_cast<std::size_t>(text.size())};
}

}  // namespace huevane
