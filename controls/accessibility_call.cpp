#include "controls/accessibility_call.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

namespace norvat {

namespace {

bool answering = false;

} // namespace

bool answeringAccessibilityCall() {
    return answering;
}

AccessibilityCall::AccessibilityCall() : outer_(!answering) {
    answering = true;
}

AccessibilityCall::~AccessibilityCall() {
    if (outer_)
        answering = false;
}

bool isAccessibilityBusCall(QObject* receiver, QEvent* event) {
    // The bus delivers a method call to an object of the main thread as a meta-call event;
    // the toolkit's bridge answers them as a virtual D-Bus object.
    return event->type() == QEvent::MetaCall && receiver->inherits("QDBusVirtualObject");
}

void runOutsideAccessibilityCall(QObject* context, std::function<void()> command) {
    if (!answering) {
        command();
        return;
    }
    QTimer::singleShot(0, context, std::move(command));
}

} // namespace norvat
