#pragma once
// The program's icon, drawn from its SVG while building.

#include <QIcon>

namespace huevane {

// The icon at the usual sizes from 16 to 256 pixels; null if a size cannot be read.
QIcon ApplicationIcon();

// Makes it the icon of every window; called once, after the application object exists.
void InstallApplicationIcon();

}  // namespace huevane
