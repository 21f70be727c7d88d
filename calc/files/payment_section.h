#pragma once

#include "calc/files/profile_file.h"
#include "calc/text/locale_format.h"
#include "calc/zakat/payment.h"

#include <QtGlobal>

#include <string>
#include <utility>
#include <vector>

namespace norvat {

// The section of a calculation file that holds its payments. The "Norvat" section's keys
// stay as they are; a file without payments has no such section.
inline constexpr const char* paymentsSection = "Payments";

// What the window, the statement and norvat-report call the payments that could not be read
// (context "PaymentSection").
inline constexpr const char* unreadablePaymentsTitle =
    QT_TRANSLATE_NOOP("PaymentSection", "Pembayaran yang tidak terbaca");

// The payments a file holds, and what of the section could not be read.
struct PaymentSection {
    std::vector<Payment> payments; // by their numbers in the file
    // Each payment that could not be read, named for the message (its number and the keys
    // at fault), e.g. "3: Amount".
    std::vector<std::string> unreadable;
    // The section's lines that reading did not take (the keys of unreadable payments and
    // keys Norvat does not know), as key and value, in file order: saving writes them back
    // unchanged, so that nothing the user had is dropped.
    std::vector<std::pair<std::string, std::string>> keptLines;

    bool operator==(const PaymentSection&) const = default;
};

// Reads the payments section; numbers as the "Norvat" section's numbers are read (either
// decimal separator), dates as ISO 8601 (yyyy-MM-dd). Never throws for what the file holds.
PaymentSection readPayments(const ProfileFile& file, const LocaleFormat& format);

// Writes the section anew from `section` (its payments, then its kept lines unchanged);
// removes the section's payment keys when there is nothing to write, so that a file that
// never had payments is left byte for byte as it was.
void writePayments(ProfileFile& file, const PaymentSection& section, const LocaleFormat& format);

} // namespace norvat
