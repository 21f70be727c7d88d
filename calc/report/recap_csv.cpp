#include "calc/report/recap_csv.h"

#include "calc/files/file_access.h"
#include "calc/report/csv_text.h"
#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "calc/text/translated_text.h"

#include <QtGlobal>

#include <vector>

namespace norvat {

namespace {

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : ", ") + key;
    return text;
}

} // namespace

std::string recapCsv(const YearlyRecap& recap, const LocaleFormat& format) {
    const std::string separator = csvSeparator(format);
    const auto amount = [&format](long double value) {
        return CsvCell{fixedText(value, format), true};
    };
    const auto title = [](const char* source) {
        return CsvCell{translatedText("RecapCsv", source)};
    };
    // The header, the result words, the notes and the total's caption are in the interface's
    // language, and so is a month as the window shows it; other month texts, file names and
    // keys stay as the files have them.
    std::string csv = csvRecord(
        {title(QT_TRANSLATE_NOOP("RecapCsv", "Bulan")),
         title(QT_TRANSLATE_NOOP("RecapCsv", "File")),
         title(QT_TRANSLATE_NOOP("RecapCsv", "Gaji bersih dan pendapatan bersih lainnya")),
         title(QT_TRANSLATE_NOOP("RecapCsv", "Pengeluaran kebutuhan dasar")),
         title(QT_TRANSLATE_NOOP("RecapCsv", "Hutang")),
         title(QT_TRANSLATE_NOOP("RecapCsv", "Sisa pendapatan bersih")),
         title(QT_TRANSLATE_NOOP("RecapCsv", "Nisab 1 bulan")),
         title(QT_TRANSLATE_NOOP("RecapCsv", "Kewajiban zakat")),
         title(QT_TRANSLATE_NOOP("RecapCsv", "Besarnya zakat")),
         {translatedText("YearlyRecap", recapKeysNotReadTitle)},
         title(QT_TRANSLATE_NOOP("RecapCsv", "Catatan"))},
        separator);
    for (const RecapRow& row : recap.rows) {
        // An unknown nisab has no amount, as the result page shows none.
        const CsvCell nisab = row.nisabMonth > 0 ? amount(row.nisabMonth) : CsvCell{};
        // The zakat amount as shown, so that the rows add up to the total.
        csv += csvRecord({{shownMonthText(row.month)},
                          {row.fileName},
                          amount(row.netIncome),
                          amount(row.totalExpenses),
                          amount(row.liabilities),
                          amount(row.remainingIncome),
                          nisab,
                          {row.texts.obligation},
                          amount(shownMoney(row.zakatAmount, format)),
                          {joined(row.keysNotRead)},
                          {recapRowNote(row)}},
                         separator);
    }
    csv += csvRecord({title(QT_TRANSLATE_NOOP("RecapCsv", "Jumlah")),
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      {},
                      amount(recap.total),
                      {},
                      {}},
                     separator);
    return csv;
}

void writeRecapCsv(const std::string& path, const YearlyRecap& recap, const LocaleFormat& format) {
    writeFileAtomically(path, recapCsv(recap, format));
}

} // namespace norvat
