#include "calc/text/regional_settings.h"

#include <charconv>
#include <optional>

namespace norvat {

namespace {

constexpr int highestPositiveForm = 3;
constexpr int highestNegativeForm = 15;
// Windows offers at most nine digits after the decimal separator.
constexpr int mostCurrencyDecimals = 9;

std::optional<int> numberIn(const std::string& text, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest ||
        value > highest)
        return std::nullopt;
    return value;
}

// The first group's size: "3;0" groups by threes, "3;2;0" too for its first group (the
// program groups by threes throughout), "0" not at all.
bool groupsDigits(const std::string& grouping) {
    const std::string first = grouping.substr(0, grouping.find(';'));
    return numberIn(first, 1, 9).has_value();
}

} // namespace

LocaleFormat localeFormatFrom(const RegionalSettings& settings) {
    LocaleFormat format = LocaleFormat::cLocale();
    format.currencySymbol = settings.currencySymbol;
    format.positiveCurrencyFormat = numberIn(settings.positiveForm, 0, highestPositiveForm)
                                        .value_or(format.positiveCurrencyFormat);
    format.negativeCurrencyFormat = numberIn(settings.negativeForm, 0, highestNegativeForm)
                                        .value_or(format.negativeCurrencyFormat);
    format.currencyDecimals = numberIn(settings.currencyDecimals, 0, mostCurrencyDecimals)
                                  .value_or(format.currencyDecimals);
    if (!settings.decimalSeparator.empty())
        format.decimalSeparator = settings.decimalSeparator;
    if (groupsDigits(settings.grouping))
        format.thousandSeparator = settings.thousandSeparator;
    // Windows counts from Monday = 0, the program from Monday = 1.
    if (const auto day = numberIn(settings.firstDayOfWeek, 0, 6))
        format.firstDayOfWeek = *day + 1;
    return format;
}

} // namespace norvat
