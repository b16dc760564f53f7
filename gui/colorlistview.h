#pragma once
// The colour list as a column of 20-pixel bands, each painted in its colour and
// labelled with its notation text and comment. The view draws straight from the
// owner's TColorList and TComments and paints only the bands in sight, so a list of
// a million entries scrolls as fast as a short one. It never changes the list: it
// reports clicks, selection and the Delete key, and the owner tells it what it
// changed.

#include "model/colorlist.h"

#include <QAbstractScrollArea>
#include <QString>

#include <functional>

class QMenu;
class QPainter;

namespace huevane {

class TColorListView : public QAbstractScrollArea {
  Q_OBJECT

public:
  static constexpr int kBandHeight = 20;
  // The label starts this far right of the band's left edge.
  static constexpr int kTextIndent = 10;

  using TFormatter = std::function<QString(TColor)>;

  // `list` and `comments` belong to the owner and must outlive the view.
  TColorListView(const TColorList &list, const TComments &comments, QWidget *parent = nullptr);

  // The colour's text in the current notation; without one the bands carry only
  // their comments.
  void SetFormatter(TFormatter formatter);
  // Opened by a right-click (which first selects the band under the pointer) and by
  // the keyboard's menu key. Not owned.
  void SetPopupMenu(QMenu *menu);

  // The selected entry, or -1.
  int SelectedIndex() const { return FSelected; }
  // -1 (or any index out of range) clears the selection; a valid one is scrolled
  // into view. Raises SelectionChanged when the index changes, never ItemClicked.
  void SetSelectedIndex(int index);

  // The entry under a point of the viewport, or -1 below the last band.
  int IndexAt(const QPoint &viewportPos) const;
  // The first entry in sight (the scroll position, counted in bands).
  int TopIndex() const;
  void SetTopIndex(int index);
  // The band's rectangle in viewport coordinates (it may lie outside the viewport).
  QRect BandRect(int index) const;

  // Call after each change of the list; each says what becomes of the selection and
  // the scroll position, then the scroll range is updated and the view repainted.
  //
  // A new entry at index 0: the selection stays on the entry it was on (its index
  // grows by one). At the top of the list the new entry comes into sight; scrolled
  // further down, the entries in sight stay where they are.
  void EntryInsertedAtTop();
  // Entry `index` is gone: a selection on it is cleared, one below it moves up with
  // its entry. The first entry in sight stays, as far as the shorter list allows.
  void EntryRemoved(int index);
  // The whole list replaced (cleared, or loaded from a file): no selection, back to
  // the top.
  void ListReset();
  // Any other change (entries appended, say): the selection stays when its index is
  // still in the list and is cleared otherwise; the scroll position is kept as far
  // as the list allows.
  void ListChanged();
  // Same entries, new labels (notation or comment changed): repaint only.
  void Relabel();

signals:
  // A band was clicked with the left button (after it was selected), or the
  // selection was moved with the keyboard: the owner makes that entry current.
  void ItemClicked(int index);
  // The Delete key, whatever the modifiers. The key also gets the list's ordinary
  // handling.
  void DeleteKeyPressed();
  // The selected index changed, by the user or through any call above.
  void SelectionChanged();

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void scrollContentsBy(int dx, int dy) override;
  // A band whose label runs past the view's edge shows the whole label as its tip.
  bool viewportEvent(QEvent *event) override;

private:
  int Count() const;
  // Whole bands the viewport shows (at least one).
  int FullyVisibleBands() const;
  void UpdateScrollRange();
  void ChangeSelection(int index);
  void EnsureVisible(int index);
  void PaintBand(QPainter &painter, int index, const QRect &band) const;
  QString LabelOf(TColor color) const;

  const TColorList &FList;
  const TComments &FComments;
  TFormatter FFormatter;
  QMenu *FPopupMenu = nullptr;
  int FSelected = -1;
  // The band a left press landed on; a release on the same band is a click.
  int FPressed = -1;
};

}  // namespace huevane
