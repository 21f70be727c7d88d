#pragma once

#include "calc/locale_format.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace norvat {

// norvat-report FILE.nvt [REPORT.txt]
//
// Reads a saved calculation as the window opens it, calculates it as the calculate
// command does, and writes the exported text report to standard output or, all or
// nothing, to REPORT.txt. Numbers and amounts follow `format` (the user's locale).
// Failures get one line on `err`; the result is the exit status: 0 done, 1 failed,
// 2 wrong arguments.
int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const LocaleFormat& format);

// The same in the user's own locale.
int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace norvat
