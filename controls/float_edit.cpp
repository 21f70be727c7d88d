#include "controls/float_edit.h"

#include "calc/number_text.h"
#include "controls/active_locale.h"
#include "controls/number_field.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

namespace norvat {

namespace {

constexpr int maxDecimals = 5;

QString decimalSeparator() {
    return QString::fromStdString(activeLocaleFormat().decimalSeparator);
}

TypingRules floatTypingRules() {
    return TypingRules{decimalSeparator(), maxDecimals, true, true};
}

} // namespace

FloatEdit::FloatEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new TypingValidator(floatTypingRules, TypingValidator::Refusal::Silent, this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!settingValue_) {
            emit changed();
        }
    });
}

long double FloatEdit::value() const {
    // A value the program set is shown in the general form, which may be "1E39" or
    // "1,5E-5": it reads as it stands. Dropping its "E" would make 1E39 into 139.
    if (const auto shown = readNumber(text().toStdString(), activeLocaleFormat()))
        return *shown;
    const QString number = numberCharacters(text(), decimalSeparator());
    if (number.isEmpty()) {
        return 0;
    }
    return readNumber(number.toStdString(), activeLocaleFormat()).value_or(0);
}

void FloatEdit::setValue(long double value) {
    {
        // One changed() for the whole call, also when the text stays the same.
        const QScopedValueRollback guard(settingValue_, true);
        setText(
            QString::fromStdString(numberText(static_cast<double>(value), activeLocaleFormat())));
    }
    emit changed();
}

void FloatEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (leavesField(*event)) {
        emit exited();
    }
}

} // namespace norvat
