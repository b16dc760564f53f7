#pragma once
// The program's icon, drawn from its SVG while building.

#include <QIcon>

namespace huevane {

// The icon at the usual window sizes from 16 to 128 pixels (a larger one is drawn from the
// installed SVG by the desktop, and would cost every start a quarter of a megabyte);
// null if a size cannot be read.
QIcon ApplicationIcon();

// Makes it the icon of every window; called once, after the application object exists.
void InstallApplicationIcon();

}  // namespace huevane
