#include "controls/month_box.h"

#include <QLineEdit>

namespace norvat {

MonthBox::MonthBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Typed text is the month as it stands; it never becomes a list entry.
    setInsertPolicy(QComboBox::NoInsert);
    addItems(monthNames());
    setCurrentIndex(-1);
    connect(this, &QComboBox::editTextChanged, this, &MonthBox::changed);
}

void MonthBox::setText(const QString& text) {
    setEditText(text);
}

const QStringList& MonthBox::monthNames() {
    static const QStringList names = {
        QStringLiteral("Januari"), QStringLiteral("Februari"), QStringLiteral("Maret"),
        QStringLiteral("April"),   QStringLiteral("Mei"),      QStringLiteral("Juni"),
        QStringLiteral("Juli"),    QStringLiteral("Augustus"), QStringLiteral("September"),
        QStringLiteral("Oktober"), QStringLiteral("Nopember"), QStringLiteral("Desember")};
    return names;
}

} // namespace norvat
