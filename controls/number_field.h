#pragma once

#include <QFocusEvent>
#include <QString>
#include <QValidator>

#include <functional>

namespace norvat {

// What may stand in a number field while the user types: an optional sign at the start,
// digits, and at most one decimal separator followed by a limited number of decimals.
struct TypingRules {
    QString decimalSeparator;
    int maxDecimals = 0; // 0: no decimal separator at all
    bool plusAllowed = false;
    bool doubleLeadingZeroAllowed = true;
};

bool followsTypingRules(QStringView text, const TypingRules& rules);

// The text reduced to its digits, "+", "-" and decimal separators, in their order.
QString numberCharacters(QStringView text, const QString& decimalSeparator);

// True when the focus leaves for another control, false when only the window loses
// activation, a popup or menu opens over the field, or the menu bar takes the keyboard.
bool leavesField(const QFocusEvent& event);

// The focus-out event to hand to the line edit underneath: the menu bar taking the
// keyboard counts as a menu opening, so the selection stays for the menu's edit commands.
QFocusEvent lineEditFocusOut(const QFocusEvent& event);

// Holds a line edit to its typing rules: a typed key, a paste or a drop that would break
// them is undone by the line edit itself. The rules are asked for on every check, so a
// change of the locale format takes effect at once.
class TypingValidator : public QValidator {
public:
    enum class Refusal { Silent, Beep };

    TypingValidator(std::function<TypingRules()> rules, Refusal refusal, QObject* parent);

    State validate(QString& input, int& pos) const override;

private:
    std::function<TypingRules()> rules_;
    Refusal refusal_;
};

} // namespace norvat
