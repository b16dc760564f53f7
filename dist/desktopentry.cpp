// Writes the desktop entry: the template's lines, and after each Name, GenericName
// or Comment line whose English text the additional texts table holds, that
// text in every language of the table as Key[locale]=... lines.
//
// usage: huevane-desktop-entry TEMPLATE OUTPUT

#include "gui/qttranslations.h"
#include "lang/inidocument.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

using namespace huevane;

namespace {

constexpr std::array<std::string_view, 3> kTranslatedKeys = {"Name", "GenericName", "Comment"};

bool ReadAll(const QString &path, QByteArray &bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  bytes = file.readAll();
  return true;
}

// The lines that follow `line` ("Key=English"): one per language that translates it.
std::string TranslationsOf(std::string_view line, const TIniDocument &texts) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = line.substr(0, equals);
  const std::string_view english = line.substr(equals + 1);
  bool translatable = false;
  for (std::string_view k : kTranslatedKeys) translatable = translatable || k == key;
  if (!translatable) return {};
  std::string out;
  for (const TIniSection &section : texts.Sections()) {
    const std::string locale = QtLocaleForLanguage(section.name);
    if (locale.empty()) continue;  // English, or a section that is no language
    const TIniEntry *entry = texts.FindEntry(section.name, english);
    if (entry == nullptr || entry->value.empty() || entry->value == english) continue;
    out.append(key).append("[").append(locale).append("]=").append(entry->value).append("\n");
  }
  return out;
}

}  // namespace

int main(int argc, char *argv[]) {
  if (argc != 3) {
    std::fputs("usage: huevane-desktop-entry TEMPLATE OUTPUT\n", stderr);
    return 2;
  }
  QByteArray templateText;
  QByteArray textsBytes;
  if (!ReadAll(QString::fromLocal8Bit(argv[1]), templateText)) {
    std::fprintf(stderr, "huevane-desktop-entry: cannot read %s\n", argv[1]);
    return 1;
  }
  if (!ReadAll(QStringLiteral(":/ADDITIONALTEXTS"), textsBytes)) {
    std::fputs("huevane-desktop-entry: the additional texts are not built in\n", stderr);
    return 1;
  }
  const TIniDocument texts(std::string_view(textsBytes.constData(), static_cast<std::size_t>(textsBytes.size())));

  std::string out;
  for (const QByteArray &rawLine : templateText.split('\n')) {
    const std::string line = rawLine.trimmed().toStdString();
    if (line.empty() && out.empty()) continue;
    out.append(line).append("\n");
    out.append(TranslationsOf(line, texts));
  }
  while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\n\n") == 0) out.pop_back();

  QSaveFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly) || file.write(out.data(), static_cast<qint64>(out.size())) < 0 ||
      !file.commit()) {
    std::fprintf(stderr, "huevane-desktop-entry: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
