#include "controls/accessible_field.h"

#include <QLabel>
#include <QRegularExpression>

namespace norvat {

void describeField(QLabel* caption, QWidget* field, const QString& hint) {
    caption->setBuddy(field);
    QString name = caption->text();
    // "&&" stands for an ampersand, a lone "&" marks the mnemonic.
    name.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    field->setAccessibleName(name);
    field->setToolTip(hint);
    field->setAccessibleDescription(hint);
}

} // namespace norvat
