#pragma once
// Where a secondary window opens: beside the window it was opened from, so that both
// stay in view.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace huevane {

// The top-left corner for a frame of `frame` size beside `owner` (a frame rectangle),
// within `available`: right of the owner, else left of it, top edges level. Where
// neither side has room, the side with more, kept inside `available`.
QPoint BesidePosition(QSize frame, const QRect &owner, const QRect &available);

// Moves the top-level `window`, not yet shown, beside `owner`'s window on the owner's
// screen. Its frame is taken to be as thick as the owner's.
void PlaceBeside(QWidget *window, const QWidget *owner);

}  // namespace huevane
