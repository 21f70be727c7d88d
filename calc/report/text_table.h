#pragma once

#include <string>
#include <vector>

namespace norvat {

enum class Align { Left, Right };

struct TextColumn {
    std::string title; // in the interface's language
    Align align = Align::Left;
};

// A table as monospaced text lines: the titles, a rule of dashes, then a line per row. Each
// column is as wide as its widest title or cell (in terminal columns, displayWidth), two
// blanks apart; no line ends in blanks. A row has a cell per column.
std::vector<std::string> textTable(const std::vector<TextColumn>& columns,
                                   const std::vector<std::vector<std::string>>& rows);

} // namespace norvat
