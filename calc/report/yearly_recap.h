#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/payment.h"
#include "calc/zakat/zakat_calculation.h"

#include <QtGlobal>

#include <string>
#include <vector>

namespace norvat {

// One calculation file of the year, calculated as the calculate command does.
struct RecapRow {
    std::string month;    // the file's month text, as typed
    int monthIndex = 0;   // 0 for January ... 11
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
    // The payments the file carries.
    std::vector<Payment> payments;
    // Where another file holds the same month, the name of the one that counts in the
    // total (the newest by modification time); empty where the month has this file alone.
    std::string countedFileName;
    // Whether the row counts in the year's total: false for an older file of its month.
    bool counted = true;

    bool due() const { return obligation == textYes; }
};

// What a row says about its month's other files, in the interface's language: empty for a
// month with one file, else that this file counts or which one does.
std::string recapRowNote(const RecapRow& row);

// A ".nvt" entry of the folder that gave no row, and why.
struct UnusableFile {
    std::string fileName; // as in RecapRow
    std::string reason;   // in the interface's language
};

struct YearlyRecap {
    std::string folder;
    int year = 0;
    // By month, then by file name; every row names a month.
    std::vector<RecapRow> rows;
    // The sum of the zakat amounts of the counted rows whose obligation is "Ya", each as its
    // text shows it (rounded at the currency decimals), so the total is the sum on show.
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
inline constexpr const char* reasonNoMonth =
    QT_TRANSLATE_NOOP("YearlyRecap", "Bulan tidak dikenali");

// Reads every ".nvt" file directly in the folder as opening it in the window after New
// does, over `start` (the record New starts with); keeps those of the year and calculates
// them. A file reached by two names (a link) counts once. Files that cannot be read, that
// name no year or no month, or whose calculation fails are listed as unusable with the
// reason. Of two files of one month both are rows, and the newest counts in the total.
// Throws when the folder itself cannot be read.
YearlyRecap buildYearlyRecap(const std::string& folder, int year, const LocaleFormat& format,
                             const CalculationRecord& start = {});

} // namespace norvat
