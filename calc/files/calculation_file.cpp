#include "calc/files/calculation_file.h"

#include "calc/text/number_text.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace norvat {
namespace {

// The plain number fields after "PureGoldPrice", with their keys, in file order.
struct NumberKey {
    const char* key;
    long double CalculationRecord::*field;
};

const std::array<NumberKey, 17>& numberKeys() {
    static const std::array<NumberKey, 17> keys{{
        {"MinimumGoldWeight", &CalculationRecord::goldWeight},
        {"Foods", &CalculationRecord::foods},
        {"Clothings", &CalculationRecord::clothings},
        {"Housing", &CalculationRecord::houseRent},
        {"Supports", &CalculationRecord::supports},
        {"Educations", &CalculationRecord::educations},
        {"Transportations", &CalculationRecord::transportations},
        {"Medications", &CalculationRecord::medications},
        {"Telephone", &CalculationRecord::telephone},
        {"Water", &CalculationRecord::water},
        {"Gas", &CalculationRecord::gas},
        {"Electricity", &CalculationRecord::electricity},
        {"CommunityServices", &CalculationRecord::trash},
        {"Others", &CalculationRecord::others},
        {"Liabilities", &CalculationRecord::liabilities},
        {"NetSalary", &CalculationRecord::netSalary},
        {"OtherIncomes", &CalculationRecord::otherIncomes},
    }};
    return keys;
}

constexpr const char* zakatRateKey = "ZakatRate";

// A value beyond the range of a double has no number text that reads back: the key keeps
// the text it had (the one such a value was read from, when it came from the file).
void writeNumber(ProfileFile& file, const char* key, long double value,
                 const LocaleFormat& format) {
    const double stored = static_cast<double>(value);
    if (std::isfinite(stored))
        file.writeString(calculationSection, key, numberText(stored, format));
}

// The key's number, when the key is there, not empty and converts.
std::optional<long double> readNumberKey(const ProfileFile& file, const char* key,
                                         const LocaleFormat& format) {
    const std::optional<std::string> text = file.value(calculationSection, key);
    if (!text || text->empty())
        return std::nullopt;
    return readStoredNumber(*text, format);
}

// The key's number when it can stand in a field (a double holds it).
std::optional<long double> readFieldNumber(const ProfileFile& file, const char* key,
                                           const LocaleFormat& format) {
    const auto number = readNumberKey(file, key, format);
    if (number && std::isfinite(*number))
        return number;
    return std::nullopt;
}

// The year is whole: a fraction is rounded to the nearest year (ties to even); a number
// beyond the range of int is no year.
std::optional<int> readYear(const ProfileFile& file, const LocaleFormat& format) {
    const auto number = readNumberKey(file, "Year", format);
    if (!number)
        return std::nullopt;
    const long double whole = std::nearbyint(*number);
    if (whole >= static_cast<long double>(INT_MIN) && whole <= static_cast<long double>(INT_MAX))
        return static_cast<int>(whole);
    return std::nullopt;
}

std::optional<CurrencyAmount> readGoldPrice(const ProfileFile& file, const LocaleFormat& format) {
    if (const auto price = readNumberKey(file, "PureGoldPrice", format))
        return currencyFromValue(*price);
    return std::nullopt;
}

std::size_t nameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

} // namespace

void writeCalculation(ProfileFile& file, const CalculationRecord& record,
                      const LocaleFormat& format) {
    file.writeString(calculationSection, "Month", record.month);
    writeNumber(file, "Year", record.year, format);
    file.writeString(calculationSection, "PureGoldPrice", amountText(record.goldPrice, format));
    for (const NumberKey& number : numberKeys())
        writeNumber(file, number.key, record.*number.field, format);
    writeNumber(file, zakatRateKey, record.zakatRate, format);
}

void readCalculation(const ProfileFile& file, CalculationRecord& record,
                     const LocaleFormat& format) {
    if (auto month = file.value(calculationSection, "Month"))
        record.month = std::move(*month);
    if (const auto year = readYear(file, format))
        record.year = *year;
    if (const auto price = readGoldPrice(file, format))
        record.goldPrice = *price;
    for (const NumberKey& number : numberKeys())
        if (const auto value = readFieldNumber(file, number.key, format))
            record.*number.field = *value;
    if (const auto rate = readFieldNumber(file, zakatRateKey, format))
        record.zakatRate = *rate;
}

std::vector<std::string> keysNotRead(const ProfileFile& file, const LocaleFormat& format) {
    std::vector<std::string> keys;
    if (!file.value(calculationSection, "Month"))
        keys.emplace_back("Month");
    if (!readYear(file, format))
        keys.emplace_back("Year");
    if (!readGoldPrice(file, format))
        keys.emplace_back("PureGoldPrice");
    for (const NumberKey& number : numberKeys())
        if (!readFieldNumber(file, number.key, format))
            keys.emplace_back(number.key);
    if (!readFieldNumber(file, zakatRateKey, format))
        keys.emplace_back(zakatRateKey);
    return keys;
}

std::string amountText(CurrencyAmount amount, const LocaleFormat& format) {
    std::string text = numberText(static_cast<double>(currencyToValue(amount)), format);
    const auto back = readNumber(text, format);
    if (back && currencyFromValue(*back) == amount)
        return text;
    // Fifteen digits are not enough for this amount: all of its digits, so that it reads
    // back exactly and never past the largest amount the field holds.
    const bool negative = amount < 0;
    auto magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const auto scale = static_cast<std::uint64_t>(currencyScale);
    std::string fraction = std::to_string(magnitude % scale);
    fraction.insert(0, 4 - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    text = (negative ? "-" : "") + std::to_string(magnitude / scale);
    if (!fraction.empty())
        text += format.decimalSeparator + fraction;
    return text;
}

std::string fileExtension(std::string_view path) {
    const std::string_view name = path.substr(nameStart(path));
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

bool hasCalculationExtension(std::string_view path) {
    return fileExtension(path) == ".nvt";
}

bool wouldOverwriteCalculation(const std::string& output, const std::string& calculation) {
    if (hasCalculationExtension(output))
        return true;
    std::error_code notThere;
    return !calculation.empty() && std::filesystem::equivalent(output, calculation, notThere);
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(nameStart(path)));
}

std::vector<std::string> keysWithUnreadableValues(const ProfileFile& file,
                                                  const LocaleFormat& format) {
    // Read over two records that differ in every number: a value taken from the file is
    // the same in both, one that was not taken keeps each record's own.
    CalculationRecord first;
    CalculationRecord second;
    second.year = first.year + 1;
    second.goldPrice = first.goldPrice + 1;
    for (const NumberKey& number : numberKeys())
        second.*number.field = first.*number.field + 1;
    second.zakatRate = first.zakatRate + 1;
    readCalculation(file, first, format);
    readCalculation(file, second, format);

    std::vector<std::pair<const char*, bool>> taken{
        {"Year", first.year == second.year},
        {"PureGoldPrice", first.goldPrice == second.goldPrice}};
    for (const NumberKey& number : numberKeys())
        taken.emplace_back(number.key, first.*number.field == second.*number.field);
    taken.emplace_back(zakatRateKey, first.zakatRate == second.zakatRate);

    std::vector<std::string> unreadable;
    for (const auto& [key, read] : taken) {
        const std::optional<std::string> text = file.value(calculationSection, key);
        if (!read && text && !text->empty())
            unreadable.emplace_back(key);
    }
    return unreadable;
}

} // namespace norvat
