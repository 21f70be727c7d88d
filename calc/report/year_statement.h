#pragma once

#include "calc/report/yearly_recap.h"
#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"
#include "calc/zakat/payment.h"

#include <QtGlobal>

#include <array>
#include <string>
#include <vector>

namespace norvat {

// One payment of the statement's year.
struct StatementRow {
    Payment payment;
    StatementGroup group = StatementGroup::NotDeductible;
    std::string fileName;         // the file it was taken from, as the recap names files
    std::string calculationMonth; // the month text of that file's calculation
    std::string amountText;       // money text, as shown
    // Where the same payment (date, amount, body, receipt number) is in other files of its
    // month (a saved copy), their names: it counts once, from fileName.
    std::vector<std::string> alsoIn;
    bool noReceipt() const { return payment.receiptNumber.empty(); }
};

// The payments of a year for the tax return: every payment whose date falls in the year,
// from every calculation file of the folder, whatever month the calculation is of (a
// December calculation is often paid in January).
struct YearStatement {
    std::string folder;
    int year = 0;
    std::vector<StatementRow> rows; // by date, then file name
    // By StatementGroup: the sum of the amounts of its rows as shown (rounded at the
    // currency decimals), so that each total equals the sum of the rows on show.
    std::array<long double, 3> totals{};
    std::array<std::string, 3> totalTexts;
    int rowsWithoutReceipt = 0;
    std::vector<UnusableFile> unusable; // files that could not be read at all
    // Files whose payments section could not all be read: file name and what (as
    // PaymentSection::unreadable names it).
    std::vector<std::pair<std::string, std::string>> unreadablePayments;
};

// Reads every ".nvt" file directly in the folder (as the recap does) and gathers the
// payments dated in `year`. Throws when the folder itself cannot be read.
YearStatement buildYearStatement(const std::string& folder, int year, const LocaleFormat& format,
                                 const CalculationRecord& start = {});

// The group's title in the interface's language (context "YearStatement").
std::string statementGroupTitle(StatementGroup group);

// A row's texts as every form of the statement shows them: the route, the receipt number
// or the flag "tanpa bukti setor", the note naming the other files that hold the same
// payment (empty where there are none), and the group's mark "(1)" to "(3)" that the rows
// and the totals share.
std::string statementRouteText(PaymentRoute route);
std::string statementReceiptText(const StatementRow& row);
std::string statementNoteText(const StatementRow& row);
std::string statementGroupMark(StatementGroup group);
// That the statement is a summary of the user's own records, not tax advice.
std::string statementDisclaimer();

// The statement as plain-text lines (the window's text export, its print and norvat-report).
std::vector<std::string> yearStatementLines(const YearStatement& statement,
                                            const LocaleFormat& format);

// The statement as CSV: a header, a row per payment, then a row per group total.
std::string yearStatementCsv(const YearStatement& statement, const LocaleFormat& format);

} // namespace norvat
