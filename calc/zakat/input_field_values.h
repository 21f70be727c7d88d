#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

#include <string>
#include <vector>

namespace norvat {

// A record as the input fields hold it once it is set into them and read back.
struct HeldRecord {
    CalculationRecord record;
    // The keys, in file order, of the values no field can hold: those fields keep their
    // start value.
    std::vector<std::string> keysNotHeld;
};

// Each field holds its value by its kind (calculation_fields.h): the amount fields show
// two decimals and read that back, the gold weight and the rate keep their value unless a
// double cannot hold it. Calculating from this record gives what the window gives after
// opening a file. The month becomes the text the month box shows for its bytes.
HeldRecord asInputFieldsHold(const CalculationRecord& record, const CalculationRecord& start,
                             const LocaleFormat& format);

} // namespace norvat
