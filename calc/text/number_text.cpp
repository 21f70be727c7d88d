/*
 * Writes amounts and numbers as text in the user's formats and reads typed or stored text back.
 * The writers share one path: decimalForm turns a finite value into decimal digits, roundDigits
 * shortens them, and the rest is placing digits, separators and symbol as text. NaN and infinity
 * leave that path before it starts, since they have no digits. The readers go the other way,
 * rewriting the text in C notation before it is converted. Rounding on digits rather than on the
 * binary value is what keeps a shown amount and its value from shownMoney in step.
 */
#include "calc/text/number_text.h"

#include "calc/platform/c_number.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace norvat {

namespace {

// Significant digits of the decimal form that money and fixed texts are rounded from.
constexpr int roundingDigits = 18;
// Significant digits of the general number text.
constexpr int generalDigits = 15;

// A finite value as sign, significant digits and the power of ten of the first digit:
// value = 0.d1d2d3... * 10^(exponent + 1), i.e. d1 stands at 10^exponent.
struct DecimalForm {
    // Also set for a negative zero; the writers drop the sign when digits is empty.
    bool negative = false;
    std::string digits; // empty for zero
    // 1234.5 has exponent 3 and 0.05 has exponent -2.
    int exponent = 0;
};

// The value to 18 significant digits, correctly rounded from its binary form. The digits
// are picked out of the "%e" text, so whatever decimal point the C library uses is skipped.
DecimalForm decimalForm(long double value) {
    char text[64];
    // One digit stands before the point, so the precision is one less than the digits wanted.
    // 1234.5 gives "1.23450000000000000e+03".
    std::snprintf(text, sizeof text, "%.*Le", roundingDigits - 1, value);
    DecimalForm form;
    const char* p = text;
    if (*p == '-') {
        form.negative = true;
        ++p;
    }
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            form.digits += *p;
    }
    if (*p == 'e')
        form.exponent = std::atoi(p + 1);
    // Zero comes out as a row of zeros; emptying it gives the later steps a single mark for zero.
    if (form.digits.find_first_not_of('0') == std::string::npos)
        form.digits.clear();
    return form;
}

// Keeps the first `count` digits, rounding half away from zero on the next one. A carry
// out of the first digit raises the exponent. count may be zero or negative (everything
// falls behind the rounding digit).
void roundDigits(DecimalForm& form, int count) {
    // Nothing lies behind the rounding place. Trailing zeros stay in this case, which does no harm
    // in fixedDigits, as it pads with zeros anyway.
    if (count >= static_cast<int>(form.digits.size()))
        return;
    if (count < 0) {
        form.digits.clear();
        return;
    }
    // The returns above guarantee that count is a valid index here.
    const bool roundUp = form.digits[count] >= '5';
    form.digits.resize(count);
    if (roundUp) {
        // The carry runs left through the nines. For 9.5 with count 1 the "9" becomes "0", a "1"
        // goes in front and the exponent rises to 1, so the value is 10. With count 0 the loop is
        // skipped, and 0.5 becomes 1 in the same way.
        int i = count - 1;
        while (i >= 0 && form.digits[i] == '9') {
            form.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++form.digits[i];
        } else {
            form.digits.insert(form.digits.begin(), '1');
            ++form.exponent;
        }
    }
    // Without trailing zeros the general number text needs no trimming of its own: 2.50 is written
    // as 2.5.
    const auto last = form.digits.find_last_not_of('0');
    form.digits.resize(last == std::string::npos ? 0 : last + 1);
}

// The value rounded at `decimals` decimals, as integer digits and fraction digits.
struct FixedDigits {
    bool negative = false;
    std::string integer;
    std::string fraction;
};

FixedDigits fixedDigits(long double value, int decimals) {
    DecimalForm form = decimalForm(value);
    // The digits to keep are those before the decimal point, exponent + 1, and the decimals. For
    // 1234.5 with two decimals that is 6, and the result is "1234" and "50". For 0.0004 it is -1,
    // so nothing remains.
    roundDigits(form, form.exponent + 1 + decimals);
    FixedDigits fixed;
    // A value that rounds to zero shows no sign.
    fixed.negative = form.negative && !form.digits.empty();
    // The exponent is tested after rounding, because a carry can lift a value such as 0.999 to 1.
    if (form.exponent < 0 || form.digits.empty()) {
        fixed.integer = "0";
        // The zeros between the decimal point and the first digit have to be put back: 0.05 has
        // the digit "5" and exponent -2, so one zero goes in front and the fraction is "05".
        std::string fraction = form.digits.empty()
                                   ? std::string()
                                   : std::string(-form.exponent - 1, '0') + form.digits;
        fraction.resize(decimals, '0');
        fixed.fraction = fraction;
    } else {
        std::string digits = form.digits;
        // After rounding there are never more digits than this, so the resize only adds zeros. In
        // a very large number the places past the 18th digit are zeros for that reason.
        digits.resize(form.exponent + 1 + decimals, '0');
        fixed.integer = digits.substr(0, form.exponent + 1);
        fixed.fraction = digits.substr(form.exponent + 1);
    }
    return fixed;
}

