/*
 * Finds the face the design's texts are drawn in, and measures how much of a box's width a text
 * may take. LoadDesignFont settles the family once per process: a Tahoma the font database already
 * lists, else Wine's files, else whatever QFontInfo resolves for a sans-serif request. TextRoom,
 * ElideKeepingTail and TextOverrun then work in pixels of whatever font the caller passes, so a
 * text can be cut or checked against the room its box leaves.
 */
#include "gui/appfont.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

namespace huevane {

namespace {

const QString kDesignFamily = QStringLiteral("Tahoma");

// The family the system substitutes for a Tahoma request, with the sans-serif hint steering the
// fallback; used only when no Tahoma could be made known.
QString ResolvedFamily() {
  QFont font(kDesignFamily);
  font.setStyleHint(QFont::SansSerif);
  return QFontInfo(font).family();
}

}  // namespace

// Adding 36 rounds half up as MulDiv does: 96 gives 804 / 72 = 11. A dpi of zero or less is taken
// as 1, which gives 0.
int DesignFontPixels(int dpi) {
  // MulDiv(8, dpi, 72): 11 at 96, 13 at 120, 16 at 144, 21 at 192.
  return (8 * std::max(dpi, 1) + 36) / 72;
}

QStringList DesignFontFiles() {
  return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"), QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
}

// The static makes the first call's `files` the only ones ever tried; arguments of later calls are
// ignored.
QString LoadDesignFont(const QStringList &files) {
  // Asked of the font database while Tahoma is known: resolving a font through QFontInfo
  // loads a face at start that no window uses.
  static const QString family = [&files] {
    // A system Tahoma wins: no file is added.
    if (QFontDatabase::families().contains(kDesignFamily)) return kDesignFamily;
    bool loaded = false;
    for (const QString &file : files) {
      if (!QFile::exists(file)) continue;
      // Every existing file is added, even after an earlier one supplied the family, so the bold
      // face registers too; a failed add gives a negative id and leaves `loaded` as it was.
      const int id = QFontDatabase::addApplicationFont(file);
      loaded = loaded || (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kDesignFamily));
    }
    return loaded ? kDesignFamily : ResolvedFamily();
  }();
  return family;
}

// Each kind is tried in turn, and anything else gets its plain contents width. The result can be
// negative for a box narrower than its style's margins.
int TextRoom(const QWidget *box) {
  if (const auto *label = qobject_cast<const QLabel *>(box)) {
    return label->contentsRect().width() - 2 * label->margin();
  }
  if (const auto *edit = qobject_cast<const QLineEdit *>(box)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    // The style derives the contents rectangle from lineWidth, so a framed edit must report its
    // frame width here.
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int kEditSideMargin = 2;  // QLineEdit's own, on each side
    return contents.width() - margins.left() - margins.right() - 2 * kEditSideMargin;
  }
  if (const auto *combo = qobject_cast<const QComboBox *>(box)) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // An icon on the current item takes its width plus a 4-pixel gap from the field.
    return field.width() - (combo->itemIcon(combo->currentIndex()).isNull() ? 0 : combo->iconSize().width() + 4);
  }
  if (const auto *button = qobject_cast<const QAbstractButton *>(box)) {
    QStyleOptionButton option;
    option.initFrom(button);
    // What QPushButton's size hint adds round its caption.
    const QStyle *style = button->style();
    return button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) -
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
  }
  return box->contentsRect().width();
}

// Only `head` is shortened, into the room left after the tail's width: with room 100 and a
// 30-pixel tail, `head` gets 70.
QString ElideKeepingTail(const QFont &font, const QString &head, const QString &tail, int room, const QString &alone) {
  const QFontMetrics metrics(font);
  if (metrics.horizontalAdvance(head + tail) <= room) return head + tail;
  const QString ellipsis(QChar(0x2026));
  const QString shortHead = metrics.elidedText(head, Qt::ElideRight, room - metrics.horizontalAdvance(tail));
  // An ellipsis alone tells nothing.
  if (shortHead.isEmpty() || shortHead == ellipsis) return alone;
  return shortHead + tail;
}

// Not clamped: a negative result is the number of pixels to spare.
int TextOverrun(const QFont &font, const QString &text, int room) {
  return QFontMetrics(font).horizontalAdvance(text) - room;
}

}  // namespace huevane
