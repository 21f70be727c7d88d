#pragma once

#include "calc/yearly_recap.h"

#include <string>
#include <vector>

namespace norvat {

// The recap as monospaced text lines for the printer and the command line: the title
// "Rekap Zakat Tahun <year>", the folder, a table with one line per row, the year's total,
// the months without or with more than one file, and the files that could not be used.
std::vector<std::string> recapLines(const YearlyRecap& recap);

// How many characters a UTF-8 text shows as (code points).
std::size_t displayWidth(const std::string& text);

} // namespace norvat
