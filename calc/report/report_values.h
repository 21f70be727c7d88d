#pragma once

#include "calc/zakat/calculation_record.h"

#include <string>

namespace norvat {

// What the calculation report shows: the input fields as they stand, the texts the
// labels of the two pages last received, and the one working value it formats itself.
// The report recomputes nothing, so a report made after the inputs were changed shows
// the new inputs beside the previous results, as the window does.
struct ReportValues {
    CalculationRecord inputs;
    std::string monthYear;          // MonthYear
    std::string nisabYear;          // nisabyear
    std::string nisabMonth;         // nisabmonth
    std::string totalExpenses;      // TotalExpenses
    std::string zakatObligation;    // ZakatObligation
    std::string remainingNetSalary; // RemainingNetSalary
    std::string zakatPortionResult; // ZakatPortionResult
    float totalIncomesValue = 0;    // TotalIncomesValue
};

} // namespace norvat
