#pragma once
// Runs a handler of a window; a failure inside it is reported over `owner`, never
// passed to the event loop.

#include <functional>

class QWidget;

namespace huevane {

void Guarded(QWidget *owner, const std::function<void()> &handler);

}  // namespace huevane
