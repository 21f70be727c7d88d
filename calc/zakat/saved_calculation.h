#pragma once

#include "calc/report/report_values.h"
#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"
#include "calc/zakat/zakat_calculation.h"

#include <string>

namespace norvat {

// One calculation as the window shows it after the file was opened and the calculate
// command ran: the working values and the texts of both pages.
struct CalculatedRecord {
    CalculationRecord record;
    ZakatCalculation working;
    NisabTexts nisab;          // nisabyear, nisabmonth
    std::string totalExpenses; // TotalExpenses
    std::string totalIncomes;  // TotalIncomes
    ResultTexts result;        // the nine texts of the result page
};

// Reads a calculation file over `start` the way the window opens one: keys that are
// missing or do not convert leave the starting value. Unlike the window, which opens what
// it is given, this says when there is nothing to read: a missing, unreadable or
// non-regular file throws "Unable to read <path>: <reason>".
CalculationRecord readCalculationFile(const std::string& path, const LocaleFormat& format,
                                      const CalculationRecord& start = {});

// What the window does after opening a file (nisab, expenses, incomes) followed by the
// calculate command. A record the command would refuse throws the text of the window's
// error label; an absurd amount throws "Floating point overflow".
CalculatedRecord calculateRecord(const CalculationRecord& record, const LocaleFormat& format);

// Both of the above, the file read over `start` (the record New starts with, so a key the
// file lacks has the value opening it after New gives).
CalculatedRecord calculateSavedFile(const std::string& path, const LocaleFormat& format,
                                    const CalculationRecord& start = {});

// The sources of the report for a calculated record.
ReportValues reportValuesOf(const CalculatedRecord& calculated);

} // namespace norvat
