#include "lang/additionaltexts.h"

#include "lang/guilang.h"
#include "lang/inidocument.h"

#include <QFile>

namespace huevane {

namespace {

const TIniDocument &AdditionalTable() {
  static const TIniDocument table = [] {
    QFile file(QStringLiteral(":/ADDITIONALTEXTS"));
    if (!file.open(QIODevice::ReadOnly)) return TIniDocument();
    const QByteArray text = file.readAll();
    return TIniDocument(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  }();
  return table;
}

}  // namespace

QString AdditionalText(std::string_view english) {
  const std::string &language = LanguageTable().CurrentLanguage();
  const TIniEntry *entry = AdditionalTable().FindEntry(language.empty() ? "English" : language, english);
  return QString::fromStdString(std::string(entry != nullptr ? std::string_view(entry->value) : english));
}

QString CaptionWithColon(const QString &caption) {
  const bool french =
      QString::fromStdString(LanguageTable().CurrentLanguage()).compare(QLatin1String("French"), Qt::CaseInsensitive) ==
      0;
  return caption + (french ? QStringLiteral("\u00A0: ") : QStringLiteral(": "));
}

}  // namespace huevane
