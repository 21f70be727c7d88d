/*
 * Passes one record through three steps on the same local working values; a throw midway leaves
 * the caller no partial outcome.
 */
#include "calc/calculate_record.h"

namespace norvat {

CalculationOutcome calculateRecord(const CalculationRecord& record, const LocaleFormat& format) {
    CalculationOutcome outcome;
    outcome.values.UpdateNisab(record, format);
    outcome.values.UpdateTotalExpenses(record, format);
    outcome.texts = outcome.values.CalculateResult(record, format);
    return outcome;
}

} // namespace norvat
