#pragma once

#include "calc/text/locale_format.h"

#include <string>
#include <vector>

namespace norvat {

// A field of a CSV record: text, or a number written as it is.
struct CsvCell {
    std::string text;
    bool number = false;
};

// The field separator a spreadsheet of the locale expects: ";" where the decimal separator
// is "," and "," elsewhere.
std::string csvSeparator(const LocaleFormat& format);

// One record, ended by CR LF. A text that a spreadsheet would take for a formula gets a
// leading apostrophe; control characters show as "?" (line breaks and tabs stay); a field
// holding the separator, a quote or a line break is quoted, its quotes doubled.
std::string csvRecord(const std::vector<CsvCell>& cells, const std::string& separator);

} // namespace norvat
