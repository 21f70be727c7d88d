#include "controls/help_context.h"

#include <QObject>
#include <QVariant>

namespace norvat {

namespace {
// A dynamic property, so any control, action or menu can carry a topic.
constexpr const char* helpContextProperty = "helpContext";
} // namespace

void setHelpContext(QObject* object, int context) {
    object->setProperty(helpContextProperty, context);
}

int helpContext(const QObject* object) {
    return object->property(helpContextProperty).toInt();
}

} // namespace norvat
