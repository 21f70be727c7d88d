#pragma once

#include <functional>

class QEvent;
class QObject;

namespace norvat {

// A screen reader presses a button or a menu item through the accessibility bus and waits
// for the reply. A command that opens a modal dialog inside that call would run the
// dialog's event loop before the reply is sent, and the caller would give up waiting. So
// while such a call is being answered, commands are run once it has returned.

// True while the program answers a call that came over the accessibility bus.
bool answeringAccessibilityCall();

// Marks the program as answering such a call for the life of the object.
class AccessibilityCall {
public:
    AccessibilityCall();
    ~AccessibilityCall();
    AccessibilityCall(const AccessibilityCall&) = delete;
    AccessibilityCall& operator=(const AccessibilityCall&) = delete;

private:
    bool outer_;
};

// True for the event that delivers a call from the bus to the toolkit's accessibility
// bridge (the application's notify hands these to an AccessibilityCall).
bool isAccessibilityBusCall(QObject* receiver, QEvent* event);

// Runs `command` now, or, while a call from the bus is being answered, as soon as it has
// returned (dropped if `context` is gone by then).
void runOutsideAccessibilityCall(QObject* context, std::function<void()> command);

} // namespace norvat
