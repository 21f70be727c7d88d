#pragma once

#include "calc/report/yearly_recap.h"
#include "calc/text/printable_text.h"

#include <string>
#include <vector>

namespace norvat {

// The recap as monospaced text lines for the printer and the command line, in the
// interface's language: the title "Rekap Zakat Tahun <year>", the folder, a table with one
// line per row (month names shown in the language, long month texts and file names cut,
// and where a month has more than one file a note saying which counts), the year's total, the
// months without or with more than one file, the files with keys not read and the files that could
// not be used.
std::vector<std::string> recapLines(const YearlyRecap& recap);

// The text cut to `width` columns, the last of them "…", when it is wider.
std::string shortened(const std::string& text, std::size_t width);

// How many columns of a terminal a UTF-8 text takes: wide East Asian characters two,
// combining marks none.
std::size_t displayWidth(const std::string& text);

} // namespace norvat
