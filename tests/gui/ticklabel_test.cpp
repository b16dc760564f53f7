// The tick's label draws and sizes its texts as a plain label does, pixel for pixel, in
// the design's face and the desktop's, at each size and scale; texts the font lays out
// otherwise (kerned pairs, characters outside its alphabet) are left to the label.
#include "gui/appfont.h"
#include "gui/ticklabel.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kPlace = QStringLiteral("0123456789[], -");
const QString kNotations = QStringLiteral("0123456789ABCDEFabcdef#x.,%\u00B0 ()/-rgbhslokcn");

QImage Painted(QLabel &label, qreal ratio) {
  QImage image(label.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

struct TFace {
  QString Family;
  int Pixels;
};

std::vector<TFace> Faces() {
  std::vector<TFace> faces;
  const bool tahoma = QFile::exists(huevane::DesignFontFiles().front());
  if (tahoma) huevane::LoadDesignFont();
  for (const int pixels : {11, 13, 16, 21}) {
    if (tahoma) faces.push_back({QStringLiteral("Tahoma"), pixels});
    faces.push_back({QStringLiteral("DejaVu Sans"), pixels});
  }
  return faces;
}

TEST(TickLabel, DrawsAndSizesEveryTextAsAPlainLabelDoes) {
  const struct {
    QString Text;
    std::optional<bool> WithoutLayout;  // in every face tested; nothing: as the face kerns
  } cases[] = {
      {QStringLiteral("[960, 540]"), true},
      {QStringLiteral("[-1, 0]"), true},
      {QStringLiteral("[1919, 1079]"), true},
      {QStringLiteral("[-32768, -32768]"), true},
      {QStringLiteral("Position"), false},           // outside the alphabet
      {QStringLiteral("[10, 20] "), false},          // a trailing space is not measured
      {QStringLiteral("<b>1</b>"), false},           // rich text
      {QStringLiteral("[12, 34] \u0661\u0662"), false},  // another script
      // The colour's notations.
      {QStringLiteral("#EFEFEF"), true},
      {QStringLiteral("239, 239, 239"), true},
      {QStringLiteral("0.94, 0.94, 0.94"), {}},  // Tahoma kerns a pair of it
      {QStringLiteral("0x7FA0C9"), {}},
      {QStringLiteral("210\u00B0 79% 34%"), {}},
      {QStringLiteral("210\u00B0, 65%, 20%"), {}},
      {QStringLiteral("79 40 0 66"), true},
      {QStringLiteral("rgb(18 52 86 / 50%)"), {}},
      {QStringLiteral("oklch(62.8% 0.2577 29.23)"), {}},
  };
  for (const TFace &face : Faces()) {
    QFont font(face.Family);
    font.setPixelSize(face.Pixels);
    TTickLabel tick(kPlace + kNotations);
    QLabel plain;
    for (QLabel *label : {static_cast<QLabel *>(&tick), &plain}) {
      label->setFont(font);
      label->move(8, 67);
    }
    const QFontMetricsF metrics(font);
    for (const auto &c : cases) {
      SCOPED_TRACE(QStringLiteral("%1 %2px \"%3\"").arg(face.Family).arg(face.Pixels).arg(c.Text).toStdString());
      tick.setText(c.Text);
      plain.setText(c.Text);
      EXPECT_EQ(tick.sizeHint(), plain.sizeHint());
      EXPECT_EQ(tick.minimumSizeHint(), plain.minimumSizeHint());
      tick.adjustSize();
      plain.adjustSize();
      if (c.WithoutLayout) {
        EXPECT_EQ(tick.DrawsWithoutLayout(), *c.WithoutLayout);
      }
      if (const std::optional<qreal> advance = tick.PlainAdvance(c.Text)) {
        EXPECT_EQ(*advance, metrics.horizontalAdvance(c.Text));
      }
      for (const qreal ratio : {1.0, 1.5, 2.0}) {
        EXPECT_TRUE(Painted(tick, ratio) == Painted(plain, ratio)) << "at a device ratio of " << ratio;
      }
    }
  }
}

TEST(TickLabel, KernedPairsAndOtherLooksAreLeftToTheLabel) {
  // "AV" and "To" are kerned in both faces: the pair check must find them.
  TTickLabel tick(QStringLiteral("AVTo "));
  QLabel plain;
  for (const TFace &face : Faces()) {
    QFont font(face.Family);
    font.setPixelSize(face.Pixels);
    tick.setFont(font);
    plain.setFont(font);
    for (const QString text : {"AVAV To", "oT", "AA"}) {
      SCOPED_TRACE(QStringLiteral("%1 %2px \"%3\"").arg(face.Family).arg(face.Pixels).arg(text).toStdString());
      tick.setText(text);
      plain.setText(text);
      tick.adjustSize();
      plain.adjustSize();
      EXPECT_EQ(tick.size(), plain.size());
      EXPECT_TRUE(Painted(tick, 1) == Painted(plain, 1));
    }
  }
  // Disabled, framed or aligned otherwise, the label draws the text itself.
  tick.setText(QStringLiteral("oo"));
  ASSERT_TRUE(tick.DrawsWithoutLayout());
  tick.setEnabled(false);
  EXPECT_FALSE(tick.DrawsWithoutLayout());
  tick.setEnabled(true);
  tick.setAlignment(Qt::AlignRight);
  EXPECT_FALSE(tick.DrawsWithoutLayout());
  tick.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  tick.setFrameShape(QFrame::Box);
  EXPECT_FALSE(tick.DrawsWithoutLayout());
}

TEST(TickLabel, AFontChangeMeasuresAgain) {
  TTickLabel tick(kPlace);
  QLabel plain;
  for (const int pixels : {11, 21, 11}) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    tick.setFont(font);
    plain.setFont(font);
    for (QLabel *label : {static_cast<QLabel *>(&tick), &plain}) {
      label->setText(QStringLiteral("[512, 384]"));
      label->adjustSize();
    }
    EXPECT_TRUE(tick.DrawsWithoutLayout());
    EXPECT_EQ(tick.size(), plain.size()) << pixels;
    EXPECT_TRUE(Painted(tick, 1) == Painted(plain, 1)) << pixels;
  }
}

}  // namespace
