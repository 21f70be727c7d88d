#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

#include <ostream>
#include <string>
#include <vector>

namespace norvat {

// "--year YEAR [--payments] [--csv] FOLDER [OUTPUT]": the yearly recap of the calculation
// files in FOLDER, or with --payments the statement of the payments dated in YEAR, as text
// lines or (with --csv) as CSV, on `out` or, all or nothing, in OUTPUT ("-" is
// standard output; never a ".nvt" file), each file read as the window opens it after New.
// Returns the exit status: 0 when every file could be used; 2 after an argument error and 1
// for a folder that cannot be read (a one-line message on `err`, nothing on `out`); 1 when
// some files could not be used (the recap is written all the same, and each such file gets
// a line on `err`, its control characters shown as "?"; so does each payment the statement
// could not read, without changing the status). "--help" prints the help.
int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same in a given locale format, over the record New starts with (the one above uses
// the user's locale and new calculation of today).
int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const LocaleFormat& format, const CalculationRecord& start = {});

} // namespace norvat
