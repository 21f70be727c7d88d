#include "calc/calculation_file.h"

#include "calc/number_text.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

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

// What a number key holds: nothing (missing or empty), a number, or text that is none.
struct NumberRead {
    bool present = false;
    std::optional<long double> number;
};

NumberRead readNumberKey(const ProfileFile& file, const char* key, const LocaleFormat& format) {
    const std::optional<std::string> text = file.value(calculationSection, key);
    if (!text || text->empty())
        return {};
    return {true, readStoredNumber(*text, format)};
}

// Reads the calculation's keys, noting each one whose value is there but cannot be taken.
class KeyReader {
public:
    KeyReader(const ProfileFile& file, const LocaleFormat& format) : file_(file), format_(format) {}

    void readInto(const char* key, long double& field) {
        const NumberRead read = readNumberKey(file_, key, format_);
        if (read.number && std::isfinite(*read.number))
            field = *read.number;
        else if (read.present)
            unread_.push_back(key);
    }

    // The year is whole: a fraction is rounded to the nearest year (ties to even); a number
    // beyond the range of int leaves the year as it was.
    void readYear(int& year) {
        const NumberRead read = readNumberKey(file_, "Year", format_);
        const long double whole = read.number ? std::nearbyint(*read.number) : 0;
        if (read.number && whole >= static_cast<long double>(INT_MIN) &&
            whole <= static_cast<long double>(INT_MAX))
            year = static_cast<int>(whole);
        else if (read.present)
            unread_.push_back("Year");
    }

    void readAmount(const char* key, CurrencyAmount& amount) {
        const NumberRead read = readNumberKey(file_, key, format_);
        const auto converted = read.number ? currencyFromValue(*read.number) : std::nullopt;
        if (converted)
            amount = *converted;
        else if (read.present)
            unread_.push_back(key);
    }

    std::vector<std::string> unread() const { return unread_; }

private:
    const ProfileFile& file_;
    const LocaleFormat& format_;
    std::vector<std::string> unread_;
};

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

std::vector<std::string> readCalculation(const ProfileFile& file, CalculationRecord& record,
                                         const LocaleFormat& format) {
    if (auto month = file.value(calculationSection, "Month"))
        record.month = std::move(*month);
    KeyReader reader(file, format);
    reader.readYear(record.year);
    reader.readAmount("PureGoldPrice", record.goldPrice);
    for (const NumberKey& number : numberKeys())
        reader.readInto(number.key, record.*number.field);
    reader.readInto(zakatRateKey, record.zakatRate);
    return reader.unread();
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

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(nameStart(path)));
}

} // namespace norvat
