#pragma once

#include "calc/zakat/currency_amount.h"

#include <QLineEdit>

namespace norvat {

// The currency field: shows the money text while unfocused and a plain number while
// edited. The value is exact when the program set it and the text has not changed since.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget* parent = nullptr);

    CurrencyAmount value() const;
    void setValue(CurrencyAmount value);
    // Shows the text again in the current locale format (after a locale change).
    void refreshText();

signals:
    void changed();
    // Emitted before the field rewrites its text as money text.
    void exited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Sets the text without it counting as a change.
    void rewriteText(const QString& text);
    // The amount as read from the text typed.
    CurrencyAmount typedValue() const;

    CurrencyAmount amount_ = 0;
    // The amount above stands for the text: set by the program (or fixed on leaving)
    // and the text unchanged since.
    bool amountExact_ = true;
    // Between entering and leaving: the text is a plain number.
    bool editing_ = false;
    bool rewriting_ = false;
};

} // namespace norvat
