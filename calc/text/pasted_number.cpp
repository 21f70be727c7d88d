#include "calc/text/pasted_number.h"

#include "calc/text/number_text.h"

#include <string>

namespace norvat {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The integer part of a grouped number: the locale's separator between groups of three
// digits, the first group one to three digits long. Returns the digits without the
// separators, or nothing when the text is not grouped that way.
std::optional<std::string> ungroupedInteger(std::string_view integer, std::string_view separator) {
    std::string digits;
    size_t groupLength = 0;
    bool firstGroup = true;
    for (size_t pos = 0; pos < integer.size();) {
        if (integer.substr(pos, separator.size()) == separator) {
            if (groupLength == 0 || groupLength > 3 || (!firstGroup && groupLength != 3))
                return std::nullopt;
            // No grouped number begins with a zero: "0.500" is a half.
            if (firstGroup && integer.front() == '0')
                return std::nullopt;
            firstGroup = false;
            groupLength = 0;
            pos += separator.size();
            continue;
        }
        if (!isDigit(integer[pos]))
            return std::nullopt;
        digits += integer[pos++];
        ++groupLength;
    }
    if (!firstGroup && groupLength != 3)
        return std::nullopt;
    return digits;
}

// An unsigned number as the program shows it, its thousands grouped or not.
std::optional<long double> readGroupedNumber(std::string_view text, const LocaleFormat& format) {
    if (text.empty() || !isDigit(text.front()))
        return std::nullopt;
    const std::string& grouping = format.thousandSeparator;
    if (grouping.empty() || grouping == format.decimalSeparator)
        return readNumber(text, format);
    const size_t decimalAt = format.decimalSeparator.empty() ? std::string_view::npos
                                                             : text.find(format.decimalSeparator);
    const std::string_view integer = text.substr(0, decimalAt);
    const std::optional<std::string> digits = ungroupedInteger(integer, grouping);
    if (!digits)
        return std::nullopt;
    const std::string_view rest =
        decimalAt == std::string_view::npos ? std::string_view() : text.substr(decimalAt);
    return readNumber(*digits + std::string(rest), format);
}

// What a money text puts before and after its number, found in the text of 1 or -1.
struct MoneyShape {
    std::string before;
    std::string after;
    bool negative = false;
};

std::optional<MoneyShape> moneyShape(bool negative, const LocaleFormat& format) {
    std::string one = "1";
    if (format.currencyDecimals > 0)
        one += format.decimalSeparator + std::string(format.currencyDecimals, '0');
    const std::string text = moneyText(negative ? -1 : 1, format);
    const size_t at = text.find(one);
    if (at == std::string::npos)
        return std::nullopt;
    return MoneyShape{text.substr(0, at), text.substr(at + one.size()), negative};
}

std::optional<long double> readMoneyText(std::string_view text, const LocaleFormat& format) {
    for (const bool negative : {false, true}) {
        const std::optional<MoneyShape> shape = moneyShape(negative, format);
        if (!shape || text.size() <= shape->before.size() + shape->after.size() ||
            !text.starts_with(shape->before) || !text.ends_with(shape->after))
            continue;
        const std::string_view number = text.substr(
            shape->before.size(), text.size() - shape->before.size() - shape->after.size());
        if (const std::optional<long double> value = readGroupedNumber(number, format))
            return negative ? -*value : *value;
    }
    return std::nullopt;
}

// A number with "." or "," as its decimal mark, whichever the locale uses.
std::optional<long double> readWithEitherDecimalMark(std::string_view text,
                                                     const LocaleFormat& format) {
    if (format.decimalSeparator.size() != 1)
        return std::nullopt;
    std::string other(text);
    for (char& c : other)
        if (c == '.' || c == ',')
            c = format.decimalSeparator[0];
    return readNumber(other, format);
}

} // namespace

std::optional<long double> readPastedNumber(std::string_view text, const LocaleFormat& format) {
    if (const auto plain = readNumber(text, format))
        return plain;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (const auto money = readMoneyText(text, format))
        return money;
    std::string_view unsignedText = text;
    const bool negative = unsignedText.starts_with('-');
    if (negative)
        unsignedText.remove_prefix(1);
    if (unsignedText.ends_with('%'))
        unsignedText.remove_suffix(1);
    if (const auto grouped = readGroupedNumber(unsignedText, format))
        return negative ? -*grouped : *grouped;
    return readWithEitherDecimalMark(text, format);
}

} // namespace norvat
