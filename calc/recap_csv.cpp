/*
 * Turns a yearly recap into CSV text and writes it in one atomic step. recapCsv builds a header,
 * one record per row and a closing total, all through record, which quotes where needed and ends
 * the line in CR LF. The separator is chosen once and passed down, because quoting must test for
 * the same separator that joins the fields.
 */
#include "calc/recap_csv.h"

#include "calc/file_access.h"
#include "calc/number_text.h"

#include <vector>

namespace norvat {

namespace {

std::string separatorFor(const LocaleFormat& format) {
    return format.decimalSeparator == "," ? ";" : ",";
}

std::string field(const std::string& text, const std::string& separator) {
    // Quotes inside a quoted field are doubled: a"b becomes "a""b". With ";" as the separator, a
    // text holding only a comma stays bare.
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

std::string record(const std::vector<std::string>& fields, const std::string& separator) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += field(fields[i], separator);
    }
    return line + "\r\n";
}

} // namespace

std::string recapCsv(const YearlyRecap& recap, const LocaleFormat& format) {
    const std::string separator = separatorFor(format);
    const auto amount = [&format](float value) {
        return fixedText(value, format);
    };
    std::string csv = record({"Bulan", "File", "Gaji bersih dan pendapatan bersih lainnya",
                              "Pengeluaran kebutuhan dasar", "Hutang", "Sisa pendapatan bersih",
                              "Nisab 1 bulan", "Kewajiban zakat", "Besarnya zakat"},
                             separator);
    for (const RecapRow& row : recap.rows) {
        // An unknown nisab has no amount, as the result page shows none.
        const std::string nisab = row.nisabMonth > 0 ? amount(row.nisabMonth) : std::string();
        csv += record({row.month, row.fileName, amount(row.netIncome), amount(row.totalExpenses),
                       amount(row.liabilities), amount(row.remainingIncome), nisab,
                       row.texts.obligation, amount(row.zakatAmount)},
                      separator);
    }
    // The closing record has nine fields like the header, so the total lands under "Besarnya
    // zakat".
    csv +=
        record({"Jumlah", "", "", "", "", "", "", "", fixedText(recap.total, format)}, separator);
    return csv;
}

void writeRecapCsv(const std::string& path, const YearlyRecap& recap, const LocaleFormat& format) {
    writeFileAtomically(path, recapCsv(recap, format));
}

} // namespace norvat
