#pragma once
// Texts the program shows beyond the 42 keys of the language table (the close
// question's check box, the contrast verdicts, ...). Kept in a table of their own,
// one section per language of the language table, so the table itself stays as
// users and translators know it.

#include <QString>

#include <string_view>

namespace huevane {

// The text for `english` in the language table's current language; the English
// wording itself when that language or the text is missing.
QString AdditionalText(std::string_view english);

// "<caption>: " as the program writes a caption before a value ("Hotkeys: Alt+X");
// French typography wants a no-break space before the colon.
QString CaptionWithColon(const QString &caption);

}  // namespace huevane
