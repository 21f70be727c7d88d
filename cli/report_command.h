#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace norvat {

// norvat-report FILE.nvt [REPORT.txt]
//
// Reads a saved calculation as the window opens it after New (over `start`, the record New
// starts with), calculates it as the calculate command does, and writes the exported text
// report to standard output or, all or nothing, to REPORT.txt ("-" is standard output; a
// pipe or a terminal is written straight through). Numbers and amounts follow `format`.
// The keys that kept New's value (missing or unreadable) and the values to check get a
// line each on `err`, and the report is written all the same. Failures get one line on `err`; the
// result is the exit status: 0 done, 1 failed, 2 wrong arguments. "--help" anywhere before "--"
// prints the help instead.
int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const LocaleFormat& format, const CalculationRecord& start = {});

// The same in the user's own locale, starting from the user's new calculation of today.
int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace norvat
