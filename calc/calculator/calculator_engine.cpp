#include "calc/calculator/calculator_engine.h"

#include "calc/text/number_text.h"
#include "calc/text/pasted_number.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>
#include <utility>

namespace norvat {

CalculatorEngine::CalculatorEngine(LocaleFormat format) : format_(std::move(format)) {}

std::string CalculatorEngine::errorText() {
    //: What the calculator's display reads after a division by zero and the like.
    return QCoreApplication::translate("CalculatorEngine", "Error").toStdString();
}

bool CalculatorEngine::press(Key key) {
    if (key == Key::Clear) {
        clear();
        return true;
    }
    // Only clearing leaves the error state; every other key is refused.
    if (error_)
        return false;
    switch (key) {
    case Key::Digit0:
    case Key::Digit1:
    case Key::Digit2:
    case Key::Digit3:
    case Key::Digit4:
    case Key::Digit5:
    case Key::Digit6:
    case Key::Digit7:
    case Key::Digit8:
    case Key::Digit9:
        return typeDigit(
            static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(Key::Digit0))));
    case Key::Decimal:
        return typeDecimal();
    case Key::ChangeSign:
        return changeSign();
    case Key::Add:
        return operation(Operation::Add);
    case Key::Subtract:
        return operation(Operation::Subtract);
    case Key::Multiply:
        return operation(Operation::Multiply);
    case Key::Divide:
        return operation(Operation::Divide);
    case Key::Equals:
        if (!complete(value()))
            return false;
        pending_ = Operation::None;
        operatorJustPressed_ = false;
        return true;
    case Key::Percent:
        return percent();
    case Key::SquareRoot:
    case Key::Reciprocal:
        return unary(key);
    case Key::Backspace:
        return backspace();
    case Key::MemoryPlus: {
        // A memory beyond the number range would read back as "Error" until MC: refuse
        // the sum and keep the last finite memory.
        const double sum = memory_ + value();
        if (!std::isfinite(sum))
            return fail();
        memory_ = sum;
        typing_ = false;
        return true;
    }
    case Key::MemoryStore:
        memory_ = value();
        typing_ = false;
        return true;
    case Key::MemoryRecall:
        operatorJustPressed_ = false;
        return setResult(memory_);
    case Key::MemoryClear:
        memory_ = 0;
        return true;
    case Key::Clear:
        break;
    }
    return true;
}

void CalculatorEngine::showResult(double value) {
    clear();
    setResult(value);
}

bool CalculatorEngine::paste(std::string_view text) {
    if (error_)
        return false;
    const std::optional<long double> number = readPastedNumber(text, format_);
    if (!number)
        return false;
    operatorJustPressed_ = false;
    return setResult(static_cast<double>(*number));
}

double CalculatorEngine::value() const {
    if (error_)
        return 0;
    if (resultShown_)
        return shown_;
    // A number being typed may end in its decimal separator ("12,").
    std::string_view number = display_;
    if (!format_.decimalSeparator.empty() && number.ends_with(format_.decimalSeparator))
        number.remove_suffix(format_.decimalSeparator.size());
    return static_cast<double>(readNumber(number, format_).value_or(0));
}

bool CalculatorEngine::typeDigit(char digit) {
    if (!typing_) {
        display_ = "0";
        typing_ = true;
        resultShown_ = false;
    }
    operatorJustPressed_ = false;
    if (entryLength() >= maxEntryLength)
        return false;
    if (display_ == "0")
        display_ = digit;
    else if (display_ == "-0")
        display_ = std::string("-") + digit;
    else
        display_ += digit;
    return true;
}

bool CalculatorEngine::typeDecimal() {
    if (!typing_) {
        display_ = "0";
        typing_ = true;
        resultShown_ = false;
    }
    operatorJustPressed_ = false;
    if (display_.find(format_.decimalSeparator) != std::string::npos)
        return false;
    if (entryLength() >= maxEntryLength)
        return false;
    display_ += format_.decimalSeparator;
    return true;
}

bool CalculatorEngine::changeSign() {
    operatorJustPressed_ = false;
    if (!typing_)
        return setResult(-value());
    if (display_.starts_with('-'))
        display_.erase(0, 1);
    else if (display_ != "0")
        display_.insert(0, 1, '-');
    return true;
}

bool CalculatorEngine::backspace() {
    // A result is no number being typed: there is nothing to take back.
    if (!typing_)
        return true;
    const std::string& separator = format_.decimalSeparator;
    if (!separator.empty() && display_.ends_with(separator))
        display_.erase(display_.size() - separator.size());
    else
        display_.pop_back();
    if (display_.empty() || display_ == "-")
        display_ = "0";
    return true;
}

bool CalculatorEngine::complete(double right) {
    double result = right;
    switch (pending_) {
    case Operation::None:
        break;
    case Operation::Add:
        result = left_ + right;
        break;
    case Operation::Subtract:
        result = left_ - right;
        break;
    case Operation::Multiply:
        result = left_ * right;
        break;
    case Operation::Divide:
        if (right == 0)
            return fail();
        result = left_ / right;
        break;
    }
    if (!setResult(result))
        return false;
    left_ = result;
    return true;
}

bool CalculatorEngine::operation(Operation next) {
    // A second operator in a row only replaces the first.
    if (!operatorJustPressed_ && !complete(value()))
        return false;
    pending_ = next;
    operatorJustPressed_ = true;
    return true;
}

bool CalculatorEngine::percent() {
    const double number = value();
    double right = number / 100;
    if (pending_ == Operation::Add || pending_ == Operation::Subtract)
        right = left_ * number / 100;
    if (!complete(right))
        return false;
    pending_ = Operation::None;
    operatorJustPressed_ = false;
    return true;
}

bool CalculatorEngine::unary(Key key) {
    const double number = value();
    operatorJustPressed_ = false;
    if (key == Key::SquareRoot) {
        if (number < 0)
            return fail();
        return setResult(std::sqrt(number));
    }
    if (number == 0)
        return fail();
    return setResult(1 / number);
}

void CalculatorEngine::clear() {
    display_ = "0";
    left_ = 0;
    shown_ = 0;
    pending_ = Operation::None;
    typing_ = false;
    resultShown_ = false;
    operatorJustPressed_ = false;
    error_ = false;
}

bool CalculatorEngine::setResult(double value) {
    // An overflow shows as an error, not as an endless number.
    if (!std::isfinite(value))
        return fail();
    shown_ = value == 0 ? 0 : value; // no "-0"
    display_ = numberText(shown_, format_);
    resultShown_ = true;
    typing_ = false;
    return true;
}

bool CalculatorEngine::fail() {
    error_ = true;
    display_ = errorText();
    pending_ = Operation::None;
    typing_ = false;
    resultShown_ = false;
    operatorJustPressed_ = false;
    return false;
}

int CalculatorEngine::entryLength() const {
    int length = static_cast<int>(display_.size());
    if (display_.starts_with('-'))
        --length;
    const std::string& separator = format_.decimalSeparator;
    if (separator.size() > 1 && display_.find(separator) != std::string::npos)
        length -= static_cast<int>(separator.size()) - 1;
    return length;
}

} // namespace norvat
