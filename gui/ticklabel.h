#pragma once
// A label whose plain text changes on every tick, such as the pointer's place. A label
// lays its text out afresh for each new text and again for each paint; ten times a second
// that layout was most of what a moving pointer cost. This label measures the characters
// of a small alphabet once per font, and each pair of them once, when a text first has it,
// to learn whether the font's layout puts the two side by side at their own advances (no
// kerning, no ligature). A text made of such pairs is then placed by adding advances and
// drawn as one glyph run, the same pixels the label itself would draw; any other text is
// drawn and sized by QLabel.

#include <QGlyphRun>
#include <QLabel>
#include <QList>
#include <QMargins>
#include <QRawFont>
#include <QSize>

#include <optional>
#include <vector>

class TTickLabel : public QLabel {
  Q_OBJECT

public:
  TTickLabel(QString alphabet, QWidget *parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Whether the current text is drawn by adding advances.
  bool DrawsWithoutLayout() const;
  // The advance of `text` in this label's font, as QFontMetrics::horizontalAdvance gives
  // it, when the label would draw the text without a layout; else nothing.
  std::optional<qreal> PlainAdvance(const QString &text) const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  // The alphabet's glyphs in one font, for the characters whose layout can be followed.
  struct TGlyphTable {
    QFont ForFont;  // the label's font and DPI it was measured for
    int Dpi = 0;
    QRawFont Font;
    std::vector<bool> Usable;  // by the character's place in the alphabet
    std::vector<quint32> Glyph;
    std::vector<qreal> Advance;
    std::vector<qreal> Overhang;
    // [first * size + second]: 0 not yet known, 1 laid out side by side, 2 otherwise.
    mutable std::vector<char> Pair;
    qreal Ascent = 0, Descent = 0;
    // What QLabel adds round a text's width, and its height, for these margins: asked once.
    mutable std::optional<QSize> HintExtra;
    mutable int HintMargin = 0;
    mutable QMargins HintContents;
  };
  static TGlyphTable MeasureGlyphs(const QString &alphabet, const QFont &font, const QPaintDevice *device);
  const TGlyphTable &Glyphs() const;
  bool SideBySide(qsizetype first, qsizetype second) const;
  // A text's glyphs side by side, its advance, and its width as laid out (the last glyph
  // may reach past its advance), when the table can place them; else false.
  bool PlaceText(const QString &shown, QGlyphRun *run, qreal *advance, qreal *width) const;
  // This label's plain look: left aligned, centred vertically, no frame, enabled.
  bool PlainLook() const;

  QString FAlphabet;
  mutable std::optional<TGlyphTable> FGlyphs;
};
