#pragma once

#include "calc/report/report_values.h"
#include "calc/text/locale_format.h"

#include <string>
#include <vector>

namespace norvat {

// The file variant is exported; the printer variant has two section rules one underscore
// longer and is printed.
enum class ReportVariant { File, Printer };

inline constexpr int reportLineCount = 64;

// The 64 lines of the calculation report, without line breaks. Value texts start in
// column 64 and are neither padded nor cut.
std::vector<std::string> reportLines(const ReportValues& values, const LocaleFormat& format,
                                     ReportVariant variant);

// The file variant as the exported file holds it: every line followed by CR LF.
std::string reportFileText(const ReportValues& values, const LocaleFormat& format);

} // namespace norvat
