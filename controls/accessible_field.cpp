#include "controls/accessible_field.h"

#include <QLabel>

namespace norvat {

void describeField(QLabel* caption, QWidget* field, const QString& hint) {
    caption->setBuddy(field);
    // "&&" stands for an ampersand, a lone "&" marks the mnemonic.
    const QString text = caption->text();
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        name += text[i];
    }
    field->setAccessibleName(name);
    field->setToolTip(hint);
    field->setAccessibleDescription(hint);
}

} // namespace norvat
