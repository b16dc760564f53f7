#include "lang/mnemonics.h"

#include <QSet>

namespace huevane {

namespace {

// Letters typed on the keyboards of these scripts are ordinary keys; ideographs,
// syllabaries and Thai (its marks stack under letters) take the appended form.
bool InlineLetter(QChar c) {
  if (c.unicode() < 128) return c.isLetterOrNumber();
  if (!c.isLetter()) return false;
  switch (c.script()) {
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Arabic: return true;
    default: return false;
  }
}

bool AsciiLetterOrDigit(QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); }

QString Key(QChar c) { return QString(c).toCaseFolded(); }

// Places in `text` to try, in order of preference: the first letter, the starts of the
// other words, then every other letter.
QList<qsizetype> Candidates(const QString &text) {
  QList<qsizetype> first, starts, rest;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!InlineLetter(text[i])) continue;
    const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
    if (first.isEmpty()) {
      first << i;
    } else if (wordStart) {
      starts << i;
    } else {
      rest << i;
    }
  }
  return first + starts + rest;
}

QString Escaped(const QString &text) {
  QString escaped = text;
  return escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
}

QString Appended(const QString &text, QChar letter) {
  const QString mark = QStringLiteral("(&") + letter.toUpper() + QLatin1Char(')');
  for (const QString &tail : {QStringLiteral("..."), QStringLiteral("\u2026")}) {
    if (text.endsWith(tail)) return Escaped(text.chopped(tail.size())) + mark + tail;
  }
  return Escaped(text) + mark;
}

}  // namespace

QStringList WithMnemonics(const QList<TMenuCaption> &captions, const QList<QChar> &alreadyTaken) {
  QSet<QString> taken;
  for (const QChar c : alreadyTaken) taken.insert(Key(c));
  QStringList result;
  for (const TMenuCaption &caption : captions) {
    const QString &text = caption.Text;
    QString marked;
    if (!text.isEmpty()) {
      for (const qsizetype i : Candidates(text)) {
        if (taken.contains(Key(text[i]))) continue;
        taken.insert(Key(text[i]));
        marked = Escaped(text.left(i)) + QLatin1Char('&') + Escaped(text.mid(i));
        break;
      }
    }
    if (marked.isEmpty() && !text.isEmpty()) {
      QString pool;
      for (const QChar c : caption.English) {
        if (AsciiLetterOrDigit(c)) pool += c;
      }
      pool += QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
      for (const QChar c : pool) {
        if (taken.contains(Key(c))) continue;
        taken.insert(Key(c));
        marked = Appended(text, c);
        break;
      }
    }
    result << (marked.isEmpty() ? Escaped(text) : marked);
  }
  return result;
}

// Where an appended "(&X)" would end: before a closing ellipsis and a final line break.
static qsizetype AppendedFormEnd(const QString &text) {
  qsizetype end = text.size();
  if (end > 0 && text[end - 1] == QLatin1Char('\n')) --end;
  const QStringView head = QStringView(text).first(end);
  if (head.endsWith(QLatin1String("..."))) return end - 3;
  if (head.endsWith(QChar(0x2026))) return end - 1;
  return end;
}

QString WithoutMnemonic(const QString &caption) {
  // The appended form "(&X)" goes whole; a hand-written scan, since a regular expression
  // here would be the only one compiled at start.
  QString text = caption;
  const qsizetype end = AppendedFormEnd(text);
  if (end >= 4 && text[end - 1] == QLatin1Char(')')) {
    // X is one character, which may be a surrogate pair.
    const qsizetype width = end >= 5 && text[end - 2].isLowSurrogate() && text[end - 3].isHighSurrogate() ? 2 : 1;
    const qsizetype open = end - 3 - width;
    if (open >= 0 && text[open] == QLatin1Char('(') && text[open + 1] == QLatin1Char('&') &&
        text[open + 2] != QLatin1Char('&')) {
      text.remove(open, end - open);
    }
  }
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

QChar MnemonicOf(const QString &caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
    ++i;
  }
  return QChar();
}

}  // namespace huevane
