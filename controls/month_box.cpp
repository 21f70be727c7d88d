#include "controls/month_box.h"

#include "calc/text/month_names.h"
#include "controls/interface_locale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QSignalBlocker>

namespace norvat {

namespace {

// What a screen reader hears of the month box: its caption as the name and the month as
// the value. The toolkit's own combo box on Linux is named by its current item instead.
class AccessibleMonthBox : public QAccessibleWidget {
public:
    explicit AccessibleMonthBox(MonthBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return box()->accessibleName();
        case QAccessible::Value:
            // What the box shows, in the interface's language.
            return box()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override {
        return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    MonthBox* box() const { return static_cast<MonthBox*>(widget()); }
};

QAccessibleInterface* monthBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("norvat::MonthBox"))
        return new AccessibleMonthBox(static_cast<MonthBox*>(object));
    return nullptr;
}

} // namespace

MonthBox::MonthBox(QWidget* parent) : QComboBox(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(monthBoxFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setEditable(true);
    // Typed text is the month as it stands; it never becomes a list entry.
    setInsertPolicy(QComboBox::NoInsert);
    // In one insertion: the list is laid out once, not once a month.
    QStringList names;
    for (int index = 0; index < 12; ++index)
        names << monthDisplayName(index);
    addItems(names);
    setCurrentIndex(-1);
    connect(this, &QComboBox::editTextChanged, this, &MonthBox::changed);
}

QString MonthBox::text() const {
    // A month picked or typed by a name of the interface's language is kept by its
    // Indonesian name, which files hold in every language. Any other text, an Indonesian
    // name typed in another case among them, stays as it is.
    const QString shown = currentText();
    const QString typed = shown.trimmed();
    for (int index = 0; index < count(); ++index)
        if (itemText(index) != monthNames().at(index) &&
            typed.compare(itemText(index), Qt::CaseInsensitive) == 0)
            return monthNames().at(index);
    return shown;
}

void MonthBox::setText(const QString& value) {
    // The list opens at the month the text names, in whichever spelling; the text stays as
    // it is, but for a month's Indonesian name, shown in the interface's language. Only its
    // own change is announced.
    const QString text = shownMonthText(value);
    const int month = monthIndex(value.toStdString()).value_or(-1);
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
