#pragma once
// Where the main window was when the last run ended, kept in a small state file of its
// own (not the settings file, whose keys and bytes are fixed).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace huevane {

// The window's top-left corner (frame included) from the file; none when the file is
// missing or does not hold both numbers.
std::optional<QPoint> ReadWindowPlace(const QString &path);
// Written atomically; false with `error` naming the file.
[[nodiscard]] bool WriteWindowPlace(const QString &path, QPoint topLeft, QString *error);

// Whether a window of `size` at `topLeft` can be reached again: the middle of its title
// bar lies on one of `screens`.
bool OnAScreen(QPoint topLeft, QSize size, const QList<QRect> &screens);

}  // namespace huevane
