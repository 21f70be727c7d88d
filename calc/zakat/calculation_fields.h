#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

#include <QtGlobal>

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace norvat {

// The kinds of input field, each with its own way of holding a value.
enum class FieldKind {
    Month,   // month box: the text as it is
    Year,    // spin field: a whole number within int, a fraction rounded (ties to even)
    Money,   // currency field: ten-thousandths within 64 bits, rounded (ties to even)
    Amount,  // calculator field: shows two decimals (halves away from zero), reads that back
    Decimal, // decimal field: the number as a double holds it, no rounding of its own
};

// The part of the calculation a field belongs to: the rule its leaving runs, its section of
// the input page and of the report.
enum class FieldPart { Month, Nisab, Expense, Liabilities, Income, Rate };

// The context of the fields' captions and hints.
inline constexpr const char* fieldTextContext = "CalculationField";

// One input of a calculation.
struct CalculationField {
    const char* key;  // in the calculation file; never translated
    const char* name; // the input field's name on the page
    FieldKind kind;
    FieldPart part;
    // Where the record keeps a number of kind Amount or Decimal; null for the others.
    long double CalculationRecord::*number;
    const char* caption; // the page's caption, marked in fieldTextContext
    const char* hint;    // the field's hint, marked in fieldTextContext
    int helpTopic;
    // The report's line for the field, marked in the context "ReportLines", and whether a
    // space stands between caption and dots; null where the report has a line of its own.
    const char* reportCaption;
    bool reportSpaced;
};

inline constexpr std::size_t calculationFieldCount = 21;

// Every input, in the order of the file, the page and the report.
std::span<const CalculationField> calculationFields();

// The field a file key names (letter case counts), or null.
const CalculationField* fieldOfKey(std::string_view key);

// The first field of a kind (the month, the year and the gold price are the only ones).
const CalculationField& fieldOfKind(FieldKind kind);

// The field whose number the record keeps in `member`.
const CalculationField& fieldOfNumber(long double CalculationRecord::*member);

// A field's caption as the page shows it, in the interface's language.
std::string shownCaption(const CalculationField& field);

// What a field holds of a number set into it, in the record's unit (the count of
// ten-thousandths for money, which the file's reading has rounded already, as the year);
// nullopt when the field cannot hold it.
std::optional<long double> heldNumber(const CalculationField& field, long double value,
                                      const LocaleFormat& format);

// The record's number for a field of any kind but Month (money as its count).
long double numberOf(const CalculationRecord& record, const CalculationField& field);
void setNumber(CalculationRecord& record, const CalculationField& field, long double value);

} // namespace norvat
