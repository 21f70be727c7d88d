#include "calc/report/recap_lines.h"

#include "calc/platform/character_columns.h"
#include "calc/report/text_table.h"

#include "calc/text/month_names.h"
#include "calc/text/translated_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace norvat {

namespace {

constexpr std::size_t columnCount = 6;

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

    const bool notes = std::any_of(recap.rows.begin(), recap.rows.end(), [](const RecapRow& row) {
        return !row.countedFileName.empty();
    });
    const std::size_t shownColumns = notes ? columnCount : columnCount - 1;
    std::vector<TextColumn> shown;
    for (std::size_t i = 0; i < shownColumns; ++i)
        shown.push_back({translatedText("RecapLines", columns[i].title), columns[i].align});
    std::vector<std::vector<std::string>> cells;
    for (const RecapRow& row : recap.rows) {
        const Cells rowCells = cellsOf(row);
        cells.emplace_back(rowCells.begin(), rowCells.begin() + std::ptrdiff_t(shownColumns));
    }
    for (std::string& line : textTable(shown, cells))
        lines.push_back(std::move(line));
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
