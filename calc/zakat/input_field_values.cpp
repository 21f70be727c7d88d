/*
 * Passes a record's values through the rules of the input fields; a number its field cannot hold
 * gives way to the start value and its key is noted.
 */
#include "calc/zakat/input_field_values.h"

#include "calc/files/file_text.h"
#include "calc/zakat/calculation_fields.h"

namespace norvat {

HeldRecord asInputFieldsHold(const CalculationRecord& record, const CalculationRecord& start,
                             const LocaleFormat& format) {
    HeldRecord held{record, {}};
    held.record.month = utf8FromFileBytes(record.month);
    for (const CalculationField& field : calculationFields()) {
        // numberOf and setNumber take no Month, whose text was converted above.
        if (field.kind == FieldKind::Month)
            continue;
        if (const auto value = heldNumber(field, numberOf(record, field), format)) {
            setNumber(held.record, field, *value);
        } else {
            setNumber(held.record, field, numberOf(start, field));
            held.keysNotHeld.emplace_back(field.key);
        }
    }
    return held;
}

} // namespace norvat
