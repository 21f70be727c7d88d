#pragma once

#include "calc/report/yearly_recap.h"

#include <array>

namespace norvat {

// One month of the year at a glance, from the row that counts for the month.
struct GlanceMonth {
    bool hasCalculation = false;
    long double zakatOwed = 0;       // the zakat amount when due, else 0
    long double zakatPaid = 0;       // the zakat payments of the month's calculation
    long double nisabMonth = 0;      // the monthly nisab
    long double remainingIncome = 0; // the net income less expenses and debts
};

// January to December of the recap's year.
using YearGlance = std::array<GlanceMonth, 12>;

YearGlance yearGlance(const YearlyRecap& recap);

} // namespace norvat
