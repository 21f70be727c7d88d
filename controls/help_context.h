#pragma once

class QObject;

namespace norvat {

// The help topic number a control or command carries; 0 when it has none.
void setHelpContext(QObject* object, int context);
int helpContext(const QObject* object);

} // namespace norvat
