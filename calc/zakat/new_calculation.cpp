/*
 * Builds the start records: New's is the reset record with the settings' gold price and weight
 * laid over it.
 */
#include "calc/zakat/new_calculation.h"

#include "calc/text/month_names.h"

namespace norvat {

CalculationRecord resetCalculationRecord(int year, int month) {
    CalculationRecord record;
    // Outside 1 to 12 the name stays empty; month 1 takes index 0.
    if (month >= 1 && month <= 12)
        record.month = std::string(monthNames()[static_cast<std::size_t>(month - 1)]);
    record.year = year;
    return record;
}

CalculationRecord newCalculationRecord(const StoredSettings& settings, int year, int month) {
    CalculationRecord record = resetCalculationRecord(year, month);
    record.goldPrice = settings.goldPrice;
    record.goldWeight = settings.goldWeight;
    return record;
}

} // namespace norvat
