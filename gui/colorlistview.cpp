/*
 * Draws FList as fixed-height bands, each filled with its colour and labelled in a contrasting ink
 * with the formatter's text and any comment. Keeps one selection index, FSelected, with -1 for
 * none. The vertical scroll bar counts bands, so its value is the top index, and painting derives
 * y positions from it. The owner reports list edits through EntryInsertedAtTop, EntryRemoved,
 * ListReset and ListChanged, which shift or drop the selection, reset the scroll range and
 * repaint. SelectionChanged fires whenever FSelected changes, and ItemClicked when a click or key
 * makes an entry current.
 */
#include "gui/colorlistview.h"
#include "gui/paintbox.h"

#include "model/colormodel.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <climits>

namespace huevane {

TColorListView::TColorListView(const TColorList &list, const TComments &comments, QWidget *parent)
    : QAbstractScrollArea(parent), FList(list), FComments(comments) {
  setObjectName(QStringLiteral("lbDraw"));
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Every band is filled, and the space below the last one is painted too.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  verticalScrollBar()->setSingleStep(1);
  UpdateScrollRange();
}

void TColorListView::SetFormatter(TFormatter formatter) {
  FFormatter = std::move(formatter);
  viewport()->update();
}

void TColorListView::SetPopupMenu(QMenu *menu) { FPopupMenu = menu; }

int TColorListView::Count() const {
  // A scroll bar counts in int; entries past that cannot be reached.
  return static_cast<int>(std::min<std::size_t>(FList.Count(), INT_MAX));
}

// At least 1 even in a viewport shorter than a band, so the page step and the scroll range stay
// meaningful.
int TColorListView::FullyVisibleBands() const { return std::max(1, viewport()->height() / kBandHeight); }

int TColorListView::TopIndex() const { return verticalScrollBar()->value(); }

void TColorListView::SetTopIndex(int index) { verticalScrollBar()->setValue(index); }

QRect TColorListView::BandRect(int index) const {
  return QRect(0, (index - TopIndex()) * kBandHeight, viewport()->width(), kBandHeight);
}

int TColorListView::IndexAt(const QPoint &viewportPos) const {
  if (viewportPos.y() < 0) return -1;
  // Summed as long long so that a top near INT_MAX plus the band offset cannot overflow.
  const long long index = static_cast<long long>(TopIndex()) + viewportPos.y() / kBandHeight;
  return index < Count() ? static_cast<int>(index) : -1;
}

void TColorListView::UpdateScrollRange() {
  // Scrolled by whole bands; at the end the last band sits fully in sight.
  const int page = FullyVisibleBands();
  QScrollBar *bar = verticalScrollBar();
  bar->setPageStep(page);
  // With 10 entries and 4 bands in sight the range is 0 to 6, so at the end entries 6 to 9 show.
  bar->setRange(0, std::max(0, Count() - page));
}

void TColorListView::ChangeSelection(int index) {
  // An unchanged selection emits nothing; otherwise only the old and new bands are repainted.
  if (index == FSelected) return;
  const int old = FSelected;
  FSelected = index;
  if (old >= 0) viewport()->update(BandRect(old));
  if (index >= 0) viewport()->update(BandRect(index));
  emit SelectionChanged();
}

void TColorListView::EnsureVisible(int index) {
  const int top = TopIndex();
  const int page = FullyVisibleBands();
  // Scrolls as little as needed: up to put `index` at the top, or down to put it on the last fully
  // visible band.
  if (index < top)
    SetTopIndex(index);
  else if (index >= top + page)
    SetTopIndex(index - page + 1);
}

void TColorListView::SetSelectedIndex(int index) {
  // An out-of-range index clears the selection and does not scroll.
  if (index < 0 || index >= Count()) index = -1;
  ChangeSelection(index);
  if (index >= 0) EnsureVisible(index);
}

void TColorListView::EntryInsertedAtTop() {
  const int top = TopIndex();
  // The range grows first so that top + 1 fits its new maximum. Scrolled away from the top, the
  // same entries stay in sight; at the top, the new entry shows. The selection follows its entry
  // down by one.
  UpdateScrollRange();
  if (top > 0) SetTopIndex(top + 1);
  if (FSelected >= 0) {
    ++FSelected;
    emit SelectionChanged();
  }
  viewport()->update();
}

void TColorListView::EntryRemoved(int index) {
  // `index` is the removed entry's old position: one above the selection moves it up by one, and
  // one below leaves it.
  if (index == FSelected) {
    FSelected = -1;
    emit SelectionChanged();
  } else if (index >= 0 && index < FSelected) {
    --FSelected;
    emit SelectionChanged();
  }
  UpdateScrollRange();
  viewport()->update();
}

void TColorListView::ListReset() {
  if (FSelected != -1) {
    FSelected = -1;
    emit SelectionChanged();
  }
  UpdateScrollRange();
  SetTopIndex(0);
  viewport()->update();
}

void TColorListView::ListChanged() {
  // A selection still inside the list is kept, even if a different colour now sits there.
  if (FSelected >= Count()) {
    FSelected = -1;
    emit SelectionChanged();
  }
  UpdateScrollRange();
  viewport()->update();
}

void TColorListView::Relabel() { viewport()->update(); }

QString TColorListView::LabelOf(TColor color) const {
  QString label = FFormatter ? FFormatter(color) : QString();
  const std::string &comment = FComments.GetComment(color);
  if (!comment.empty()) {
    label += QLatin1Char(' ');
    label += QString::fromStdString(comment);
  }
  return label;
}

void TColorListView::PaintBand(QPainter &painter, int index, const QRect &band) const {
  const TColor color = FList.At(static_cast<std::size_t>(index));
  painter.fillRect(band, ToQColor(color));
  const QColor ink = ToQColor(ContrastColor(ColorToBytes(color)));
  painter.setPen(ink);
  // Left stays left in a right-to-left language too: the layout is fixed.
  painter.drawText(band.translated(kTextIndent, 0),
                   Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                   LabelOf(color));
  if (index == FSelected) {
    // The band itself looks as any other; a dotted frame in the label's colour
    // shows which one the commands act on, focused or not.
    QPen frame(ink, 0);
    // Pen width 0 draws one pixel wide, dashed one on and one off; the rectangle is shrunk by one
    // so its right and bottom edges fall inside the band.
    frame.setDashPattern({1, 1});
    painter.setPen(frame);
    painter.drawRect(band.adjusted(0, 0, -1, -1));
  }
}

void TColorListView::paintEvent(QPaintEvent *event) {
  QPainter painter(viewport());
  painter.setLayoutDirection(Qt::LeftToRight);
  const QRect area = event->rect();
  const int count = Count();
  const int top = TopIndex();
  // Starts at the first band the exposed area touches. The area below the last entry is filled
  // with the base colour, since WA_OpaquePaintEvent leaves it unpainted otherwise.
  int index = top + std::max(0, area.top()) / kBandHeight;
  int y = (index - top) * kBandHeight;
  for (; index < count && y <= area.bottom(); ++index, y += kBandHeight)
    PaintBand(painter, index, QRect(0, y, viewport()->width(), kBandHeight));
  if (y <= area.bottom()) painter.fillRect(QRect(0, y, viewport()->width(), area.bottom() - y + 1), palette().base());
}

void TColorListView::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  // The page size follows the viewport height, so a resize changes the scroll range.
  UpdateScrollRange();
}

