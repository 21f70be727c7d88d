/*
 * Lays out monospaced text tables. textTable first measures the titles and all cells to find each
 * column's width, then passes the titles, the dashes and the rows through tableLine, so they share
 * one set of widths. Widths are terminal columns as displayWidth counts them, not bytes.
 */
#include "calc/report/text_table.h"

#include "calc/report/recap_lines.h"

#include <algorithm>

namespace norvat {

namespace {

std::string padded(const std::string& text, std::size_t width, Align align) {
    // The std::min keeps the unsigned subtraction from wrapping: a text wider than the column gets
    // no fill. A text of 4 columns in a width of 6 gets 2 blanks.
    const std::string fill(width - std::min(width, displayWidth(text)), ' ');
    return align == Align::Left ? text + fill : fill + text;
}

std::string tableLine(const std::vector<std::string>& cells, const std::vector<TextColumn>& columns,
                      const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            line += "  ";
        // A row shorter than the columns is filled up with empty cells; cells beyond the last
        // column are not printed.
        line += padded(i < cells.size() ? cells[i] : std::string(), widths[i], columns[i].align);
    }
    // The last column and empty cells at the end would leave padding behind.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

} // namespace

std::vector<std::string> textTable(const std::vector<TextColumn>& columns,
                                   const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::size_t> widths;
    std::vector<std::string> titles;
    for (const TextColumn& column : columns) {
        titles.push_back(column.title);
        widths.push_back(displayWidth(column.title));
    }
    for (const std::vector<std::string>& row : rows)
        for (std::size_t i = 0; i < std::min(row.size(), widths.size()); ++i)
            widths[i] = std::max(widths[i], displayWidth(row[i]));
    std::vector<std::string> rules;
    for (const std::size_t width : widths)
        rules.emplace_back(width, '-');
    std::vector<std::string> lines{tableLine(titles, columns, widths),
                                   tableLine(rules, columns, widths)};
    for (const std::vector<std::string>& row : rows)
        lines.push_back(tableLine(row, columns, widths));
    return lines;
}

} // namespace norvat
