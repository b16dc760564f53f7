// The colour list view offscreen: painted bands read back from grab(), and the
// signals a click, a key or a right-click raise.
#include "gui/colorlistview.h"

#include "model/colormodel.h"
#include "model/notations.h"
#include "tests/support/xdisplay.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace huevane;

namespace {

constexpr int kBand = TColorListView::kBandHeight;

TColor Rgb(int r, int g, int b) { return BytesToColor(MakeColorBytes(r, g, b)); }

QRgb ToRgb(TColor color) {
  const TColorBytes bytes = ColorToBytes(color);
  return qRgb(bytes.red, bytes.green, bytes.blue);
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 40 && std::abs(qGreen(a) - qGreen(b)) <= 40 &&
         std::abs(qBlue(a) - qBlue(b)) <= 40;
}

// Where the label's ink lies within one band, in viewport pixels.
struct TInk {
  int Left = -1, Right = -1, Top = -1, Bottom = -1;
  bool Found() const { return Left >= 0; }
};

class ColorListViewTest : public ::testing::Test {
protected:
  TColorList FList;
  TComments FComments;
  std::unique_ptr<TColorListView> FView;

  void SetUp() override {
    FView = std::make_unique<TColorListView>(FList, FComments);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    FView->setFont(font);
    FView->SetFormatter([](TColor c) { return QString::fromStdString(FormatColorText(c, ntHtml, true)); });
    FView->resize(177, 101);
    FView->show();
    ASSERT_TRUE(test::WaitUntil([&] { return FView->isVisible() && FView->viewport()->height() > 0; }));
  }

  // Entries given top to bottom.
  void Fill(std::initializer_list<TColor> colors) {
    for (TColor c : colors) FList.Append(c);
    FView->ListReset();
  }

