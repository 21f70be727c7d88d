/*
 * Turns a calculation file into a record laid over a start record, with lists of the keys that
 * were not given, not readable or worth checking. openCalculation classifies the file first and
 * stops on a failure. Otherwise it reads field by field, passes the result through
 * asInputFieldsHold and counts what no field can hold among the unreadable keys.
 */
#include "calc/zakat/opened_calculation.h"

#include "calc/files/calculation_file.h"
#include "calc/files/profile_file.h"
#include "calc/text/number_text.h"
#include "calc/text/translated_text.h"
#include "calc/zakat/calculation_fields.h"
#include "calc/zakat/input_field_values.h"
#include "calc/zakat/zakat_calculation.h"

#include <algorithm>

namespace norvat {

namespace {

OpenFailure failureOf(const ProfileFile& file) {
    switch (file.howRead().status) {
    case ReadStatus::Missing:
        return OpenFailure::Missing;
    case ReadStatus::Unreadable:
        // A folder, a pipe, a device or a file far too large is no calculation file at all.
        return file.howRead().problem == ReadProblem::NoPermission ||
                       file.howRead().problem == ReadProblem::Failed
                   ? OpenFailure::Unreadable
                   : OpenFailure::NotACalculation;
    case ReadStatus::Read:
        break;
    }
    // Being readable is not enough: the text must also start with a section.
    return file.startsWithSection() ? OpenFailure::None : OpenFailure::NotACalculation;
}

bool listed(const std::vector<std::string>& keys, const char* key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

// Walks the field table instead of joining the two lists, which gives file order and names a key
// once even if both hold it.
std::vector<std::string> OpenedCalculation::keysNotRead() const {
    std::vector<std::string> keys;
    for (const CalculationField& field : calculationFields())
        if (listed(keysNotGiven, field.key) || listed(unreadableKeys, field.key))
            keys.emplace_back(field.key);
    return keys;
}

OpenedCalculation openCalculation(const std::string& path, const CalculationRecord& start,
                                  const LocaleFormat& format) {
    OpenedCalculation opened;
    const ProfileFile file(path);
    opened.howRead = file.howRead();
    opened.failure = failureOf(file);
    // Set before the failure check, so a caller that gets a failure still has the start values.
    opened.record = start;
    if (opened.failure != OpenFailure::None)
        return opened;

    // The start's month as its bytes, so that a month not given keeps them.
    CalculationRecord read = start;
    for (const CalculationField& field : calculationFields()) {
        const std::optional<std::string> text = file.value(calculationSection, field.key);
        if (readField(file, field, read, format)) {
            if (field.kind != FieldKind::Month && readAsThousandsByPerson(*text, format))
                opened.keysToCheck.emplace_back(field.key);
        } else if (text && !text->empty()) {
            opened.unreadableKeys.emplace_back(field.key);
        } else {
            opened.keysNotGiven.emplace_back(field.key);
        }
    }
    // Taken before asInputFieldsHold, which replaces the month's bytes with converted text.
    opened.monthBytes = read.month;
    HeldRecord held = asInputFieldsHold(read, start, format);
    opened.record = std::move(held.record);
    for (const std::string& key : held.keysNotHeld)
        opened.unreadableKeys.push_back(key);
    // In file order again, whatever list a key came from.
    std::vector<std::string> unreadable;
    // Going through the field table also drops repeats: a key that could not be read is added a
    // second time when its start value cannot be held either.
    for (const CalculationField& field : calculationFields())
        if (listed(opened.unreadableKeys, field.key))
            unreadable.emplace_back(field.key);
    opened.unreadableKeys = std::move(unreadable);
    opened.payments = readPayments(file, format);
    return opened;
}

std::string failureReason(OpenFailure failure) {
    switch (failure) {
    case OpenFailure::Missing:
        return translatedText("OpenedCalculation", reasonMissing);
    case OpenFailure::Unreadable:
        return translatedText("OpenedCalculation", reasonCannotRead);
    case OpenFailure::NotACalculation:
        return translatedText("OpenedCalculation", reasonNotACalculation);
    case OpenFailure::None:
        break;
    }
    return {};
}

void checkOpenedTotals(const CalculationRecord& record, const LocaleFormat& format) {
    // The updates work on a fresh object and their results are dropped, so only an exception gets
    // out.
    ZakatCalculation scratch;
    scratch.UpdateNisab(record, format);
    scratch.UpdateTotalExpenses(record, format);
    scratch.UpdateTotalIncomes(record, format);
}

} // namespace norvat
