/*
 * Describes the input fields of a calculation in one constant table and reads or writes a record's
 * numbers through it. Callers find a row by key, kind or record member, then pass it to
 * heldNumber, numberOf or setNumber, which switch on the row's kind. Amount and decimal rows name
 * their record member by pointer; month, year and gold price have none and are handled by kind
 * alone. Since the table lives as long as the program, the rows handed out stay valid.
 */
#include "calc/zakat/calculation_fields.h"

#include "calc/text/number_text.h"
#include "calc/text/translated_text.h"
#include "calc/zakat/currency_amount.h"

#include <QCoreApplication>

#include <array>
#include <cmath>

namespace norvat {

namespace {

using R = CalculationRecord;
using K = FieldKind;
using P = FieldPart;

// QT_TRANSLATE_NOOP only marks a text for lupdate and leaves the Indonesian source in the table;
// translation waits until the text is needed. An Amount or Decimal row must carry a member
// pointer, because numberOf and setNumber use it unchecked. The number of rows must equal
// calculationFieldCount: one too many does not compile, one too few leaves a blank row at the end
// that the searches would also visit. Row order matters where fieldOfKind takes the first match.
constexpr std::array<CalculationField, calculationFieldCount> fields{{
    {"Month", "Month", K::Month, P::Month, nullptr, QT_TRANSLATE_NOOP("CalculationField", "Bulan"),
     QT_TRANSLATE_NOOP("CalculationField", "Bulan di mana zakat akan dibayarkan"), 7, nullptr,
     false},
    {"Year", "year", K::Year, P::Month, nullptr, QT_TRANSLATE_NOOP("CalculationField", "Tahun"),
     QT_TRANSLATE_NOOP("CalculationField", "Tahun di mana zakat akan dibayarkan"), 7, nullptr,
     false},
    {"PureGoldPrice", "puregoldprice", K::Money, P::Nisab, nullptr,
     QT_TRANSLATE_NOOP("CalculationField", "Harga emas murni"),
     QT_TRANSLATE_NOOP("CalculationField", "Harga emas murni di hari pembayaran zakat"), 8, nullptr,
     false},
    {"MinimumGoldWeight", "goldweight", K::Decimal, P::Nisab, &R::goldWeight,
     QT_TRANSLATE_NOOP("CalculationField", "Berat minimum emas murni"),
     QT_TRANSLATE_NOOP("CalculationField", "Berat minimum emas murni untuk menentukan nisab"), 8,
     nullptr, false},
    {"Foods", "foods", K::Amount, P::Expense, &R::foods,
     QT_TRANSLATE_NOOP("CalculationField", "Pangan"),
     QT_TRANSLATE_NOOP("CalculationField", "Pengeluaran untuk pangan di bulan pembayaran zakat"), 9,
     QT_TRANSLATE_NOOP("ReportLines", "Pangan"), true},
    {"Clothings", "clothings", K::Amount, P::Expense, &R::clothings,
     QT_TRANSLATE_NOOP("CalculationField", "Pakaian"),
     QT_TRANSLATE_NOOP("CalculationField", "Pengeluaran untuk pakaian di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Pakaian"), true},
    {"Housing", "houserent", K::Amount, P::Expense, &R::houseRent,
     QT_TRANSLATE_NOOP("CalculationField", "Tempat tinggal"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Pengeluaran untuk tempat tinggal di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Tempat tinggal"), true},
    {"Supports", "supports", K::Amount, P::Expense, &R::supports,
     QT_TRANSLATE_NOOP("CalculationField", "Tunjangan"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Pengeluaran untuk tanggungan di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Tunjangan (isteri, anak, orang tua, dan sebagainya)"),
     false},
    {"Educations", "educations", K::Amount, P::Expense, &R::educations,
     QT_TRANSLATE_NOOP("CalculationField", "Pendidikan"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Pengeluaran untuk pendidikan di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Pendidikan"), true},
    {"Transportations", "transportations", K::Amount, P::Expense, &R::transportations,
     QT_TRANSLATE_NOOP("CalculationField", "Transportasi"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Pengeluaran untuk transportasi di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Transportasi"), true},
    {"Medications", "medications", K::Amount, P::Expense, &R::medications,
     QT_TRANSLATE_NOOP("CalculationField", "Pengobatan"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Pengeluaran untuk pengobatan di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Pengobatan"), true},
    {"Telephone", "telephone", K::Amount, P::Expense, &R::telephone,
     QT_TRANSLATE_NOOP("CalculationField", "Telepon"),
     QT_TRANSLATE_NOOP("CalculationField", "Pengeluaran untuk telepon di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Telepon"), true},
    {"Water", "water", K::Amount, P::Expense, &R::water,
     QT_TRANSLATE_NOOP("CalculationField", "Air"),
     QT_TRANSLATE_NOOP("CalculationField", "Pengeluaran untuk air di bulan pembayaran zakat"), 9,
     QT_TRANSLATE_NOOP("ReportLines", "Air"), true},
    {"Gas", "gas", K::Amount, P::Expense, &R::gas,
     QT_TRANSLATE_NOOP("CalculationField", "Gas dan minyak tanah"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Pengeluaran untuk gas dan minyak tanah di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Gas dan minyak tanah"), true},
    {"Electricity", "electricity", K::Amount, P::Expense, &R::electricity,
     QT_TRANSLATE_NOOP("CalculationField", "Listrik"),
     QT_TRANSLATE_NOOP("CalculationField", "Pengeluaran untuk listrik di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Listrik"), true},
    {"CommunityServices", "trash", K::Amount, P::Expense, &R::trash,
     QT_TRANSLATE_NOOP("CalculationField", "Jasa komunitas"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Pengeluaran untuk jasa komunitas di bulan pembayaran zakat"),
     9, QT_TRANSLATE_NOOP("ReportLines", "Jasa komunitas (sampah, keamanan, dan sebagainya)"),
     false},
    {"Others", "others", K::Amount, P::Expense, &R::others,
     QT_TRANSLATE_NOOP("CalculationField", "Lain-lain"),
     QT_TRANSLATE_NOOP("CalculationField", "Pengeluaran lainnya di bulan pembayaran zakat"), 9,
     QT_TRANSLATE_NOOP("ReportLines", "Lain-lain"), true},
    {"Liabilities", "liabilities", K::Amount, P::Liabilities, &R::liabilities,
     QT_TRANSLATE_NOOP("CalculationField", "Jumlah hutang"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Jumlah hutang yang harus dibayarkan di bulan pembayaran zakat"),
     10, QT_TRANSLATE_NOOP("ReportLines", "Jumlah hutang"), true},
    {"NetSalary", "netsalary", K::Amount, P::Income, &R::netSalary,
     QT_TRANSLATE_NOOP("CalculationField", "Gaji bersih"),
     QT_TRANSLATE_NOOP("CalculationField", "Jumlah gaji bersih di bulan pembayaran zakat"), 11,
     QT_TRANSLATE_NOOP("ReportLines", "Gaji bersih"), true},
    {"OtherIncomes", "OtherIncomes", K::Amount, P::Income, &R::otherIncomes,
     QT_TRANSLATE_NOOP("CalculationField", "Pendapatan bersih lainnya"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Jumlah pendapatan bersih lainnya di bulan pembayaran zakat"),
     11, QT_TRANSLATE_NOOP("ReportLines", "Pendapatan bersih lainnya"), true},
    {"ZakatRate", "zakatrate", K::Decimal, P::Rate, &R::zakatRate,
     QT_TRANSLATE_NOOP("CalculationField", "Persentase zakat"),
     QT_TRANSLATE_NOOP("CalculationField",
                       "Persentase zakat untuk menentukan besarnya bagian zakat"),
     12, nullptr, false},
}};

} // namespace

std::span<const CalculationField> calculationFields() {
    return fields;
}

// Compares the whole key, case included; a key not in the table gives nullptr, so the result needs
// a check before use.
const CalculationField* fieldOfKey(std::string_view key) {
    for (const CalculationField& field : fields)
        if (key == field.key)
            return &field;
    return nullptr;
}

// Takes the first row of that kind: a full answer for Month, Year and Money, which have one row
// each, while Amount gives Foods and Decimal gives MinimumGoldWeight.
const CalculationField& fieldOfKind(FieldKind kind) {
    for (const CalculationField& field : fields)
        if (field.kind == kind)
            return field;
    // Reached only for a kind without a row; the reference then names the Month row.
    return fields.front();
}

// Finds the row by comparing member pointers, so &CalculationRecord::water gives the Water row. A
// null pointer matches Month, the first row without a member, and a member the table lacks also
// ends there.
const CalculationField& fieldOfNumber(long double CalculationRecord::*member) {
    for (const CalculationField& field : fields)
        if (field.number == member)
            return field;
    return fields.front();
}

// Translated anew on each call, so a caption follows the catalogue installed at that moment.
std::string shownCaption(const CalculationField& field) {
    return translatedText(fieldTextContext, field.caption);
}

// What is left of a value once the field has taken it; no value means the field cannot hold it as
// a number. An amount goes through its two-decimal text, so 0.333 comes back as 0.33, while year,
// gold price and finite decimals return unchanged.
std::optional<long double> heldNumber(const CalculationField& field, long double value,
                                      const LocaleFormat& format) {
    switch (field.kind) {
    case FieldKind::Month:
        break;
    case FieldKind::Year:
    case FieldKind::Money:
        // Whole already: the file's reading rounded them.
        return value;
    case FieldKind::Amount:
        // The text the field shows, read back without its grouping.
        if (std::isfinite(value))
            return readNumber(fixedText(value, format), format);
        // Infinity and NaN end without a value instead of being turned into text.
        break;
    case FieldKind::Decimal:
        // The texts of decimal fields are made from a double, so the value must be finite as one:
        // 1E400 may fit a long double but not a double. The value returned is still the one passed
        // in, not the narrowed copy.
        if (std::isfinite(static_cast<double>(value)))
            return value;
        break;
    }
    return std::nullopt;
}

// Year and gold price are converted to long double, amounts and decimals read through the row's
// pointer. Month gives 0, which a caller cannot tell from a real zero, so the kind has to be
// checked first where that matters.
long double numberOf(const CalculationRecord& record, const CalculationField& field) {
    switch (field.kind) {
    case FieldKind::Year:
        return record.year;
    case FieldKind::Money:
        return static_cast<long double>(record.goldPrice);
    case FieldKind::Amount:
    case FieldKind::Decimal:
        // The dot binds tighter than ".*", so this reads record.*(field.number).
        return record.*field.number;
    case FieldKind::Month:
        break;
    }
    return 0;
}

// The counterpart of numberOf; a Month row changes nothing.
void setNumber(CalculationRecord& record, const CalculationField& field, long double value) {
    switch (field.kind) {
    case FieldKind::Year:
        // The cast drops any fraction, 2024.9 becoming 2024, and is defined only while the result
        // fits an int.
        record.year = static_cast<int>(value);
        return;
    case FieldKind::Money:
        record.goldPrice = static_cast<CurrencyAmount>(value);
        return;
    case FieldKind::Amount:
    case FieldKind::Decimal:
        record.*field.number = value;
        return;
    case FieldKind::Month:
        return;
    }
}

} // namespace norvat
