#include "calc/files/calculation_file.h"

#include "calc/text/number_text.h"
#include "calc/zakat/calculation_fields.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace norvat {
namespace {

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

// The number a field of any kind but Month takes from its key, in the record's unit: the
// year whole (a fraction rounded to the nearest year, ties to even; beyond int no year),
// the gold price as its count of ten-thousandths, the others when finite.
std::optional<long double> readFieldNumber(const ProfileFile& file, const CalculationField& field,
                                           const LocaleFormat& format) {
    const auto number = readNumberKey(file, field.key, format);
    if (!number)
        return std::nullopt;
    switch (field.kind) {
    case FieldKind::Year: {
        const long double whole = std::nearbyint(*number);
        if (whole >= static_cast<long double>(INT_MIN) &&
            whole <= static_cast<long double>(INT_MAX))
            return whole;
        return std::nullopt;
    }
    case FieldKind::Money:
        if (const auto count = currencyFromValue(*number))
            return static_cast<long double>(*count);
        return std::nullopt;
    case FieldKind::Amount:
    case FieldKind::Decimal:
        if (std::isfinite(*number))
            return number;
        return std::nullopt;
    case FieldKind::Month:
        break;
    }
    return std::nullopt;
}

std::size_t nameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

} // namespace

void writeCalculation(ProfileFile& file, const CalculationRecord& record,
                      const LocaleFormat& format) {
    for (const CalculationField& field : calculationFields()) {
        switch (field.kind) {
        case FieldKind::Month:
            file.writeString(calculationSection, field.key, record.month);
            break;
        case FieldKind::Money:
            file.writeString(calculationSection, field.key, amountText(record.goldPrice, format));
            break;
        default:
            writeNumber(file, field.key, numberOf(record, field), format);
            break;
        }
    }
}

bool readField(const ProfileFile& file, const CalculationField& field, CalculationRecord& record,
               const LocaleFormat& format) {
    if (field.kind == FieldKind::Month) {
        auto month = file.value(calculationSection, field.key);
        if (month)
            record.month = std::move(*month);
        return month.has_value();
    }
    const auto number = readFieldNumber(file, field, format);
    if (number)
        setNumber(record, field, *number);
    return number.has_value();
}

void readCalculation(const ProfileFile& file, CalculationRecord& record,
                     const LocaleFormat& format) {
    for (const CalculationField& field : calculationFields())
        readField(file, field, record, format);
}

std::vector<std::string> keysNotRead(const ProfileFile& file, const LocaleFormat& format) {
    std::vector<std::string> keys;
    CalculationRecord ignored;
    for (const CalculationField& field : calculationFields())
        if (!readField(file, field, ignored, format))
            keys.emplace_back(field.key);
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
    std::vector<std::string> unreadable;
    CalculationRecord ignored;
    for (const CalculationField& field : calculationFields()) {
        if (field.kind == FieldKind::Month)
            continue;
        const std::optional<std::string> text = file.value(calculationSection, field.key);
        if (text && !text->empty() && !readField(file, field, ignored, format))
            unreadable.emplace_back(field.key);
    }
    return unreadable;
}

} // namespace norvat
