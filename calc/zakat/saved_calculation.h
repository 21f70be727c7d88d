#pragma once

#include "calc/report/report_values.h"
#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"
#include "calc/zakat/opened_calculation.h"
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

// Opens a calculation file over `start` as the window does (openCalculation). Unlike the
// window, which says so in a message, this throws "Unable to read <path>: <reason>" when
// there is nothing to open: a missing, unreadable or non-regular file, or one that is no
// calculation file.
OpenedCalculation openSavedFile(const std::string& path, const LocaleFormat& format,
                                const CalculationRecord& start = {});

// Reads a calculation file's keys over `start`, without holding them as the fields do: keys that
// are missing or do not convert leave the starting value. Unlike the window, which opens what it is
// given, this says when there is nothing to read: a missing, unreadable or non-regular file throws
// "Unable to read <path>: <reason>".
CalculationRecord readCalculationFile(const std::string& path, const LocaleFormat& format,
                                      const CalculationRecord& start = {});

// What the window does after opening a file (nisab, expenses, incomes) followed by the
// calculate command. A record the command would refuse throws the text of the window's
// error label; an absurd amount throws "Floating point overflow".
CalculatedRecord calculateRecord(const CalculationRecord& record, const LocaleFormat& format);

// calculateRecord of an opened file; where the net salary could not be read, says that
// rather than that it is empty.
CalculatedRecord calculateOpened(const OpenedCalculation& opened, const LocaleFormat& format);

// openSavedFile and calculateOpened, the file read over `start` (the record New starts
// with, so a key the file lacks has the value opening it after New gives).
CalculatedRecord calculateSavedFile(const std::string& path, const LocaleFormat& format,
                                    const CalculationRecord& start = {});

// The sources of the report for a calculated record.
ReportValues reportValuesOf(const CalculatedRecord& calculated);

} // namespace norvat
