#pragma once
// The design's face on Linux. The windows were laid out for Tahoma 11 pixels high;
// the free sans-serif faces a Linux desktop has (DejaVu Sans above all) are wider, and
// texts then run out of their boxes. Wine's Tahoma (Debian's fonts-wine) keeps
// Tahoma's advance widths, so it is loaded as an application font under that name.

#include <QString>
#include <QStringList>

class QFont;
class QWidget;

namespace huevane {

// The design's 8-point face in pixels at `dpi` (11 at 96 DPI), as Windows sizes a
// point-sized font for the screen: it grows with the controls it labels.
int DesignFontPixels(int dpi);

// Where Wine's Tahoma (regular and bold) is looked for.
QStringList DesignFontFiles();

// Makes "Tahoma" resolve to the design's face: a Tahoma the system has already, else
// Wine's, loaded as an application font from `files`. Needs the application object.
// Returns the family the design's font requests now get (the system's sans-serif one
// when neither is there). Loads once; later calls return the same family.
QString LoadDesignFont(const QStringList &files = DesignFontFiles());

// The width the text of `box` may take: a label's contents, an edit's text area, a
// button's or combo box's caption area (by the box's style), in pixels.
int TextRoom(const QWidget *box);

// `head` + `tail` in `room` pixels of `font`: whole when it fits, else with `head` cut
// short by an ellipsis, else `alone`. The tail (a key's name, say) stays whole.
QString ElideKeepingTail(const QFont &font, const QString &head, const QString &tail, int room, const QString &alone);

// By how many pixels `text` in `font` overruns `room`; 0 or less when it fits.
int TextOverrun(const QFont &font, const QString &text, int room);

}  // namespace huevane
