#pragma once

class QWidget;

namespace norvat {

// With the environment variable NORVAT_START_TRACE set (to anything but empty), prints to
// stderr, one line a call, the wall milliseconds since the first call, the processor
// milliseconds the program has used (loading its libraries included) and the phase's name:
//   norvat start:   12.3 ms   45.6 ms cpu  window built
// Without it, a call costs one test of a flag.
void traceStart(const char* phase);

// With the trace on, also marks when the event loop has started and when the window's first
// paint is done. Call it right after the window was shown.
void traceFirstPaint(QWidget* window);

} // namespace norvat
