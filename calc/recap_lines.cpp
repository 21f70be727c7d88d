/*
 * Lays the yearly recap out as monospaced text: a heading, a table and summary lines below it.
 * recapLines goes over the rows twice, first to measure the widest cell of each column and then to
 * print, and both passes take their cells from cellsOf so that the widths fit. Names from outside,
 * such as the folder and the file names, pass through printable before they are measured.
 */
#include "calc/recap_lines.h"

#include <algorithm>
#include <array>

namespace norvat {

namespace {

constexpr std::size_t columnCount = 5;
constexpr const char* columnGap = "  ";

enum class Align { Left, Right };

struct Column {
    const char* title;
    Align align;
};

// Titles and alignments are looked up by index, so this order must match the cells that cellsOf
// returns.
constexpr std::array<Column, columnCount> columns{{
    {"Bulan", Align::Left},
    {"Kewajiban zakat", Align::Left},
    {"Sisa pendapatan bersih", Align::Right},
    {"Besarnya zakat", Align::Right},
    {"File", Align::Left},
}};

using Cells = std::array<std::string, columnCount>;

// A line break or other control character in a file name or month text would break the
// line (or the page) on the printer: it shows as "?".
std::string printable(std::string text) {
    // The cast matters where char is signed: the bytes of multi-byte UTF-8 characters, 0x80 and
    // above, would be negative there and be taken for control characters.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

Cells cellsOf(const RecapRow& row) {
    return {printable(row.month), row.texts.obligation, row.texts.remainingIncome,
            row.texts.zakatAmount, printable(row.fileName)};
}

std::string padded(const std::string& text, std::size_t width, Align align) {
    // std::min keeps the unsigned subtraction from wrapping when a text is wider than its column.
    // The fill follows the displayed width, not the bytes: "é" in a column of 4 gets 3 blanks.
    const std::string fill(width - std::min(width, displayWidth(text)), ' ');
    return align == Align::Left ? text + fill : fill + text;
}

// The cells joined at their column widths; the last column is not padded, so no line ends
// in blanks.
std::string tableLine(const Cells& cells, const std::array<std::size_t, columnCount>& widths) {
    std::string line;
    for (std::size_t i = 0; i < columnCount; ++i) {
        if (i > 0)
            line += columnGap;
        const bool last = i + 1 == columnCount;
        line += last ? cells[i] : padded(cells[i], widths[i], columns[i].align);
    }
    return line;
}

std::string joined(const std::vector<std::string>& names) {
    // An empty list shows as "-", so its summary line does not stop at the colon.
    if (names.empty())
        return "-";
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

std::size_t displayWidth(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "é" is 0xC3 0xA9, of
        // which only the first byte counts.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::vector<std::string> recapLines(const YearlyRecap& recap) {
    const std::string year = std::to_string(recap.year);
    std::vector<std::string> lines{"Rekap Zakat Tahun " + year,
                                   "Folder: " + printable(recap.folder), ""};

    Cells titles;
    // Widths start from the titles, so a short column, or a table without rows, still has room for
    // its heading.
    std::array<std::size_t, columnCount> widths{};
    for (std::size_t i = 0; i < columnCount; ++i) {
        titles[i] = columns[i].title;
        widths[i] = displayWidth(titles[i]);
    }
    for (const RecapRow& row : recap.rows) {
        const Cells cells = cellsOf(row);
        for (std::size_t i = 0; i < columnCount; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    }
    Cells rules;
    for (std::size_t i = 0; i < columnCount; ++i)
        rules[i] = std::string(widths[i], '-');

    lines.push_back(tableLine(titles, widths));
    lines.push_back(tableLine(rules, widths));
    for (const RecapRow& row : recap.rows)
        lines.push_back(tableLine(cellsOf(row), widths));
    if (recap.rows.empty())
        lines.push_back("(tidak ada file untuk tahun " + year + ")");
    lines.push_back("");
    lines.push_back("Jumlah zakat tahun " + year + ": " + recap.totalText);
    lines.push_back("Bulan dengan file: " + std::to_string(recap.monthsWithFile) + " dari 12");
    lines.push_back("Bulan tanpa file: " + joined(recap.missingMonths));
    lines.push_back("Bulan dengan lebih dari satu file: " + joined(recap.doubledMonths));
    if (!recap.unusable.empty()) {
        lines.push_back("");
        lines.push_back("File yang tidak dapat dipakai:");
        for (const UnusableFile& file : recap.unusable)
            lines.push_back("  " + printable(file.fileName) + ": " + file.reason);
    }
    return lines;
}

} // namespace norvat
