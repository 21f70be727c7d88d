#pragma once

#include "calc/text/locale_format.h"

#include <string>
#include <string_view>

namespace norvat {

// A pocket calculator without a window: it computes from left to right without
// precedence, the way a desk calculator does, and keeps one memory register.
class CalculatorEngine {
public:
    enum class Key {
        Digit0,
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Digit6,
        Digit7,
        Digit8,
        Digit9,
        Decimal,    // the locale's decimal separator
        ChangeSign, // "±"
        Add,
        Subtract,
        Multiply,
        Divide,
        Equals,
        Percent,
        SquareRoot,
        Reciprocal,   // "1/x"
        Backspace,    // "<-"
        Clear,        // "C"
        MemoryPlus,   // "MP": adds the display to the memory
        MemoryStore,  // "MS"
        MemoryRecall, // "MR"
        MemoryClear,  // "MC"
    };

    // The longest number that can be typed, a minus sign not counted.
    static constexpr int maxEntryLength = 15;
    // What the display reads after a division by zero and the like, in the interface's
    // language.
    static std::string errorText();

    explicit CalculatorEngine(LocaleFormat format = LocaleFormat::cLocale());

    // Presses one key. False when the key was refused or ended in the error state: the
    // caller beeps then.
    bool press(Key key);

    // Shows a value as a finished result: the next digit starts a new number.
    void showResult(double value);
    // Takes a number from outside (the clipboard) as a finished result: a plain number or
    // one as the program shows it, money and grouped texts too; false when it is no number.
    bool paste(std::string_view text);

    const std::string& display() const { return display_; }
    // The display's number; 0 in the error state.
    double value() const;
    bool hasError() const { return error_; }

    double memory() const { return memory_; }
    void setMemory(double memory) { memory_ = memory; }

    const LocaleFormat& format() const { return format_; }

private:
    enum class Operation { None, Add, Subtract, Multiply, Divide };

    bool typeDigit(char digit);
    bool typeDecimal();
    bool changeSign();
    bool backspace();
    // Completes the pending operation with the number on display; false on an error.
    bool complete(double rightOperand);
    bool operation(Operation next);
    bool percent();
    bool unary(Key key);
    void clear();
    // Puts a computed value on display, or the error state when it is no finite number.
    bool setResult(double value);
    bool fail();
    int entryLength() const;

    LocaleFormat format_;
    std::string display_ = "0";
    double left_ = 0;  // the left operand of the pending operation
    double shown_ = 0; // the exact value of a result on display
    Operation pending_ = Operation::None;
    bool typing_ = false;      // the display holds a number being typed
    bool resultShown_ = false; // the display holds a computed value (shown_)
    bool operatorJustPressed_ = false;
    bool error_ = false;
    double memory_ = 0;
};

} // namespace norvat