  QImage Shot() const { return FView->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Pixels of the band at viewport row `bandTop` in `ink` (glyph edges are blended
  // with the fill, so near enough counts).
  static TInk InkIn(const QImage &image, int bandTop, QRgb ink) {
    TInk found;
    for (int y = bandTop; y < bandTop + kBand && y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (Near(image.pixel(x, y), ink)) {
          if (!found.Found() || x < found.Left) found.Left = x;
          found.Right = std::max(found.Right, x);
          if (found.Top < 0) found.Top = y;
          found.Bottom = y;
        }
    return found;
  }

  void RightClickAt(QPoint pos) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, FView->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(FView->viewport(), &event);
  }
};

TEST_F(ColorListViewTest, ALabelCutByTheViewsEdgeShowsWholeAsTheBandsTip) {
  Fill({Rgb(255, 0, 0), Rgb(0, 255, 0)});
  const std::string comment = "the shade of the sign over the old bakery on the corner";
  FComments.SetComment(Rgb(255, 0, 0), comment);
  FComments.SetComment(Rgb(0, 255, 0), "leaf");
  auto hoverBand = [&](int band) {
    const QPoint pos(20, band * kBand + 5);
    QHelpEvent event(QEvent::ToolTip, pos, FView->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(FView->viewport(), &event);
  };
  for (const int quiet : {1, 3}) {  // a label in sight; below the last band
    hoverBand(0);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("#FF0000 ") + QString::fromStdString(comment));
    hoverBand(quiet);
    EXPECT_TRUE(test::WaitUntil([] { return !QToolTip::isVisible(); }, 3000)) << "band " << quiet;
  }
}

TEST_F(ColorListViewTest, BandsAreFilledTwentyPixelsHighAndLabelledInTheContrastColour) {
  struct Case {
    TColor Color;
    QRgb Ink;
  };
  // The thresholds are strict: navy and (200, 100, 200) stay white.
  const Case cases[] = {{Rgb(255, 0, 0), qRgb(0, 0, 0)},
                        {Rgb(0, 0, 255), qRgb(0, 0, 0)},
                        {Rgb(0, 255, 0), qRgb(0, 0, 0)},
                        {Rgb(0, 0, 128), qRgb(255, 255, 255)}};
  for (const Case &c : cases) FList.Append(c.Color);
  FView->ListReset();
  const QImage image = Shot();

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const int top = i * kBand;
    const QRgb fill = ToRgb(cases[i].Color);
    // The fill covers the band from its first to its last row, left of the label.
    for (int y = top; y < top + kBand; ++y)
      for (int x = 0; x < TColorListView::kTextIndent; ++x) ASSERT_EQ(image.pixel(x, y), fill) << x << "," << y;
    const TInk ink = InkIn(image, top, cases[i].Ink);
    ASSERT_TRUE(ink.Found());
    EXPECT_GE(ink.Left, TColorListView::kTextIndent);
    EXPECT_LE(ink.Left, TColorListView::kTextIndent + 2);
    // Centred in the band: as much room above the ink as below, within a pixel or two.
    EXPECT_NEAR(ink.Top - top, top + kBand - 1 - ink.Bottom, 3);
    // The opposite ink is nowhere in the band.
    const QRgb other = cases[i].Ink == qRgb(0, 0, 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    EXPECT_FALSE(InkIn(image, top, other).Found());
  }
}

TEST_F(ColorListViewTest, LabelInkFollowsStrictThresholds) {
  // Just past and just at each threshold: (200, 100, 200) is white, one step over is black.
  Fill({Rgb(200, 100, 200), Rgb(201, 0, 0), Rgb(0, 101, 0), Rgb(0, 0, 201)});
  const QImage image = Shot();
  EXPECT_TRUE(InkIn(image, 0, qRgb(255, 255, 255)).Found());
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(InkIn(image, i * kBand, qRgb(0, 0, 0)).Found()) << i;
}

TEST_F(ColorListViewTest, CommentBelongsToTheColourAndLengthensEveryLabelOfIt) {
  const TColor red = Rgb(255, 0, 0);
  Fill({red, Rgb(254, 0, 0), red});
  const QImage plain = Shot();
  const int plainRight = InkIn(plain, 0, qRgb(0, 0, 0)).Right;
  FComments.SetComment(red, "brick wall");
  FView->Relabel();
  const QImage commented = Shot();
  EXPECT_GT(InkIn(commented, 0, qRgb(0, 0, 0)).Right, plainRight + 20);
  EXPECT_EQ(commented.copy(0, 2 * kBand, commented.width(), kBand), commented.copy(0, 0, commented.width(), kBand));
  EXPECT_EQ(commented.copy(0, kBand, commented.width(), kBand), plain.copy(0, kBand, plain.width(), kBand));

  // An empty comment looks exactly like none.
  FComments.SetComment(red, "");
  FView->Relabel();
  EXPECT_EQ(Shot(), plain);
}

TEST_F(ColorListViewTest, SelectedBandKeepsItsFillAndGetsADottedFrame) {
  Fill({Rgb(0, 0, 128), Rgb(255, 255, 0), Rgb(0, 0, 128)});
  const QImage before = Shot();
  FView->SetSelectedIndex(1);
  const QImage after = Shot();
  const int width = after.width();
  // Frame: part of the selected band's edge rows and columns is in the ink colour.
  int framed = 0;
  for (int x = 0; x < width; ++x) framed += after.pixel(x, kBand) == qRgb(0, 0, 0);
  EXPECT_GT(framed, width / 3);
  EXPECT_LT(framed, width);  // dotted, so the fill shows between the dots
  int leftEdge = 0;
  for (int y = kBand; y < 2 * kBand; ++y) leftEdge += after.pixel(0, y) == qRgb(0, 0, 0);
  EXPECT_GE(leftEdge, kBand / 3);
  EXPECT_EQ(after.pixel(1, kBand + 2), qRgb(255, 255, 0));
  // Inside, and on the other bands, nothing changed.
  EXPECT_EQ(after.pixel(5, kBand + 10), qRgb(255, 255, 0));
  EXPECT_EQ(after.copy(0, 0, width, kBand), before.copy(0, 0, width, kBand));
  EXPECT_EQ(after.copy(0, 2 * kBand, width, kBand), before.copy(0, 2 * kBand, width, kBand));

  FView->SetSelectedIndex(-1);
  EXPECT_EQ(Shot(), before);
}

TEST_F(ColorListViewTest, ClickSelectsTheBandAndReportsIt) {
  Fill({Rgb(1, 1, 1), Rgb(2, 2, 2)});
  QSignalSpy clicked(FView.get(), &TColorListView::ItemClicked);
  QSignalSpy selection(FView.get(), &TColorListView::SelectionChanged);

  QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, QPoint(60, kBand + 19));
  EXPECT_EQ(FView->SelectedIndex(), 1);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toInt(), 1);
  EXPECT_EQ(selection.count(), 1);

