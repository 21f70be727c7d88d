/*
 * Prints how long the start of the program takes, phase by phase. The environment variable is read
 * once, and both entry points return early without it.
 */
#include "controls/start_trace.h"

#include "controls/first_paint.h"

#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace norvat {

namespace {

bool tracing() {
    static const bool wanted = [] {
        const char* value = std::getenv("NORVAT_START_TRACE");
        return value && *value;
    }();
    return wanted;
}

} // namespace

void traceStart(const char* phase) {
    using Clock = std::chrono::steady_clock;
    if (!tracing())
        return;
    // Set by the first traced call, which therefore prints about 0.0 ms of wall time; later calls
    // measure from it.
    static const Clock::time_point first = Clock::now();
    const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
    const double cpuMs = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    // Tenths by hand: the C library's decimal separator follows the locale set by then.
    const auto tenths = [](double ms) {
        // Rounds to the nearest tenth: 12.36 gives 124, printed as 12 and 4.
        return static_cast<long>(ms * 10 + 0.5);
    };
    std::fprintf(stderr, "norvat start: %5ld.%ld ms %5ld.%ld ms cpu  %s\n", tenths(wallMs) / 10,
                 tenths(wallMs) % 10, tenths(cpuMs) / 10, tenths(cpuMs) % 10, phase);
}

void traceFirstPaint(QWidget* window) {
    if (!tracing())
        return;
    // A zero timer fires only once the event loop runs, so this line dates the loop's start.
    QTimer::singleShot(0, [] { traceStart("event loop running"); });
    afterFirstPaint(window, [] { traceStart("first paint done"); });
}

} // namespace norvat
