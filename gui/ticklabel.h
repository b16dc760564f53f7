#pragma once
// A label whose plain text changes on every tick, such as the pointer's place. A label
// lays its text out afresh for each new text and again for each paint; ten times a second
// that layout was most of what a moving pointer cost. This label measures the characters
// of a small alphabet once per font and checks, once, that the font's layout puts every
// pair of them side by side at their own advances (no kerning, no ligature). A text made
// of those characters is then placed by adding advances and drawn as one glyph run, the
// same pixels the label itself would draw; any other text is drawn and sized by QLabel.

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

  // Whether the current text is drawn by adding advances (for tests).
  bool DrawsWithoutLayout() const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  // The alphabet's glyphs in one font; empty when the font's layout cannot be followed.
  struct TGlyphTable {
    QFont ForFont;  // the label's font and DPI it was measured for
    int Dpi = 0;
    QRawFont Font;
    std::vector<quint32> Glyph;  // by the character's place in the alphabet
    std::vector<qreal> Advance;
    std::vector<qreal> Overhang;
    std::vector<bool> Joined;  // [first * size + second]: laid out otherwise than side by side
    qreal Ascent = 0, Descent = 0;
    // What QLabel adds round a text's width, and its height, for these margins: asked once.
    mutable std::optional<QSize> HintExtra;
    mutable int HintMargin = 0;
    mutable QMargins HintContents;
  };
  static TGlyphTable MeasureGlyphs(const QString &alphabet, const QFont &font, const QPaintDevice *device);
  const TGlyphTable &Glyphs() const;
  // The text's glyphs and its width as laid out, when the table can place them; else false.
  bool PlaceText(QGlyphRun *run, qreal *width) const;
  // This label's plain look: left aligned, centred vertically, no frame, enabled.
  bool PlainLook() const;

  QString FAlphabet;
  mutable std::optional<TGlyphTable> FGlyphs;
};
