#include "gui/ticklabel.h"

#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>
#include <utility>

TTickLabel::TTickLabel(QString alphabet, QWidget *parent) : QLabel(parent), FAlphabet(std::move(alphabet)) {}

TTickLabel::TGlyphTable TTickLabel::MeasureGlyphs(const QString &alphabet, const QFont &font, const QPaintDevice *device) {
  TGlyphTable unusable;
  unusable.ForFont = font;
  unusable.Dpi = device->logicalDpiY();
  TGlyphTable table = unusable;
  const qsizetype size = alphabet.size();
  if (size == 0) return table;
  // Every ordered pair side by side, once each: the pairs where the layout kerns, joins
  // or swaps a glyph are the ones a text may not contain.
  QString pairs;
  for (const QChar first : alphabet)
    for (const QChar second : alphabet) pairs.append(first).append(second);
  QTextLayout layout(pairs, font, device);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return unusable;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  for (const QGlyphRun &run : layout.glyphRuns()) {
    // A character from another face (the font lacks it) is left to the label.
    if (!glyphs.isEmpty() && run.rawFont() != table.Font) return unusable;
    table.Font = run.rawFont();
    glyphs += run.glyphIndexes();
    positions += run.positions();
  }
  if (glyphs.size() != pairs.size()) return unusable;

  table.Glyph.assign(size, 0);
  table.Advance.assign(size, 0);
  table.Overhang.assign(size, 0);
  table.Joined.assign(size * size, false);
  std::vector<bool> seen(size, false);
  for (qsizetype i = 0; i < pairs.size(); ++i) {
    const qsizetype c = alphabet.indexOf(pairs[i]);
    if (!seen[c]) seen[c] = true, table.Glyph[c] = glyphs[i];
  }
  // A character's own advance, as the layout takes it for the character alone.
  for (qsizetype c = 0; c < size; ++c) {
    QTextLayout alone(QString(alphabet[c]), font, device);
    alone.beginLayout();
    const QTextLine only = alone.createLine();
    alone.endLayout();
    if (!only.isValid()) return unusable;
    table.Advance[c] = only.horizontalAdvance();
    // A glyph reaching past its advance (a T's arm) widens the text when it ends it.
    table.Overhang[c] = only.naturalTextWidth() - only.horizontalAdvance();
  }
  for (qsizetype i = 0; i + 1 < pairs.size(); ++i) {
    const qsizetype c = alphabet.indexOf(pairs[i]), n = alphabet.indexOf(pairs[i + 1]);
    const bool apart = positions[i + 1].x() - positions[i].x() == table.Advance[c] &&
                       positions[i + 1].y() == positions[i].y() && glyphs[i] == table.Glyph[c] &&
                       glyphs[i + 1] == table.Glyph[n];
    if (!apart) table.Joined[c * size + n] = true;
  }
  table.Ascent = line.ascent();
  table.Descent = line.descent();
  return table;
}

const TTickLabel::TGlyphTable &TTickLabel::Glyphs() const {
  // The face follows the font and the screen's DPI; a change of either measures again.
  if (!FGlyphs || FGlyphs->ForFont != font() || FGlyphs->Dpi != logicalDpiY())
    FGlyphs = MeasureGlyphs(FAlphabet, font(), this);
  return *FGlyphs;
}

bool TTickLabel::PlainLook() const {
  return textFormat() != Qt::RichText && !wordWrap() && frameWidth() == 0 && indent() <= 0 &&
         alignment() == (Qt::AlignLeft | Qt::AlignVCenter) && isEnabled() && !text().isEmpty() &&
         !text().back().isSpace() && (textFormat() == Qt::PlainText || !Qt::mightBeRichText(text()));
}

bool TTickLabel::PlaceText(QGlyphRun *run, qreal *width) const {
  if (!PlainLook()) return false;
  const TGlyphTable &table = Glyphs();
  if (table.Glyph.empty()) return false;
  const QString shown = text();
  const qsizetype size = FAlphabet.size();
  QList<quint32> glyphs(shown.size());
  QList<QPointF> positions(shown.size());
  qreal x = 0;
  qsizetype before = -1;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const qsizetype c = FAlphabet.indexOf(shown[i]);
    if (c < 0 || (before >= 0 && table.Joined[before * size + c])) return false;
    glyphs[i] = table.Glyph[c];
    positions[i] = QPointF(x, 0);
    x += table.Advance[c];
    before = c;
  }
  x += table.Overhang[before];
  if (run != nullptr) {
    run->setRawFont(table.Font);
    run->setGlyphIndexes(glyphs);
    run->setPositions(positions);
  }
  *width = x;
  return true;
}

bool TTickLabel::DrawsWithoutLayout() const {
  qreal width = 0;
  return PlaceText(nullptr, &width);
}

QSize TTickLabel::sizeHint() const {
  qreal width = 0;
  if (!PlaceText(nullptr, &width)) return QLabel::sizeHint();
  const TGlyphTable &table = Glyphs();
  // What the label adds round the text depends on its margins, not on the text: asked once.
  if (!table.HintExtra || table.HintMargin != margin() || table.HintContents != contentsMargins()) {
    const QSize hint = QLabel::sizeHint();
    table.HintExtra = QSize(hint.width() - static_cast<int>(std::ceil(width)), hint.height());
    table.HintMargin = margin();
    table.HintContents = contentsMargins();
  }
  return {static_cast<int>(std::ceil(width)) + table.HintExtra->width(), table.HintExtra->height()};
}

QSize TTickLabel::minimumSizeHint() const {
  qreal width = 0;
  // A single line's smallest size is its size.
  return PlaceText(nullptr, &width) ? sizeHint() : QLabel::minimumSizeHint();
}

void TTickLabel::paintEvent(QPaintEvent *event) {
  QGlyphRun run;
  qreal width = 0;
  if (!PlaceText(&run, &width)) {
    QLabel::paintEvent(event);
    return;
  }
  const TGlyphTable &table = Glyphs();
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
  const QRectF box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const qreal top = box.top() + (box.height() - (table.Ascent + table.Descent)) / 2;
  painter.drawGlyphRun(QPointF(box.left(), top + table.Ascent), run);
}
