#include "calc/report/report_lines.h"

#include "calc/report/recap_lines.h"
#include "calc/text/interface_language.h"
#include "calc/text/number_text.h"
#include "calc/text/translated_text.h"
#include "calc/zakat/calculation_fields.h"
#include "calc/zakat/currency_amount.h"

#include <QCoreApplication>

#include <string_view>

namespace norvat {

namespace {

// The layout is the same in every language: a caption is cut where its translation would
// push the columns on, and columns are counted in characters, not bytes.
constexpr const char* context = "ReportLines";
constexpr std::size_t valueLead = 7;
constexpr std::size_t lastDotColumn = 62; // the values start two columns further on
constexpr std::size_t ruleLead = 5;
constexpr std::size_t ruleEnd = 86;
// The two titles are centred on the middle between columns 46 and 47.
constexpr std::size_t titleCentreTwice = 93;
constexpr std::size_t widestTitle = 80;

std::string caption(const char* source, std::size_t width) {
    return shortened(translatedText(context, source), width);
}

std::string titleLine(const std::string& title) {
    return std::string((titleCentreTwice - displayWidth(title)) / 2, ' ') + title;
}

// "H A S I L  K A L K U L A S I  Z A K A T": a space between letters, two between words.
std::string letterSpaced(const std::string& title) {
    std::string spaced;
    bool letterBefore = false;
    for (std::size_t i = 0; i < title.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(title[i]) & 0xC0) != 0x80;
        if (title[i] == ' ') {
            spaced += letterBefore ? "  " : "";
            letterBefore = false;
            continue;
        }
        if (startsCharacter && letterBefore)
            spaced += ' ';
        spaced += title[i];
        letterBefore = true;
    }
    return spaced;
}

// At least one underscore follows the title.
std::string ruleLine(const char* title, std::size_t lastColumn) {
    std::string line = std::string(ruleLead, ' ') + "_" + caption(title, ruleEnd - ruleLead - 2);
    line.append(lastColumn - displayWidth(line), '_');
    return line;
}

// Label, dots to column 62, a space, the value. Three labels of the Indonesian report run
// into their dots without a space, as they always have; a translation is spaced like every
// other line. At least one dot follows every label.
std::string valueLine(const char* label, bool spaced, const std::string& value) {
    spaced = spaced || interfaceLanguage() != QLatin1String(sourceLanguage);
    const std::size_t widest = lastDotColumn - valueLead - (spaced ? 2 : 1);
    std::string line = std::string(valueLead, ' ') + caption(label, widest);
    if (spaced)
        line += ' ';
    line.append(lastDotColumn - displayWidth(line), '.');
    line += ' ';
    return line + value;
}

} // namespace

