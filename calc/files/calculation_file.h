#pragma once

#include "calc/files/profile_file.h"
#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace norvat {

inline constexpr const char* calculationSection = "Norvat";

// Writes the 21 keys of section "Norvat" in their order; numbers as number text. A value
// that cannot be written so that it reads back the same (beyond the range of a double, a
// month with a line break) leaves its key's text as it was.
void writeCalculation(ProfileFile& file, const CalculationRecord& record,
                      const LocaleFormat& format);

// Reads the 21 keys into record. A missing key, an empty number or a number that does not
// convert (or does not fit its field) leaves that field as it was; an empty month
// empties the month. Numbers written under a locale with the other decimal separator
// read too (readStoredNumber).
void readCalculation(const ProfileFile& file, CalculationRecord& record,
                     const LocaleFormat& format);

struct CalculationField;

// Reads one field's key into record, as readCalculation does; false when the key gave
// nothing (missing, or a number that is empty, does not convert or does not fit).
bool readField(const ProfileFile& file, const CalculationField& field, CalculationRecord& record,
               const LocaleFormat& format);

// The keys whose value reading does not take from the file (missing, or a number that is
// empty or does not convert), in file order: their fields keep what they held.
std::vector<std::string> keysNotRead(const ProfileFile& file, const LocaleFormat& format);

// The number text of a currency amount, in currency units; where fifteen significant
// digits would not read back as the same amount, all of its digits.
std::string amountText(CurrencyAmount amount, const LocaleFormat& format);

// The extension of a path: from the last "." after the last "/", dot included; empty when
// there is none.
std::string fileExtension(std::string_view path);

// True when the extension is exactly ".nvt" (letter case counts).
bool hasCalculationExtension(std::string_view path);

// Whether writing a report to `output` would overwrite a calculation: the calculation file
// `calculation` itself under any of its names, or any ".nvt" file, which Norvat opens and
// recaps as one.
bool wouldOverwriteCalculation(const std::string& output, const std::string& calculation);

// The file name without its folder.
std::string fileNameOf(std::string_view path);

// The number keys, in file order, whose value is there (not empty) but that reading does
// not take: text that is no number, or a number that does not fit its field.
std::vector<std::string> keysWithUnreadableValues(const ProfileFile& file,
                                                  const LocaleFormat& format);

} // namespace norvat