  // Clicking the selected band again is a click, not a selection change.
  QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, QPoint(5, kBand));
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_EQ(selection.count(), 1);

  // Below the last band: nothing.
  QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, QPoint(60, 2 * kBand + 5));
  EXPECT_EQ(FView->SelectedIndex(), 1);
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_EQ(selection.count(), 1);
}

TEST_F(ColorListViewTest, ClickOnEmptyListDoesNothing) {
  QSignalSpy clicked(FView.get(), &TColorListView::ItemClicked);
  QTest::mouseClick(FView->viewport(), Qt::LeftButton, {}, QPoint(60, 5));
  QTest::keyClick(FView.get(), Qt::Key_Down);
  QTest::keyClick(FView.get(), Qt::Key_End);
  EXPECT_EQ(FView->SelectedIndex(), -1);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_EQ(Shot().pixel(5, 5), FView->palette().base().color().rgb());
}

TEST_F(ColorListViewTest, DeleteKeyIsReportedWhateverTheModifiers) {
  Fill({Rgb(1, 1, 1), Rgb(2, 2, 2)});
  FView->SetSelectedIndex(0);
  QSignalSpy deleted(FView.get(), &TColorListView::DeleteKeyPressed);
  const Qt::KeyboardModifiers mods[] = {Qt::NoModifier,
                                        Qt::ShiftModifier,
                                        Qt::ControlModifier,
                                        Qt::AltModifier,
                                        Qt::ShiftModifier | Qt::ControlModifier,
                                        Qt::KeypadModifier};
  int expected = 0;
  for (Qt::KeyboardModifiers m : mods) {
    QTest::keyClick(FView.get(), Qt::Key_Delete, m);
    EXPECT_EQ(deleted.count(), ++expected) << m;
  }
  QTest::keyClick(FView.get(), Qt::Key_Backspace);
  EXPECT_EQ(deleted.count(), expected);
  // The view leaves the deleting to its owner.
  EXPECT_EQ(FView->SelectedIndex(), 0);
}

TEST_F(ColorListViewTest, RightClickSelectsTheBandAndOpensTheMenuWithoutMakingItCurrent) {
  Fill({Rgb(1, 1, 1), Rgb(2, 2, 2), Rgb(3, 3, 3)});
  QMenu menu;
  menu.addAction(QStringLiteral("Copy to Clipboard"));
  FView->SetPopupMenu(&menu);
  FView->SetSelectedIndex(0);
  QSignalSpy clicked(FView.get(), &TColorListView::ItemClicked);
  QSignalSpy selection(FView.get(), &TColorListView::SelectionChanged);

  RightClickAt(QPoint(40, 2 * kBand + 3));
  EXPECT_EQ(FView->SelectedIndex(), 2);
  EXPECT_EQ(selection.count(), 1);
  EXPECT_EQ(clicked.count(), 0);
  EXPECT_TRUE(test::WaitUntil([&] { return menu.isVisible(); }));
  menu.hide();

  // Below the bands the selection stays as it was.
  RightClickAt(QPoint(40, 3 * kBand + 3));
  EXPECT_EQ(FView->SelectedIndex(), 2);
  EXPECT_TRUE(test::WaitUntil([&] { return menu.isVisible(); }));
  menu.hide();
}

TEST_F(ColorListViewTest, ArrowKeysMoveTheSelectionLikeClicks) {
  for (int i = 0; i < 10; ++i) FList.Append(Rgb(i, i, i));
  FView->ListReset();
  QSignalSpy clicked(FView.get(), &TColorListView::ItemClicked);

  QTest::keyClick(FView.get(), Qt::Key_Down);  // nothing selected: the top entry
  EXPECT_EQ(FView->SelectedIndex(), 0);
  QTest::keyClick(FView.get(), Qt::Key_Down);
  EXPECT_EQ(FView->SelectedIndex(), 1);
  QTest::keyClick(FView.get(), Qt::Key_Up);
  QTest::keyClick(FView.get(), Qt::Key_Up);  // already at the top: no change, no click
  EXPECT_EQ(FView->SelectedIndex(), 0);
  QTest::keyClick(FView.get(), Qt::Key_End);
  EXPECT_EQ(FView->SelectedIndex(), 9);
  ASSERT_EQ(clicked.count(), 4);
  EXPECT_EQ(clicked.at(3).at(0).toInt(), 9);
  // The end is scrolled into sight, the last band whole.
  EXPECT_TRUE(FView->viewport()->rect().contains(FView->BandRect(9)));
  EXPECT_EQ(Shot().pixel(5, FView->BandRect(9).top() + 10), ToRgb(Rgb(9, 9, 9)));
}

