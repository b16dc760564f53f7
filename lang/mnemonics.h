#pragma once
// Keyboard mnemonics ("&Open") for the items of one menu, put in when the texts of a
// language are applied: the language table's captions carry none.

#include <QList>
#include <QString>
#include <QStringList>

namespace huevane {

struct TMenuCaption {
  QString Text;     // in the current language
  QString English;  // the table's key: its letters serve scripts without suitable ones
};

// The captions with a mnemonic each where one can be found, no two alike (ignoring
// case). The first letter is preferred, then the starts of the other words, then any
// letter. A caption without a free letter of its own gets Qt's CJK form, "(&X)" at the
// end (before a trailing ellipsis), X from its English caption, then A-Z and 0-9; with
// none of those free it gets none. A '&' of the text itself is doubled. Empty
// captions stay empty. `taken` are letters other items of the menu already have.
QStringList WithMnemonics(const QList<TMenuCaption> &captions, const QList<QChar> &taken = {});

// The caption as shown without its mnemonic: "(&X)" and single '&' removed, "&&" as '&'.
QString WithoutMnemonic(const QString &caption);

// The mnemonic's character of a caption, upper case; null with none.
QChar MnemonicOf(const QString &caption);

}  // namespace huevane
