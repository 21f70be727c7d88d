#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/zakat_calculation.h"

#include <QtGlobal>

#include <string>
#include <vector>

namespace norvat {

// One calculation file of the year, calculated as the calculate command does.
struct RecapRow {
    std::string month;    // the file's month text, as typed
    int monthIndex = 12;  // 0 for "Januari" ... 11; 12 for a text that is no month name
    std::string fileName; // without its folder, in UTF-8 as the window shows it
    std::string path;     // the file's own bytes
    // The keys the file does not give (missing or unreadable), in file order: their values
    // are those a new calculation starts with.
    std::vector<std::string> keysNotRead;
    ResultTexts texts;      // the texts the result page would show
    std::string obligation; // "Ya", "Tidak" or "Tidak diketahui", whatever the language
    // The working values behind the texts.
    float netIncome = 0;
    float totalExpenses = 0;
    float liabilities = 0;
    float remainingIncome = 0;
    float nisabMonth = 0;
    float zakatAmount = 0;

    bool due() const { return obligation == textYes; }
};

// A ".nvt" entry of the folder that gave no row, and why.
struct UnusableFile {
    std::string fileName; // as in RecapRow
    std::string reason;   // in the interface's language
};

struct YearlyRecap {
    std::string folder;
    int year = 0;
    // By month (names without regard to case, other texts last), then by file name.
    std::vector<RecapRow> rows;
    // The zakat amounts of the rows whose obligation is "Ya", summed in extended precision.
    long double total = 0;
    std::string totalText; // money text of the total
    int monthsWithFile = 0;
    // Month names in the interface's language, in the year's order.
    std::vector<std::string> missingMonths;
    std::vector<std::string> doubledMonths; // months with more than one file
    std::vector<UnusableFile> unusable;     // by file name
};

// What the recap calls a row's keys not read, in every form it takes (translated where
// shown, in the context "YearlyRecap").
inline constexpr const char* recapKeysNotReadTitle =
    QT_TRANSLATE_NOOP("YearlyRecap", "Kunci yang tidak terbaca");

// Why a file is of no use; the recap holds them in the interface's language.
inline constexpr const char* reasonFolder =
    QT_TRANSLATE_NOOP("YearlyRecap", "Sebuah folder, bukan file");
inline constexpr const char* reasonNotAFile = QT_TRANSLATE_NOOP("YearlyRecap", "Bukan file biasa");
inline constexpr const char* reasonUnreadable =
    QT_TRANSLATE_NOOP("YearlyRecap", "Tidak dapat dibaca");
inline constexpr const char* reasonNoCalculationFile =
    QT_TRANSLATE_NOOP("YearlyRecap", "Bukan file kalkulasi");
inline constexpr const char* reasonNoYear =
    QT_TRANSLATE_NOOP("YearlyRecap", "Tidak ada tahun yang terbaca");

// Reads every ".nvt" file directly in the folder as opening it in the window after New
// does, over `start` (the record New starts with); keeps those of the year and calculates
// them. A file reached by two names (a link) counts once. Files that cannot be read, that
// name no year or whose calculation fails are listed as unusable with the reason. Throws
// when the folder itself cannot be read.
YearlyRecap buildYearlyRecap(const std::string& folder, int year, const LocaleFormat& format,
                             const CalculationRecord& start = {});

} // namespace norvat