std::string groupByThrees(const std::string& integer, const std::string& separator) {
    std::string grouped;
    const size_t length = integer.size();
    for (size_t i = 0; i < length; ++i) {
        // Counts from the right end: in "1234567" the separator goes in where 6 and 3 digits are
        // left, giving "1.234.567" with a "." as separator.
        if (i > 0 && (length - i) % 3 == 0)
            grouped += separator;
        grouped += integer[i];
    }
    return grouped;
}

std::string notFiniteText(long double value) {
    // NaN has to be tested first, as it compares false with 0 and would come out as "INF".
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Shapes of the currency forms: '$' stands for the symbol, 'n' for the number.
constexpr const char* positiveShapes[] = {"$n", "n$", "$ n", "n $"};
// The position in the array is the form number of negativeCurrencyFormat, which
// negativeFormFromPosix also returns.
constexpr const char* negativeShapes[] = {
    "($n)", "-$n",  "$-n",  "$n-",  "(n$)", "-n$",  "n-$",   "n$-",
    "-n $", "-$ n", "n $-", "$ n-", "$ -n", "n- $", "($ n)", "(n $)",
};

// A form number outside the table falls back to "-$n" or "$n" instead of reading past the end.
const char* currencyShape(bool negative, const LocaleFormat& format) {
    if (negative) {
        const int form = format.negativeCurrencyFormat;
        return negativeShapes[form >= 0 && form < 16 ? form : 1];
    }
    const int form = format.positiveCurrencyFormat;
    return positiveShapes[form >= 0 && form < 4 ? form : 0];
}

// Only the shape is scanned, so a symbol that itself contains "n" or "$" is inserted unchanged.
std::string placeInShape(const char* shape, const std::string& number, const std::string& symbol) {
    std::string text;
    for (const char* p = shape; *p != '\0'; ++p) {
        if (*p == '$')
            text += symbol;
        else if (*p == 'n')
            text += number;
        else
            text += *p;
    }
    return text;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns pos itself when no digit stands there, which is how readNumber notices missing digits.
size_t skipDigits(std::string_view text, size_t pos) {
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos;
}

} // namespace

// With "Rp", "." for thousands, "," for decimals, two decimals and negative form 1, the amount
// -1234567.5 becomes "1234567" and "50", then "1.234.567,50", and finally "-Rp1.234.567,50".
std::string moneyText(long double amount, const LocaleFormat& format) {
    if (!std::isfinite(amount))
        return notFiniteText(amount);
    const int decimals = format.currencyDecimals > 0 ? format.currencyDecimals : 0;
    const FixedDigits fixed = fixedDigits(amount, decimals);
    std::string number = groupByThrees(fixed.integer, format.thousandSeparator);
    if (decimals > 0)
        number += format.decimalSeparator + fixed.fraction;
    return placeInShape(currencyShape(fixed.negative, format), number, format.currencySymbol);
}

// Uses the same digits as moneyText, so the result is the amount the user sees: 1234.567 with no
// decimals gives 1235. The number is put together with ".", whatever the locale's separator,
// because it is read back in C notation.
long double shownMoney(long double amount, const LocaleFormat& format) {
    if (!std::isfinite(amount))
        return amount;
    const int decimals = format.currencyDecimals > 0 ? format.currencyDecimals : 0;
    const FixedDigits fixed = fixedDigits(amount, decimals);
    const long double shown =
        readCNumber(fixed.integer + (decimals > 0 ? "." + fixed.fraction : ""), nullptr);
    return fixed.negative ? -shown : shown;
}

// Two decimals without grouping, whatever the currency's own decimals are: 1234.5 becomes
// "1234,50" where the separator is ",".
std::string fixedText(long double value, const LocaleFormat& format) {
    if (!std::isfinite(value))
        return notFiniteText(value);
    const FixedDigits fixed = fixedDigits(value, 2);
    return (fixed.negative ? "-" : "") + fixed.integer + format.decimalSeparator + fixed.fraction;
}

// The value already is a percentage and is not multiplied: 2.5 becomes "2,50%".
std::string percentText(long double value, const LocaleFormat& format) {
    return fixedText(value, format) + "%";
}

namespace {

// The digits of a value rounded to the general number of digits, written out in full.
std::string positionalDigits(const DecimalForm& form, const LocaleFormat& format) {
    // Needs at least one digit; generalText deals with zero before. Digits "25" with exponent -3
    // give "0.0025", "12" with exponent 4 gives "12000", and "12345" with exponent 2 gives
    // "123.45".
    std::string text = form.negative ? "-" : "";
    const std::string& digits = form.digits;
    const int exponent = form.exponent;
    if (exponent < 0)
        return text + "0" + format.decimalSeparator + std::string(-exponent - 1, '0') + digits;
    if (static_cast<int>(digits.size()) <= exponent + 1)
        return text + digits + std::string(exponent + 1 - digits.size(), '0');
    return text + digits.substr(0, exponent + 1) + format.decimalSeparator +
           digits.substr(exponent + 1);
}

// The value to the general number of significant digits: positional where it is neither
// very large nor very small (or always, when asked), else with an exponent.
std::string generalText(double value, const LocaleFormat& format, bool alwaysPositional) {
    if (!std::isfinite(value))
        return notFiniteText(value);
    DecimalForm form = decimalForm(value);
    // Fifteen digits hide the binary remainder of a double: 0.1 has the 18 digits
    // 100000000000000006 and is written as "0.1".
    roundDigits(form, generalDigits);
    if (form.digits.empty())
        return "0";
    // The exponent counts after rounding. 0.0001 stays positional while 0.00001 becomes "1E-5",
    // and 999999999999999.875 rounds up to "1E15".
    if (alwaysPositional || (form.exponent >= -4 && form.exponent < generalDigits))
        return positionalDigits(form, format);
    std::string text = form.negative ? "-" : "";
    text += form.digits[0];
    if (form.digits.size() > 1)
        text += format.decimalSeparator + form.digits.substr(1);
    return text + "E" + std::to_string(form.exponent);
}

} // namespace

std::string numberText(double value, const LocaleFormat& format) {
    return generalText(value, format, false);
}

std::string positionalNumberText(double value, const LocaleFormat& format) {
    return generalText(value, format, true);
}

// Accepts blanks around the number, a sign, digits with the locale's decimal separator, and an
// exponent. Thousand separators are refused: with "," for decimals, "1.234,5" stops at the "." and
// gives nullopt.
std::optional<long double> readNumber(std::string_view text, const LocaleFormat& format) {
    const std::string_view separator = format.decimalSeparator;
    size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;

    // Collects the number in C notation: " -1234,5e3 " becomes "-1234.5e3" where the separator is
    // ",".
    std::string cText;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        cText += text[pos++];

    size_t end = skipDigits(text, pos);
    bool hasDigits = end > pos;
    cText += text.substr(pos, end - pos);
    pos = end;
    // Compared as a text because the separator may be longer than one byte. An empty separator
    // would match everywhere and is ruled out first.
    if (!separator.empty() && text.substr(pos, separator.size()) == separator) {
        pos += separator.size();
        end = skipDigits(text, pos);
        hasDigits = hasDigits || end > pos;
        cText += ".";
        cText += text.substr(pos, end - pos);
        pos = end;
    }
    // Digits on one side of the separator are enough, so ",5" and "5," pass, but a separator alone
    // does not.
    if (!hasDigits)
        return std::nullopt;

    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        cText += 'e';
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            cText += text[pos++];
        end = skipDigits(text, pos);
        // An "e" must be followed by digits; "5e" is refused as a whole, not read as 5.
        if (end == pos)
            return std::nullopt;
        cText += text.substr(pos, end - pos);
        pos = end;
    }

    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos != text.size())
        return std::nullopt;

    char* parsedEnd = nullptr;
    const long double value = readCNumber(cText, &parsedEnd);
    // The conversion must use up the whole text, and an infinite result is refused, so callers
    // receive only finite values.
    if (parsedEnd != cText.c_str() + cText.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long double> readStoredNumber(std::string_view text, const LocaleFormat& format) {
    if (const auto number = readNumber(text, format))
        return number;
    const std::string& own = format.decimalSeparator;
    // A text that has the locale's own separator and still failed is not tried with another one,
    // which could give its separators a different meaning.
    if (!own.empty() && text.find(own) != std::string_view::npos)
        return std::nullopt;
    for (const char* other : {",", "."}) {
        if (own == other)
            continue;
        // Only the decimal separator changes for the second attempt: where "," is the locale's
        // own, "2.5" is read as 2.5.
        LocaleFormat written = format;
        written.decimalSeparator = other;
        if (const auto number = readNumber(text, written))
            return number;
    }
    return std::nullopt;
}

// Detects a text that readStoredNumber takes as a fraction though it looks like grouped thousands.
// With "," for decimals, "2.500" is stored as 2.5 but gives true here. "2.505" gives false because
// of its last digit, and "1.234.000" because more than three characters follow the first
// separator.
bool readAsThousandsByPerson(std::string_view text, const LocaleFormat& format) {
    if (readNumber(text, format))
        return false;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    const auto isDigit = [](char c) {
        return c >= '0' && c <= '9';
    };
    const std::size_t separator = text.find_first_not_of("0123456789");
    // There must be digits before the separator, and there must be a separator at all.
    if (separator == 0 || separator == std::string_view::npos)
        return false;
    const std::string_view other = format.decimalSeparator == "," ? "." : ",";
    if (text.substr(separator, 1) != other)
        return false;
    const std::string_view fraction = text.substr(separator + 1);
    return fraction.size() == 3 && std::all_of(fraction.begin(), fraction.end(), isDigit) &&
           fraction.back() == '0';
}

} // namespace norvat
