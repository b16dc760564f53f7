#pragma once
// What the small fixed dialogs share: the design's font, and a fixed size that is the
// design's unless a language's texts need more.

#include <QFont>
#include <QSize>

class QWidget;

namespace huevane {

// Tahoma, or the desktop's sans-serif where it is missing, `pixelSize` pixels high.
QFont DesignFont(int pixelSize);

// Fixes `dialog` (which has a layout) at `designSize`, grown to fit its contents,
// word-wrapped labels included.
void FixSizeToContents(QWidget *dialog, QSize designSize);

}  // namespace huevane