TEST_F(ColorListViewTest, ListChangesKeepTheSelectionOnItsEntry) {
  for (int i = 0; i < 20; ++i) FList.Append(Rgb(i, 0, 0));
  FView->ListReset();
  FView->SetSelectedIndex(3);
  QSignalSpy selection(FView.get(), &TColorListView::SelectionChanged);

  // At the top a new entry comes into sight and the selection moves with its entry.
  FList.InsertTop(Rgb(0, 0, 99));
  FView->EntryInsertedAtTop();
  EXPECT_EQ(FView->SelectedIndex(), 4);
  EXPECT_EQ(FView->TopIndex(), 0);
  EXPECT_EQ(Shot().pixel(5, 5), ToRgb(Rgb(0, 0, 99)));

  // Scrolled down, the entries in sight stay.
  FView->SetTopIndex(10);
  FList.InsertTop(Rgb(0, 0, 98));
  FView->EntryInsertedAtTop();
  EXPECT_EQ(FView->TopIndex(), 11);
  EXPECT_EQ(FView->SelectedIndex(), 5);

  // Removing an entry above the selection moves it up; removing the selected one clears it.
  FList.Delete(0);
  FView->EntryRemoved(0);
  EXPECT_EQ(FView->SelectedIndex(), 4);
  FList.Delete(4);
  FView->EntryRemoved(4);
  EXPECT_EQ(FView->SelectedIndex(), -1);
  EXPECT_EQ(selection.count(), 4);

  // A shorter list pulls the scroll position back so the last band is whole.
  FView->SetSelectedIndex(19);
  while (FList.Count() > 6) FList.Delete(FList.Count() - 1);
  FView->ListChanged();
  EXPECT_EQ(FView->SelectedIndex(), -1);
  EXPECT_TRUE(FView->viewport()->rect().contains(FView->BandRect(5)));

  FView->SetSelectedIndex(2);
  FList.Clear();
  FView->ListReset();
  EXPECT_EQ(FView->SelectedIndex(), -1);
  EXPECT_EQ(FView->TopIndex(), 0);
  EXPECT_EQ(FView->verticalScrollBar()->maximum(), 0);
}

TEST_F(ColorListViewTest, MillionEntriesPaintTheBandsInSightAtTheMiddleAndTheEnd) {
  constexpr int kCount = 1'000'000;
  // Every entry a colour of its own, so a band shows which entry was painted.
  auto colorOf = [](int i) { return static_cast<TColor>(i) * 16u + 0x10u; };
  for (int i = 0; i < kCount; ++i) FList.Append(colorOf(i));
  FView->ListReset();
  const int page = FView->viewport()->height() / kBand;
  EXPECT_EQ(FView->verticalScrollBar()->maximum(), kCount - page);

  FView->SetTopIndex(kCount / 2);
  QImage image = Shot();
  for (int k = 0; k * kBand < image.height(); ++k)
    EXPECT_EQ(image.pixel(5, k * kBand + 10), ToRgb(colorOf(kCount / 2 + k))) << k;
  EXPECT_EQ(FView->IndexAt(QPoint(5, 2 * kBand + 1)), kCount / 2 + 2);

  QSignalSpy clicked(FView.get(), &TColorListView::ItemClicked);
  QTest::keyClick(FView.get(), Qt::Key_End);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toInt(), kCount - 1);
  image = Shot();
  const int last = (page - 1) * kBand;
  EXPECT_EQ(FView->TopIndex(), kCount - page);
  EXPECT_EQ(image.pixel(5, last + 10), ToRgb(colorOf(kCount - 1)));
  EXPECT_EQ(image.pixel(5, last - 10), ToRgb(colorOf(kCount - 2)));
  // Below the last band: the list's background.
  if (last + kBand < image.height()) {
    EXPECT_EQ(image.pixel(5, last + kBand), FView->palette().base().color().rgb());
  }
}

}  // namespace
