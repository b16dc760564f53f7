#include "gui/besideowner.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace huevane {

namespace {

constexpr int kGap = 8;

}  // namespace

QPoint BesidePosition(QSize frame, const QRect &owner, const QRect &available) {
  const int right = owner.right() + 1 + kGap;
  const int left = owner.left() - kGap - frame.width();
  const int roomRight = available.right() - owner.right();
  const int roomLeft = owner.left() - available.left();
  int x = right;
  if (right + frame.width() > available.right() + 1) {
    // Left when it fits there; where neither side fits, the roomier one, overlapping.
    if (left >= available.left() || roomLeft > roomRight) x = left;
  }
  // Inside the area, its top-left corner first: a window larger than the area keeps
  // its title bar on the screen.
  x = std::max(std::min(x, available.right() + 1 - frame.width()), available.left());
  const int y = std::max(std::min(owner.top(), available.bottom() + 1 - frame.height()), available.top());
  return {x, y};
}

void PlaceBeside(QWidget *window, const QWidget *owner) {
  if (window == nullptr || owner == nullptr) return;
  const QWidget *ownerWindow = owner->window();
  const QRect ownerFrame = ownerWindow->frameGeometry();
  const QSize frameExtra = ownerFrame.size() - ownerWindow->geometry().size();
  const QScreen *screen = ownerWindow->screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : ownerFrame;
  window->move(BesidePosition(window->size() + frameExtra, ownerFrame, available));
}

}  // namespace huevane
