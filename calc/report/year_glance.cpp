#include "calc/report/year_glance.h"

namespace norvat {

YearGlance yearGlance(const YearlyRecap& recap) {
    YearGlance glance{};
    for (const RecapRow& row : recap.rows) {
        // Of a month with more than one file only the one the total counts speaks for it.
        if (!row.counted || row.monthIndex < 0 || row.monthIndex >= int(glance.size()))
            continue;
        GlanceMonth& month = glance[static_cast<std::size_t>(row.monthIndex)];
        month.hasCalculation = true;
        month.zakatOwed = row.due() ? row.zakatAmount : 0;
        month.zakatPaid = currencyToValue(zakatPaid(row.payments));
        month.nisabMonth = row.nisabMonth;
        month.remainingIncome = row.remainingIncome;
    }
    return glance;
}

} // namespace norvat
