/*
 * Checks text against typing rules in one pass from left to right and wraps that check in a Qt
 * validator. The validator fetches its rules anew at each check and answers Acceptable or Invalid,
 * with nothing in between, so unfinished input such as an empty string or a lone sign has to pass.
 * Separate helpers reduce text to number characters and sort focus changes by their reason.
 */
#include "controls/number_field.h"

#include <QApplication>
#include <QFocusEvent>

namespace norvat {

namespace {

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype countDigits(QStringView text, qsizetype from) {
    qsizetype end = from;
    while (end < text.size() && isAsciiDigit(text[end])) {
        ++end;
    }
    return end - from;
}

} // namespace

bool followsTypingRules(QStringView text, const TypingRules& rules) {
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || (rules.plusAllowed && text[at] == u'+'))) {
        ++at;
    }
    const qsizetype integerDigits = countDigits(text, at);
    // The digit count is tested first because it keeps text[at + 1] inside the text. When double
    // zeros are barred, "007" and "-00" are refused, while "0" and "05" pass.
    if (!rules.doubleLeadingZeroAllowed && integerDigits >= 2 && text[at] == u'0' &&
        text[at + 1] == u'0') {
        return false;
    }
    at += integerDigits;
    if (at == text.size()) {
        return true;
    }
    const QString& separator = rules.decimalSeparator;
    if (rules.maxDecimals <= 0 || separator.isEmpty() || !text.mid(at).startsWith(separator)) {
        return false;
    }
    at += separator.size();
    const qsizetype decimals = countDigits(text, at);
    // With "," and two decimals allowed, "-1,25" arrives with at = 3 and decimals = 2, matching
    // its length of 5. A separator with no decimals yet also passes.
    return at + decimals == text.size() && decimals <= rules.maxDecimals;
}

QString numberCharacters(QStringView text, const QString& decimalSeparator) {
    QString kept;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!decimalSeparator.isEmpty() && text.mid(at).startsWith(decimalSeparator)) {
            kept += decimalSeparator;
            at += decimalSeparator.size();
            continue;
        }
        const QChar c = text[at];
        if (isAsciiDigit(c) || c == u'+' || c == u'-') {
            kept += c;
        }
        ++at;
    }
    return kept;
}

bool leavesField(const QFocusEvent& event) {
    return event.reason() != Qt::ActiveWindowFocusReason &&
           event.reason() != Qt::PopupFocusReason && event.reason() != Qt::MenuBarFocusReason;
}

QFocusEvent lineEditFocusOut(const QFocusEvent& event) {
    return QFocusEvent(event.type(), event.reason() == Qt::MenuBarFocusReason ? Qt::PopupFocusReason
                                                                              : event.reason());
}

TypingValidator::TypingValidator(std::function<TypingRules()> rules, Refusal refusal,
                                 QObject* parent)
    : QValidator(parent), rules_(std::move(rules)), refusal_(refusal) {}

QValidator::State TypingValidator::validate(QString& input, int&) const {
    if (followsTypingRules(input, rules_())) {
        return Acceptable;
    }
    if (refusal_ == Refusal::Beep) {
        QApplication::beep();
    }
    return Invalid;
}

} // namespace norvat
