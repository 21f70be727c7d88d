#include "controls/currency_edit.h"

#include "calc/text/number_text.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/number_field.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

namespace norvat {

namespace {

QString decimalSeparator() {
    return QString::fromStdString(activeLocaleFormat().decimalSeparator);
}

TypingRules currencyTypingRules() {
    return TypingRules{decimalSeparator(), activeLocaleFormat().currencyDecimals, true, false};
}

QString moneyTextOf(CurrencyAmount amount) {
    return QString::fromStdString(moneyText(currencyToValue(amount), activeLocaleFormat()));
}

// The text without the currency symbol, reduced to digits, signs and the decimal separator.
QString plainNumber(QString text) {
    const QString symbol = QString::fromStdString(activeLocaleFormat().currencySymbol);
    if (!symbol.isEmpty()) {
        text.remove(symbol);
    }
    return numberCharacters(text, decimalSeparator());
}

} // namespace

CurrencyEdit::CurrencyEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new TypingValidator(currencyTypingRules, TypingValidator::Refusal::Silent, this));
    refreshText();

    // Any text not written by the field itself is the new value, however it arrived: typed,
    // pasted, or set by an assistive tool through the accessible text interface.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!rewriting_) {
            amountExact_ = false;
            emit changed();
        }
    });
}

CurrencyAmount CurrencyEdit::value() const {
    return amountExact_ ? amount_ : typedValue();
}

void CurrencyEdit::setValue(CurrencyAmount value) {
    amount_ = value;
    amountExact_ = true;
    const QString money = moneyTextOf(value);
    rewriteText(editing_ ? plainNumber(money) : money);
    emit changed();
}

void CurrencyEdit::refreshText() {
    if (!editing_) {
        rewriteText(moneyTextOf(value()));
    }
}

void CurrencyEdit::focusInEvent(QFocusEvent* event) {
    // Entering shows the plain number, all of it selected when entered by key or with its
    // window (a dialog that opens in this field), so that a number typed at once replaces
    // it: typed behind the shown decimals its digits were refused unheard.
    const bool entering = !editing_;
    const bool select =
        selectsOnEntry(*event) || (entering && event->reason() == Qt::ActiveWindowFocusReason);
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(select ? &unselecting : event);
    // A focus given before the window is active is reported only with the window; until
    // then the field still shows the money text, and is entered when the window comes.
    afterFocusReported(this, [this, entering, select] {
        if (entering)
            rewriteText(plainNumber(text()));
        editing_ = true;
        if (select && !hasSelectedText())
            selectAll();
    });
}

void CurrencyEdit::focusOutEvent(QFocusEvent* event) {
    QFocusEvent out = lineEditFocusOut(*event);
    QLineEdit::focusOutEvent(&out);
    if (!editing_ || !leavesField(*event)) {
        return;
    }
    emit exited();
    // Fixed now, so the money text need never be read back (a negative amount in
    // parentheses would lose its sign).
    amount_ = value();
    amountExact_ = true;
    editing_ = false;
    rewriteText(moneyTextOf(amount_));
}

void CurrencyEdit::rewriteText(const QString& text) {
    const QScopedValueRollback guard(rewriting_, true);
    setText(text);
}

CurrencyAmount CurrencyEdit::typedValue() const {
    const QString number = plainNumber(text());
    if (number.isEmpty()) {
        return 0;
    }
    const std::optional<long double> read = readNumber(number.toStdString(), activeLocaleFormat());
    if (!read) {
        return 0;
    }
    return currencyFromValue(*read).value_or(0);
}

} // namespace norvat
