#pragma once

#include "calc/locale_format.h"

#include <ostream>
#include <string>
#include <vector>

namespace norvat {

// "--year YEAR [--csv] FOLDER": the yearly recap of the calculation files in FOLDER, as text
// lines or (with --csv) as CSV, on `out`. Returns the exit status: 0 when every file could
// be used; 1 after an argument error or a folder that cannot be read (a one-line message
// on `err`, nothing on `out`), and 1 when some files could not be used (the recap is
// written all the same; in CSV each such file also gets a line on `err`).
int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same in a given locale format (the one above uses the user's).
int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const LocaleFormat& format);

} // namespace norvat
