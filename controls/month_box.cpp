#include "controls/month_box.h"

#include "calc/month_names.h"

#include <QLineEdit>
#include <QSignalBlocker>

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
    // The list opens at the month the text names, in whichever spelling; the text stays as
    // it is, and only its own change is announced.
    const int month = monthIndex(text.toStdString()).value_or(-1);
    if (month != currentIndex()) {
        const QString before = currentText();
        const QSignalBlocker quiet(this);
        setCurrentIndex(month);
        setEditText(before);
    }
    setEditText(text);
}

const QStringList& MonthBox::monthNames() {
    static const QStringList names = [] {
        QStringList list;
        for (std::string_view name : norvat::monthNames())
            list << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
        return list;
    }();
    return names;
}

} // namespace norvat
