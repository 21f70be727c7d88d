#pragma once

#include <functional>

class QWidget;

namespace norvat {

// Runs `then` once the window's first paint is done, when the user sees the window: work
// the window does not need on the screen can wait until then. Call it before the first
// paint, with the event loop yet to run; `then` runs at most once, and not after the window
// is gone.
void afterFirstPaint(QWidget* window, std::function<void()> then);

} // namespace norvat
