#pragma once

#include "calc/files/file_access.h"
#include "calc/files/payment_section.h"
#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

#include <QtGlobal>

#include <string>
#include <vector>

namespace norvat {

// Why a file could not be opened as a calculation.
enum class OpenFailure {
    None,
    Missing,        // nothing under the name
    Unreadable,     // no permission, a read error
    NotACalculation // a folder, a pipe or device, far too large, empty, only a byte-order
                    // mark, or text before any section
};

// The reasons as the window's message names them (context "OpenedCalculation").
inline constexpr const char* reasonMissing = QT_TRANSLATE_NOOP("OpenedCalculation", "tidak ada");
inline constexpr const char* reasonCannotRead =
    QT_TRANSLATE_NOOP("OpenedCalculation", "tidak dapat dibaca");
inline constexpr const char* reasonNotACalculation =
    QT_TRANSLATE_NOOP("OpenedCalculation", "bukan file kalkulasi");

// What the window and norvat-report call the values read but to be checked.
inline constexpr const char* valuesToCheckTitle =
    QT_TRANSLATE_NOOP("OpenedCalculation", "Nilai yang perlu diperiksa");

// A calculation file as opening it gives it to the fields.
struct OpenedCalculation {
    OpenFailure failure = OpenFailure::None;
    FileRead howRead; // why reading failed (its bytes are not kept)
    // Over the start record: each value as its field holds it; the month as the month box
    // shows it.
    CalculationRecord record;
    std::string monthBytes; // the month as the file holds it, for saving it back unchanged
    // Keys in file order. Not given: missing, or with an empty value. Unreadable: a value
    // that is no number or that its field cannot hold. Both keep the start value.
    std::vector<std::string> keysNotGiven;
    std::vector<std::string> unreadableKeys;
    // Read, but written as a person writes thousands (readAsThousandsByPerson).
    std::vector<std::string> keysToCheck;
    // The payments the file carries, with what of them could not be read.
    PaymentSection payments;

    // The keys not given and the unreadable ones, in file order.
    std::vector<std::string> keysNotRead() const;
};

// Opens a calculation file as the window does: reads it, holds each value as its field
// holds it over `start` and names the keys that kept their start value and the values to
// check. The window starts from what its fields show, the recap and norvat-report from the
// record New starts with. Never throws for anything the file holds.
OpenedCalculation openCalculation(const std::string& path, const CalculationRecord& start,
                                  const LocaleFormat& format);

// The reason for a failure, in the interface's language; empty for None.
std::string failureReason(OpenFailure failure);

// Runs what opening a file runs on the working values (nisab, expenses, incomes) on a copy
// of them: throws "Floating point overflow" where the window would, changing nothing.
void checkOpenedTotals(const CalculationRecord& record, const LocaleFormat& format);

} // namespace norvat