std::vector<std::string> reportLines(const ReportValues& values, const LocaleFormat& format,
                                     ReportVariant variant) {
    const CalculationRecord& in = values.inputs;
    // Two rules reach one column further on paper.
    const std::size_t longRuleEnd = variant == ReportVariant::Printer ? ruleEnd + 1 : ruleEnd;
    const auto amount = [&](const char* label, long double value, bool spaced = true) {
        return valueLine(label, spaced, moneyText(value, format));
    };

    std::vector<std::string> lines;
    lines.reserve(reportLineCount);
    const auto blank = [&lines](int count) {
        lines.insert(lines.end(), count, std::string());
    };
    // The amounts of one part of the calculation, a line each, in the order of the fields.
    const auto fieldLines = [&](FieldPart part) {
        for (const CalculationField& field : calculationFields())
            if (field.part == part && field.reportCaption)
                lines.push_back(amount(field.reportCaption, in.*field.number, field.reportSpaced));
    };

    blank(2);
    lines.push_back(
        titleLine(caption(QT_TRANSLATE_NOOP("ReportLines", "Kalkulator Zakat Gaji"), widestTitle)));
    blank(1);
    //: Printed with a space between letters and two between words.
    const char* resultTitle = QT_TRANSLATE_NOOP("ReportLines", "HASIL KALKULASI ZAKAT");
    lines.push_back(
        titleLine(shortened(letterSpaced(translatedText(context, resultTitle)), widestTitle)));
    blank(3);
    lines.push_back(ruleLine(QT_TRANSLATE_NOOP("ReportLines", "Bulan Pembayaran Zakat"), ruleEnd));
    blank(1);
    // The month is the file's text: an escape sequence in it must not reach a terminal.
    lines.push_back(valueLine(QT_TRANSLATE_NOOP("ReportLines", "Bulan pembayaran zakat"), false,
                              printable(values.monthYear)));
    blank(2);

    lines.push_back(ruleLine(QT_TRANSLATE_NOOP("ReportLines", "Nisab"), ruleEnd));
    blank(1);
    lines.push_back(amount(QT_TRANSLATE_NOOP("ReportLines", "Harga emas murni (per gram)"),
                           currencyToValue(in.goldPrice)));
    lines.push_back(
        valueLine(QT_TRANSLATE_NOOP("ReportLines", "Berat minimum emas murni (gram)"), true,
                  filledIn(QCoreApplication::translate("ReportLines", "%1 gram").toStdString(),
                           {fixedText(in.goldWeight, format)})));
    lines.push_back(
        valueLine(QT_TRANSLATE_NOOP("ReportLines", "Nisab 1 tahun"), true, values.nisabYear));
    lines.push_back(
        valueLine(QT_TRANSLATE_NOOP("ReportLines", "Nisab 1 bulan"), true, values.nisabMonth));
    blank(2);

    lines.push_back(
        ruleLine(QT_TRANSLATE_NOOP("ReportLines", "Pengeluaran Kebutuhan Dasar"), ruleEnd));
    blank(1);
    fieldLines(FieldPart::Expense);
    blank(1);
    lines.push_back(valueLine(QT_TRANSLATE_NOOP("ReportLines", "JUMLAH PENGELUARAN"), true,
                              values.totalExpenses));
    blank(2);

    lines.push_back(ruleLine(QT_TRANSLATE_NOOP("ReportLines", "Hutang"), longRuleEnd));
    blank(1);
    fieldLines(FieldPart::Liabilities);
    blank(2);

    lines.push_back(
        ruleLine(QT_TRANSLATE_NOOP("ReportLines", "Gaji Bersih dan Pendapatan Bersih Lainnya"),
                 longRuleEnd));
    blank(1);
    fieldLines(FieldPart::Income);
    blank(1);
    // The single-precision working value, not the exact sum of the two lines above.
    lines.push_back(amount(QT_TRANSLATE_NOOP("ReportLines", "JUMLAH PENDAPATAN BERSIH"),
                           values.totalIncomesValue));
    blank(2);

    lines.push_back(ruleLine(QT_TRANSLATE_NOOP("ReportLines", "Persentase Zakat"), ruleEnd));
    blank(1);
    //: The zakat rate: %1 the number. Written as the result page shows a percentage.
    const QString percent = QCoreApplication::translate("ReportLines", "%1 %");
    lines.push_back(valueLine(QT_TRANSLATE_NOOP("ReportLines", "Persentase zakat"), true,
                              filledIn(percent.toStdString(), {fixedText(in.zakatRate, format)})));
    blank(2);

    lines.push_back(ruleLine(QT_TRANSLATE_NOOP("ReportLines", "Kalkulasi Zakat"), ruleEnd));
    blank(1);
    lines.push_back(valueLine(QT_TRANSLATE_NOOP("ReportLines", "Kewajiban zakat"), true,
                              values.zakatObligation));
    lines.push_back(valueLine(QT_TRANSLATE_NOOP("ReportLines", "Sisa pendapatan bersih"), true,
                              values.remainingNetSalary));
    lines.push_back(valueLine(QT_TRANSLATE_NOOP("ReportLines", "Besarnya zakat"), true,
                              values.zakatPortionResult));
    blank(1);
    return lines;
}

std::string reportFileText(const ReportValues& values, const LocaleFormat& format) {
    std::string text;
    for (const std::string& line : reportLines(values, format, ReportVariant::File)) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace norvat
