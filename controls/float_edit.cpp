/*
 * A line edit for decimal numbers that holds its value in two forms: the text, and the exact
 * number last set by the program. setValue stores the number beside its text, and value() returns
 * it until another change of the text clears valueExact_; from then on the text is parsed.
 * settingValue_ keeps the program's own setText from counting as typing.
 */
#include "controls/float_edit.h"

#include "calc/text/number_text.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/number_field.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

#include <cmath>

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
            valueExact_ = false;
            emit changed();
        }
    });
}

long double FloatEdit::value() const {
    if (valueExact_) {
        return value_;
    }
    const QString number = numberCharacters(text(), decimalSeparator());
    if (number.isEmpty()) {
        return 0;
    }
    return readNumber(number.toStdString(), activeLocaleFormat()).value_or(0);
}

bool FloatEdit::setValue(long double value) {
    const double shown = static_cast<double>(value);
    if (!std::isfinite(shown)) {
        return false;
    }
    {
        // One changed() for the whole call, also when the text stays the same.
        const QScopedValueRollback guard(settingValue_, true);
        setText(QString::fromStdString(positionalNumberText(shown, activeLocaleFormat())));
    }
    // Both fields are set before changed() goes out, so a listener that calls value() gets the
    // exact number, not one read back from the text.
    value_ = value;
    valueExact_ = true;
    emit changed();
    return true;
}

void FloatEdit::focusInEvent(QFocusEvent* event) {
    // Entered by key, the whole text is selected.
    const bool select = selectsOnEntry(*event);
    // QLineEdit selects the text itself when the focus reason is Tab, so it is given a neutral
    // reason; the selection follows through afterFocusReported, unless there is one by then.
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(select ? &unselecting : event);
    if (select) {
        afterFocusReported(this, [this] {
            if (!hasSelectedText())
                selectAll();
        });
    }
}

void FloatEdit::focusOutEvent(QFocusEvent* event) {
    QFocusEvent out = lineEditFocusOut(*event);
    QLineEdit::focusOutEvent(&out);
    if (leavesField(*event)) {
        emit exited();
    }
}

} // namespace norvat
