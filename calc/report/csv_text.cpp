#include "calc/report/csv_text.h"

#include "calc/text/printable_text.h"

#include <string_view>

namespace norvat {

namespace {

// A spreadsheet takes a text that begins like a formula for one (and runs it), also after
// blanks it trims on import: such a text is written with a leading apostrophe, which the
// spreadsheet reads as "this is text". Numbers stay numbers, a negative amount too. Control
// characters show as "?", as in the text recap; line breaks and tabs stay, quoted.
std::string guarded(const CsvCell& cell) {
    if (cell.number)
        return cell.text;
    const std::string text = printable(cell.text, LineBreaks::Kept);
    constexpr std::string_view formulaStarts = "=+-@\t\r";
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string::npos && formulaStarts.find(text[first]) != std::string_view::npos)
        return "'" + text;
    return text;
}

std::string field(const CsvCell& cell, const std::string& separator) {
    const std::string text = guarded(cell);
    if (text.find_first_of(separator + "\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

std::string csvSeparator(const LocaleFormat& format) {
    return format.decimalSeparator == "," ? ";" : ",";
}

std::string csvRecord(const std::vector<CsvCell>& cells, const std::string& separator) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += separator;
        line += field(cells[i], separator);
    }
    return line + "\r\n";
}

} // namespace norvat
