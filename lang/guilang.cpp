#include "lang/guilang.h"

#include <QFile>

namespace huevane {

std::string TLanguage::Translate(std::string_view key) const {
  const TIniEntry *entry = FindEntry(FCurrentLanguage, key);
  return std::string(entry != nullptr ? std::string_view(entry->value) : key);
}

void TLanguage::SetLanguage(const std::string &name) {
  if (name.empty()) {
    FCurrentLanguage = "English";
    return;
  }
  if (name == FCurrentLanguage) return;
  if (!HasLanguage(name)) throw ELanguageError("No such language: " + name);
  FCurrentLanguage = name;
}

TLanguage &LanguageTable() {
  static TLanguage table = [] {
    QFile file(QStringLiteral(":/LANGUAGES"));
    if (!file.open(QIODevice::ReadOnly)) return TLanguage();
    const QByteArray text = file.readAll();
    return TLanguage(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  }();
  return table;
}

QString Tr(std::string_view key) { return QString::fromStdString(LanguageTable().Translate(key)); }

}  // namespace huevane
