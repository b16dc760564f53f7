#include "gui/ticklabel.h"

#include <QPainter>
#include <QStyleOption>
#include <QTextLayout>

#include <cmath>
#include <utility>

TTickLabel::TTickLabel(QString alphabet, QWidget *parent) : QLabel(parent), FAlphabet(std::move(alphabet)) {}

TTickLabel::TGlyphTable TTickLabel::MeasureGlyphs(const QString &alphabet, const QFont &font, const QPaintDevice *device) {
  TGlyphTable table;
  table.ForFont = font;
  table.Dpi = device->logicalDpiY();
  const qsizetype size = alphabet.size();
  table.Usable.assign(size, false);
  table.Glyph.assign(size, 0);
  table.Advance.assign(size, 0);
  table.Overhang.assign(size, 0);
  table.Pair.assign(size * size, 0);
  // Each character alone: its glyph and advance as the layout takes them. A character the
  // font lacks (drawn from another face) or draws with several glyphs is left to the label.
  bool first = true;
  for (qsizetype c = 0; c < size; ++c) {
    QTextLayout alone(QString(alphabet[c]), font, device);
    alone.beginLayout();
    const QTextLine line = alone.createLine();
    alone.endLayout();
    const QList<QGlyphRun> runs = alone.glyphRuns();
    if (!line.isValid() || runs.size() != 1 || runs.front().glyphIndexes().size() != 1) continue;
    if (first) {
      first = false;
      table.Font = runs.front().rawFont();
      table.Ascent = line.ascent();
      table.Descent = line.descent();
    } else if (runs.front().rawFont() != table.Font) {
      continue;
    }
    table.Usable[c] = true;
    table.Glyph[c] = runs.front().glyphIndexes().front();
    table.Advance[c] = line.horizontalAdvance();
    // A glyph reaching past its advance (a T's arm) widens the text when it ends it.
    table.Overhang[c] = line.naturalTextWidth() - line.horizontalAdvance();
  }
  return table;
}

bool TTickLabel::SideBySide(qsizetype first, qsizetype second) const {
  // Each pair is laid out once, when a text first has it: whether the font kerns it, joins
  // it into one glyph or draws it with other glyphs.
  const TGlyphTable &table = *FGlyphs;
  char &known = table.Pair[first * FAlphabet.size() + second];
  if (known == 0) {
    QTextLayout layout(QString(FAlphabet[first]) + FAlphabet[second], table.ForFont, this);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    bool apart = runs.size() == 1 && runs.front().rawFont() == table.Font;
    if (apart) {
      const QList<quint32> glyphs = runs.front().glyphIndexes();
      const QList<QPointF> at = runs.front().positions();
      apart = glyphs.size() == 2 && at.size() == 2 && glyphs[0] == table.Glyph[first] &&
              glyphs[1] == table.Glyph[second] && at[1].x() - at[0].x() == table.Advance[first] &&
              at[1].y() == at[0].y();
    }
    known = apart ? 1 : 2;
  }
  return known == 1;
}

const TTickLabel::TGlyphTable &TTickLabel::Glyphs() const {
  // The face follows the font and the screen's DPI; a change of either measures again.
  if (!FGlyphs || FGlyphs->ForFont != font() || FGlyphs->Dpi != logicalDpiY())
    FGlyphs = MeasureGlyphs(FAlphabet, font(), this);
  return *FGlyphs;
}

bool TTickLabel::PlainLook() const {
  return textFormat() != Qt::RichText && !wordWrap() && frameWidth() == 0 && indent() <= 0 &&
         alignment() == (Qt::AlignLeft | Qt::AlignVCenter) && isEnabled();
}

bool TTickLabel::PlaceText(const QString &shown, QGlyphRun *run, qreal *advance, qreal *width) const {
  // A trailing space is not part of a laid-out width.
  if (!PlainLook() || shown.isEmpty() || shown.back().isSpace()) return false;
  if (textFormat() != Qt::PlainText && Qt::mightBeRichText(shown)) return false;
  const TGlyphTable &table = Glyphs();
  QList<quint32> glyphs(shown.size());
  QList<QPointF> positions(shown.size());
  qreal x = 0;
  qsizetype before = -1;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const qsizetype c = FAlphabet.indexOf(shown[i]);
    if (c < 0 || !table.Usable[c] || (before >= 0 && !SideBySide(before, c))) return false;
    glyphs[i] = table.Glyph[c];
    positions[i] = QPointF(x, 0);
    x += table.Advance[c];
    before = c;
  }
  if (run != nullptr) {
    run->setRawFont(table.Font);
    run->setGlyphIndexes(glyphs);
    run->setPositions(positions);
  }
  if (advance != nullptr) *advance = x;
  if (width != nullptr) *width = x + table.Overhang[before];
  return true;
}

bool TTickLabel::DrawsWithoutLayout() const { return PlaceText(text(), nullptr, nullptr, nullptr); }

std::optional<qreal> TTickLabel::PlainAdvance(const QString &text) const {
  qreal advance = 0;
  if (!PlaceText(text, nullptr, &advance, nullptr)) return std::nullopt;
  return advance;
}

QSize TTickLabel::sizeHint() const {
  qreal width = 0;
  if (!PlaceText(text(), nullptr, nullptr, &width)) return QLabel::sizeHint();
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
  // A single line's smallest size is its size.
  return DrawsWithoutLayout() ? sizeHint() : QLabel::minimumSizeHint();
}

void TTickLabel::paintEvent(QPaintEvent *event) {
  QGlyphRun run;
  if (!PlaceText(text(), &run, nullptr, nullptr)) {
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
