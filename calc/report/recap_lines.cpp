#include "calc/report/recap_lines.h"

#include "calc/platform/character_columns.h"

#include "calc/text/month_names.h"
#include "calc/text/translated_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace norvat {

namespace {

constexpr std::size_t columnCount = 6;
constexpr const char* columnGap = "  ";

enum class Align { Left, Right };

struct Column {
    const char* title;
    Align align;
};

// The titles in the interface's language; the columns widen to the longest of title and
// cells.
constexpr std::array<Column, columnCount> columns{{
    {QT_TRANSLATE_NOOP("RecapLines", "Bulan"), Align::Left},
    {QT_TRANSLATE_NOOP("RecapLines", "Kewajiban zakat"), Align::Left},
    {QT_TRANSLATE_NOOP("RecapLines", "Sisa pendapatan bersih"), Align::Right},
    {QT_TRANSLATE_NOOP("RecapLines", "Besarnya zakat"), Align::Right},
    {QT_TRANSLATE_NOOP("RecapLines", "File"), Align::Left},
    // Only where a month has more than one file.
    {QT_TRANSLATE_NOOP("RecapLines", "Catatan"), Align::Left},
}};

using Cells = std::array<std::string, columnCount>;

// A month text or file name may be as long as its file: the text form shows its start.
constexpr std::size_t widestTextCell = 40;

Cells cellsOf(const RecapRow& row) {
    return {shortened(printable(shownMonthText(row.month)), widestTextCell),
            row.texts.obligation,
            row.texts.remainingIncome,
            row.texts.zakatAmount,
            shortened(printable(row.fileName), widestTextCell),
            printable(recapRowNote(row))};
}

std::string padded(const std::string& text, std::size_t width, Align align) {
    const std::string fill(width - std::min(width, displayWidth(text)), ' ');
    return align == Align::Left ? text + fill : fill + text;
}

// The first `count` cells joined at their column widths; the last column is not padded, so
// no line ends in blanks.
std::string tableLine(const Cells& cells, const std::array<std::size_t, columnCount>& widths,
                      std::size_t count) {
    std::string line;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            line += columnGap;
        const bool last = i + 1 == count;
        line += last ? cells[i] : padded(cells[i], widths[i], columns[i].align);
    }
    return line;
}

std::string joined(const std::vector<std::string>& names) {
    if (names.empty())
        return "-";
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Visits the characters of a UTF-8 text with the columns each takes in a terminal, as the
// system's Unicode tables give them whatever the user's locale: wide East Asian
// characters two, combining marks none. A byte that starts no character counts as one.
// The visit returns whether to go on.
template <typename Visit> void forEachCharacter(const std::string& text, Visit visit) {
    for (std::size_t at = 0; at < text.size();) {
        const TextCharacter character = firstCharacter(std::string_view(text).substr(at));
        if (!visit(at, character.length, character.columns))
            break;
        at += character.length;
    }
}

} // namespace

std::string shortened(const std::string& text, std::size_t width) {
    if (width == 0 || displayWidth(text) <= width)
        return text;
    // Keep what fits in one column less, so "…" ends the text there; marks that combine
    // with the last character kept stay with it.
    std::size_t usedColumns = 0;
    std::size_t end = 0;
    forEachCharacter(text, [&](std::size_t at, std::size_t length, std::size_t columns) {
        if (usedColumns + columns > width - 1)
            return false;
        usedColumns += columns;
        end = at + length;
        return true;
    });
    return text.substr(0, end) + "\u2026";
}

std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    forEachCharacter(text, [&width](std::size_t, std::size_t, std::size_t columns) {
        width += columns;
        return true;
    });
    return width;
}

std::vector<std::string> recapLines(const YearlyRecap& recap) {
    const std::string year = std::to_string(recap.year);
    std::vector<std::string> lines{
        filledIn(QCoreApplication::translate("RecapLines", "Rekap Zakat Tahun %1").toStdString(),
                 {year}),
        filledIn(QCoreApplication::translate("RecapLines", "Folder: %1").toStdString(),
                 {printable(recap.folder)}),
        ""};

    Cells titles;
    std::array<std::size_t, columnCount> widths{};
    for (std::size_t i = 0; i < columnCount; ++i) {
        titles[i] = translatedText("RecapLines", columns[i].title);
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

    const bool notes = std::any_of(recap.rows.begin(), recap.rows.end(), [](const RecapRow& row) {
        return !row.countedFileName.empty();
    });
    const std::size_t shownColumns = notes ? columnCount : columnCount - 1;
    lines.push_back(tableLine(titles, widths, shownColumns));
    lines.push_back(tableLine(rules, widths, shownColumns));
    for (const RecapRow& row : recap.rows)
        lines.push_back(tableLine(cellsOf(row), widths, shownColumns));
    if (recap.rows.empty())
        lines.push_back(
            filledIn(QCoreApplication::translate("RecapLines", "(tidak ada file untuk tahun %1)")
                         .toStdString(),
                     {year}));
    lines.push_back("");
    lines.push_back(filledIn(
        QCoreApplication::translate("RecapLines", "Jumlah zakat tahun %1: %2").toStdString(),
        {year, recap.totalText}));
    lines.push_back(filledIn(
        QCoreApplication::translate("RecapLines", "Bulan dengan file: %1 dari 12").toStdString(),
        {std::to_string(recap.monthsWithFile)}));
    lines.push_back(
        filledIn(QCoreApplication::translate("RecapLines", "Bulan tanpa file: %1").toStdString(),
                 {joined(recap.missingMonths)}));
    lines.push_back(
        filledIn(QCoreApplication::translate("RecapLines", "Bulan dengan lebih dari satu file: %1")
                     .toStdString(),
                 {joined(recap.doubledMonths)}));
    std::vector<const RecapRow*> incomplete;
    for (const RecapRow& row : recap.rows)
        if (!row.keysNotRead.empty())
            incomplete.push_back(&row);
    if (!incomplete.empty()) {
        lines.push_back("");
        //: %1 is the title "Kunci yang tidak terbaca" (keys not read).
        lines.push_back(filledIn(
            QCoreApplication::translate("RecapLines", "%1 (nilai kalkulasi baru):").toStdString(),
            {translatedText("YearlyRecap", recapKeysNotReadTitle)}));
        for (const RecapRow* row : incomplete)
            lines.push_back("  " + shortened(printable(row->fileName), widestTextCell) + ": " +
                            joined(row->keysNotRead));
    }
    if (!recap.unusable.empty()) {
        lines.push_back("");
        lines.push_back(QCoreApplication::translate("RecapLines", "File yang tidak dapat dipakai:")
                            .toStdString());
        for (const UnusableFile& file : recap.unusable)
            lines.push_back("  " + printable(file.fileName) + ": " + file.reason);
    }
    return lines;
}

} // namespace norvat