bool TColorListView::viewportEvent(QEvent *event) {
  if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
  const auto *help = static_cast<QHelpEvent *>(event);
  const int index = IndexAt(help->pos());
  const QString label = index >= 0 ? LabelOf(FList.At(static_cast<std::size_t>(index))) : QString();
  // A tip only for a label cut off at the right edge, kept while the mouse stays in that band.
  // Returning true in either case keeps the base class from showing a tip of its own.
  if (!label.isEmpty() && kTextIndent + fontMetrics().horizontalAdvance(label) > viewport()->width()) {
    QToolTip::showText(help->globalPos(), label, viewport(), BandRect(index));
  } else {
    QToolTip::hideText();
  }
  return true;
}

void TColorListView::scrollContentsBy(int, int) {
  // The scroll bar counts bands, not pixels.
  viewport()->update();
}

void TColorListView::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mousePressEvent(event);
    return;
  }
  // Below the last band nothing changes.
  FPressed = IndexAt(event->position().toPoint());
  if (FPressed >= 0) ChangeSelection(FPressed);
  event->accept();
}

void TColorListView::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    return;
  }
  const int pressed = FPressed;
  FPressed = -1;
  // The entry may have gone while the button was down.
  if (pressed >= 0 && pressed == FSelected && IndexAt(event->position().toPoint()) == pressed)
    emit ItemClicked(pressed);
  event->accept();
}

void TColorListView::keyPressEvent(QKeyEvent *event) {
  // Delete is reported and still passed on to the base class.
  if (event->key() == Qt::Key_Delete) {
    emit DeleteKeyPressed();
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const int count = Count();
  const int page = FullyVisibleBands();
  // Without a selection, moves start from the top band, and Up or Down selects that band itself.
  const int from = FSelected >= 0 ? FSelected : TopIndex();
  int to = -1;
  switch (event->key()) {
    case Qt::Key_Up: to = FSelected >= 0 ? from - 1 : from; break;
    case Qt::Key_Down: to = FSelected >= 0 ? from + 1 : from; break;
    // A page moves by one band less than are fully in sight.
    case Qt::Key_PageUp: to = from - (page - 1); break;
    case Qt::Key_PageDown: to = from + (page - 1); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = count - 1; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
  }
  event->accept();
  // The key is accepted even when the list is empty.
  if (count == 0) return;
  to = std::clamp(to, 0, count - 1);
  EnsureVisible(to);
  // Already selected: the view still scrolls to it, but no click is emitted.
  if (to == FSelected) return;
  ChangeSelection(to);
  // As with a click: moving through the list with the keys makes each entry current.
  emit ItemClicked(to);
}

void TColorListView::contextMenuEvent(QContextMenuEvent *event) {
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Mouse) {
    // The commands act on the selected entry, so it must be the one clicked.
    const int index = IndexAt(event->pos());
    if (index >= 0) ChangeSelection(index);
  } else {
    const QRect band = FSelected >= 0 ? BandRect(FSelected) : QRect();
    // From the keyboard, the menu opens at the selected band's centre when that is in sight, else
    // at the viewport's top-left corner.
    at = viewport()->mapToGlobal(viewport()->rect().contains(band.center()) ? band.center() : QPoint(0, 0));
  }
  event->accept();
  // Without a menu, the event is still accepted.
  if (FPopupMenu) FPopupMenu->popup(at);
}

}  // namespace huevane
