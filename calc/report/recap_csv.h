#pragma once

#include "calc/report/yearly_recap.h"
#include "calc/text/locale_format.h"

#include <string>

namespace norvat {

// The recap as CSV for a spreadsheet: UTF-8, CR LF after every record, a header record, one
// record per row and the total last. Fields are separated by ";" where the decimal
// separator is "," and by "," elsewhere; amounts are plain numbers with two decimals and
// the locale's decimal separator; the zakat amounts are those shown, which the total row
// adds up. A field holding the separator, a quote or a line break
// is quoted, its quotes doubled.
std::string recapCsv(const YearlyRecap& recap, const LocaleFormat& format);

// Writes the CSV all or nothing; throws "Unable to write to <path>".
void writeRecapCsv(const std::string& path, const YearlyRecap& recap, const LocaleFormat& format);

} // namespace norvat
