/*
 * Lays out the result of a calculation as fixed-width text, for paper or for a file. reportLines
 * sets the order of the sections and builds each line through small helpers that pad with spaces,
 * underscores or dots to set columns; reportFileText joins those lines into one string. Inputs are
 * formatted here, while most results arrive in ReportValues as finished texts and are placed
 * unchanged.
 */
#include "calc/report_lines.h"

#include "calc/currency_amount.h"
#include "calc/number_text.h"

#include <string_view>

namespace norvat {

namespace {

// Widths are counted in bytes by the helpers below, which matches columns on show as long as
// titles and labels are plain ASCII.
constexpr std::size_t valueLead = 7;
constexpr std::size_t lastDotColumn = 62; // the values start two columns further on
constexpr std::size_t ruleLead = 5;
constexpr std::size_t ruleEnd = 86;

std::string titleLine(std::size_t lead, std::string_view title) {
    return std::string(lead, ' ') + std::string(title);
}

// The finished line is exactly lastColumn characters long: "Nisab" takes 5 + 1 + 5 = 11, so 75
// underscores follow to reach 86. The title must fit, because the subtraction is unsigned and
// would wrap round for a longer one.
std::string ruleLine(std::string_view title, std::size_t lastColumn) {
    std::string line = std::string(ruleLead, ' ') + "_" + std::string(title);
    line.append(lastColumn - line.size(), '_');
    return line;
}

// Label, dots to column 62, a space, the value. Three long labels run into their dots
// without a space.
std::string valueLine(std::string_view label, bool spaced, const std::string& value) {
    std::string line = std::string(valueLead, ' ') + std::string(label);
    if (spaced)
        line += ' ';
    // "Pangan" with its space reaches 7 + 6 + 1 = 14, so 48 dots follow. A label may have at most
    // 55 characters, or 54 with the space; beyond that this unsigned subtraction wraps round.
    line.append(lastDotColumn - line.size(), '.');
    line += ' ';
    return line + value;
}

} // namespace

// The variant changes only the length of two rules; the lines, their order and their texts are the
// same for both.
std::vector<std::string> reportLines(const ReportValues& values, const LocaleFormat& format,
                                     ReportVariant variant) {
    const CalculationRecord& in = values.inputs;
    // Two rules reach one column further on paper.
    const std::size_t longRuleEnd = variant == ReportVariant::Printer ? ruleEnd + 1 : ruleEnd;
    // For amounts still held as numbers. Results that are already text go straight to valueLine,
    // so they are not formatted a second time.
    const auto amount = [&](std::string_view label, long double value, bool spaced = true) {
        return valueLine(label, spaced, moneyText(value, format));
    };

    std::vector<std::string> lines;
    // Only sets memory aside: the number of lines returned comes from the calls below.
    lines.reserve(reportLineCount);
    const auto blank = [&lines](int count) {
        lines.insert(lines.end(), count, std::string());
    };

    blank(2);
    lines.push_back(titleLine(36, "Kalkulator Zakat Gaji"));
    blank(1);
    lines.push_back(titleLine(27, "H A S I L  K A L K U L A S I  Z A K A T"));
    blank(3);
    lines.push_back(ruleLine("Bulan Pembayaran Zakat", ruleEnd));
    blank(1);
    lines.push_back(valueLine("Bulan pembayaran zakat", false, values.monthYear));
    blank(2);

    lines.push_back(ruleLine("Nisab", ruleEnd));
    blank(1);
    lines.push_back(amount("Harga emas murni (per gram)", currencyToValue(in.goldPrice)));
    lines.push_back(valueLine("Berat minimum emas murni (gram)", true,
                              fixedText(in.goldWeight, format) + " gram"));
    lines.push_back(valueLine("Nisab 1 tahun", true, values.nisabYear));
    lines.push_back(valueLine("Nisab 1 bulan", true, values.nisabMonth));
    blank(2);

    lines.push_back(ruleLine("Pengeluaran Kebutuhan Dasar", ruleEnd));
    blank(1);
    lines.push_back(amount("Pangan", in.foods));
    lines.push_back(amount("Pakaian", in.clothings));
    lines.push_back(amount("Tempat tinggal", in.houseRent));
    // Without the space this 51-character label ends at column 58 and still gets 4 dots.
    lines.push_back(
        amount("Tunjangan (isteri, anak, orang tua, dan sebagainya)", in.supports, false));
    lines.push_back(amount("Pendidikan", in.educations));
    lines.push_back(amount("Transportasi", in.transportations));
    lines.push_back(amount("Pengobatan", in.medications));
    lines.push_back(amount("Telepon", in.telephone));
    lines.push_back(amount("Air", in.water));
    lines.push_back(amount("Gas dan minyak tanah", in.gas));
    lines.push_back(amount("Listrik", in.electricity));
    lines.push_back(amount("Jasa komunitas (sampah, keamanan, dan sebagainya)", in.trash, false));
    lines.push_back(amount("Lain-lain", in.others));
    blank(1);
    // The total is the text handed in, not a sum of the lines above, so a new expense line here
    // does not change it.
    lines.push_back(valueLine("JUMLAH PENGELUARAN", true, values.totalExpenses));
    blank(2);

    lines.push_back(ruleLine("Hutang", longRuleEnd));
    blank(1);
    lines.push_back(amount("Jumlah hutang", in.liabilities));
    blank(2);

    lines.push_back(ruleLine("Gaji Bersih dan Pendapatan Bersih Lainnya", longRuleEnd));
    blank(1);
    lines.push_back(amount("Gaji bersih", in.netSalary));
    lines.push_back(amount("Pendapatan bersih lainnya", in.otherIncomes));
    blank(1);
    // The single-precision working value, not the exact sum of the two lines above.
    lines.push_back(amount("JUMLAH PENDAPATAN BERSIH", values.totalIncomesValue));
    blank(2);

    lines.push_back(ruleLine("Persentase Zakat", ruleEnd));
    blank(1);
    lines.push_back(valueLine("Persentase zakat", true, fixedText(in.zakatRate, format) + " %"));
    blank(2);

    lines.push_back(ruleLine("Kalkulasi Zakat", ruleEnd));
    blank(1);
    lines.push_back(valueLine("Kewajiban zakat", true, values.zakatObligation));
    lines.push_back(valueLine("Sisa pendapatan bersih", true, values.remainingNetSalary));
    lines.push_back(valueLine("Besarnya zakat", true, values.zakatPortionResult));
    blank(1);
    return lines;
}

// Uses the File variant, so all rules end at the same column. Every line, the last included, ends
// in CR LF, so the text closes with an empty line.
std::string reportFileText(const ReportValues& values, const LocaleFormat& format) {
    std::string text;
    for (const std::string& line : reportLines(values, format, ReportVariant::File)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace norvat
