// One calculation file, one answer: what the window shows after opening it and calculating,
// what the yearly recap lists for it and what norvat-report prints agree, for hand-written
// files and for files written in four locales with more decimals than the fields keep.

#include "calc/files/settings_file.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/number_text.h"
#include "calc/zakat/calculation_fields.h"
#include "calc/zakat/new_calculation.h"
#include "cli/report_command.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "forms/command_guard.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <map>
#include <random>
#include <sstream>

using namespace testing_support;
using norvat::LocaleFormat;

namespace {

// calculationText writes this year into the file and recapAnswer asks the recap for it. The two
// must stay equal, or the recap is asked about a year the file does not carry.
constexpr int fileYear = 2025;

// What one reader makes of a file: the figures, or why there are none, and the keys it
// names as not read.
struct Answer {
    // Empty when the reader produced figures. Otherwise the error text, or "not calculated" for a
    // window whose calculate button stays off.
    std::string failure;
    std::string obligation;
    std::string expenses;
    std::string nisabMonth;
    std::string remaining;
    std::string zakat;
    // Compared as a list, so the order counts as well as the keys.
    std::vector<std::string> named;

    // Compares the figures as formatted text, so a reader that gets the right amount but writes it
    // differently also fails.
    bool operator==(const Answer&) const = default;
};

// Puts an Answer on one line for a failed check. The failure comes first and is left out when
// empty.
std::string describe(const Answer& a) {
    std::string text = a.failure.empty() ? "" : "failure: " + a.failure + "; ";
    text += a.obligation + " | " + a.expenses + " | " + a.nisabMonth + " | " + a.remaining + " | " +
            a.zakat + " | named:";
    for (const std::string& key : a.named)
        text += " " + key;
    return text;
}

// A file as Norvat writes it (every key), with some values put in by hand.
std::string calculationText(const std::map<std::string, std::string>& values,
                            const std::vector<std::string>& left = {}) {
    // Walks calculationFields, so the keys come in that order and a key in `values` that is not a
    // field is not written. A key in `left` is omitted even if it also has a value.
    std::string text = "[Norvat]\r\n";
    for (const norvat::CalculationField& field : norvat::calculationFields()) {
        if (std::find(left.begin(), left.end(), field.key) != left.end())
            continue;
        // A value given by hand goes in as it stands, readable or not. Without one the field gets
        // "0", but a month or a year gets a real one, since "0" is neither.
        const auto given = values.find(field.key);
        std::string value = given != values.end() ? given->second : "0";
        if (given == values.end() && field.kind == norvat::FieldKind::Month)
            value = "Maret";
        if (given == values.end() && field.kind == norvat::FieldKind::Year)
            value = std::to_string(fileYear);
        text += std::string(field.key) + "=" + value + "\r\n";
    }
    return text;
}

// The value after the dots of the report's line that starts with `caption`.
std::string reportValue(const std::string& report, const std::string& caption) {
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at the line feed only, so a carriage return before it would otherwise end
        // up in the value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // rfind with position 0 matches only at the start of the line: seven blanks of indent,
        // then the caption. A caption in the middle of another line does not count.
        if (line.rfind("       " + caption, 0) != 0)
            continue;
        // The search starts behind the indent and caption and skips only the first run of dots, so
        // dots inside the amount survive. From "Nisab 1 bulan ..... Rp7.833,33" it returns
        // "Rp7.833,33", the +1 dropping the blank after the dots.
        const std::size_t dots = line.find('.', 7 + caption.size());
        const std::size_t space = line.find_first_not_of('.', dots);
        return line.substr(space + 1);
    }
    // A text no reader would show, so a missing line fails the comparison and names its caption.
    return "<no line " + caption + ">";
}

// Finds the message with this title in the error output and splits the rest of its line at the
// commas: "Foods, ZakatRate" gives the two keys without the blank. No such message gives an empty
// list.
std::vector<std::string> keysAfter(const std::string& err, const std::string& title) {
    std::vector<std::string> keys;
    const std::string lead = "norvat-report: " + title + ": ";
    const std::size_t at = err.find(lead);
    if (at == std::string::npos)
        return keys;
    std::istringstream list(err.substr(at + lead.size(), err.find('\n', at) - at - lead.size()));
    for (std::string key; std::getline(list, key, ',');)
        keys.push_back(key.substr(key.front() == ' ' ? 1 : 0));
    return keys;
}

// Starts from the Indonesian format, so whatever is not a parameter here stays Indonesian.
LocaleFormat localeFormat(const char* decimal, const char* thousands, const char* symbol,
                          int positive, int negative) {
    LocaleFormat format = indonesianFormat();
    format.decimalSeparator = decimal;
    format.thousandSeparator = thousands;
    format.currencySymbol = symbol;
    format.positiveCurrencyFormat = positive;
    format.negativeCurrencyFormat = negative;
    return format;
}

} // namespace

// Turns what the window, the recap and the report say about one file into Answers that can be
// compared directly. The locale format has to be set before the window opens, and the file written
// before a reader is asked. The two tools get the same locale format and the same starting record,
// so a difference between them comes from how they read or calculate.
class OneAnswerTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    norvat::CalculationRecord newValues() const {
        // The values both tools start from when a key is missing. Default settings keep them
        // independent of anything stored by the window.
        return norvat::newCalculationRecord(norvat::StoredSettings{}, 2004, 3);
    }

    // Opens the file with the Open command and calculates, as a user would.
    Answer windowAnswer(const QString& path) {
        Answer answer;
        QStringList unread;
        // The answers to the boxes are set up before the command is triggered, because the boxes
        // appear while it runs. The text is taken before Ok is clicked.
        whenModalShown("UnreadValuesMessage", [&unread](QWidget* widget) {
            unread << static_cast<QMessageBox*>(widget)->text();
            static_cast<QMessageBox*>(widget)->button(QMessageBox::Ok)->click();
        });
        QString error;
        catchErrorBox(&error);
        answerFileDialog("opendlg", path);
        action("TBItem1")->trigger();
        // The handlers above refer to the local variables unread and error, so those still waiting
        // have to go before this method returns.
        dropPendingAnswers();
        if (!error.isEmpty()) {
            answer.failure = error.toStdString();
            return answer;
        }
        // The window names the keys whose values it could not take, each with its caption,
        // in the message's first part (the values to check follow in a part of their own).
        QString notRead = unread.isEmpty() ? QString() : unread.front();
        if (notRead.contains("Nilai berikut"))
            notRead.truncate(notRead.indexOf("Nilai berikut"));
        // Going through the fields gives the keys in field order, whatever the order in the
        // message. The " (" after the key keeps a key that merely begins a longer one from
        // matching.
        for (const norvat::CalculationField& field : norvat::calculationFields())
            if (notRead.startsWith("Beberapa nilai") && notRead.contains(QString(field.key) + " ("))
                answer.named.emplace_back(field.key);
        // The keys are collected before this return, so a file with an unreadable salary still
        // reports NetSalary along with its failure.
        if (!window->btnHitungZakat->isEnabled()) {
            answer.failure = "not calculated";
            return answer;
        }
        window->btnHitungZakat->click();
        answer.obligation = window->ZakatObligation->text().toStdString();
        answer.expenses = window->TotalExpenses->text().toStdString();
        answer.nisabMonth = window->NisabMonthResult->text().toStdString();
        answer.remaining = window->RemainingNetSalary->text().toStdString();
        answer.zakat = window->ZakatPortionResult->text().toStdString();
        // Leaves the result page, since the generated files are opened one after another in the
        // same window.
        window->btnKembaliClick();
        return answer;
    }

    // The recap covers the whole folder, so only the entry with this file's name is used. A file
    // in neither list leaves the Answer empty, which does not equal one with figures.
    Answer recapAnswer(const QString& path) {
        const norvat::YearlyRecap recap =
            norvat::buildYearlyRecap(QFileInfo(path).absolutePath().toStdString(), fileYear,
                                     norvat::activeLocaleFormat(), newValues());
        const std::string name = QFileInfo(path).fileName().toStdString();
        Answer answer;
        for (const norvat::UnusableFile& file : recap.unusable)
            if (file.fileName == name)
                answer.failure = file.reason;
        for (const norvat::RecapRow& row : recap.rows) {
            if (row.fileName != name)
                continue;
            answer.obligation = row.texts.obligation;
            // The recap shows the expenses as the result page does, in brackets.
            answer.expenses = row.texts.expenses.substr(1, row.texts.expenses.size() - 2);
            answer.nisabMonth = row.texts.nisabMonth;
            answer.remaining = row.texts.remainingIncome;
            answer.zakat = row.texts.zakatAmount;
            // Only a row carries the keys not read. For an unusable file the list stays empty, and
            // the caller must not compare it.
            answer.named = row.keysNotRead;
        }
        return answer;
    }

    // Runs the report command inside the test, with string streams in place of its output and
    // error output.
    Answer reportAnswer(const QString& path) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = norvat::runReportCommand({path.toStdString()}, out, err,
                                                    norvat::activeLocaleFormat(), newValues());
        Answer answer;
        // Read before the status is looked at, because a report that succeeds can still name keys
        // it could not read.
        answer.named = keysAfter(err.str(), "Kunci yang tidak terbaca");
        if (status != 0) {
            const std::string text = err.str();
            const std::size_t last = text.rfind("norvat-report: ");
            // The last message is the reason; a list of keys may stand before it. 15 is the length
            // of "norvat-report: " and 16 adds the closing line feed: "norvat-report: Floating
            // point overflow" with its line feed has 39 characters, and 39 - 16 leaves the 23 of
            // the reason.
            answer.failure = text.substr(last + 15, text.size() - last - 16);
            return answer;
        }
        const std::string report = out.str();
        answer.obligation = reportValue(report, "Kewajiban zakat");
        answer.expenses = reportValue(report, "JUMLAH PENGELUARAN");
        answer.nisabMonth = reportValue(report, "Nisab 1 bulan");
        answer.remaining = reportValue(report, "Sisa pendapatan bersih");
        answer.zakat = reportValue(report, "Besarnya zakat");
        return answer;
    }

private slots:
    // Runs before every test and data row, so the recap finds no files from an earlier one. The
    // window is left to the tests, which first write their file or set a locale.
    void init() { useFreshFolders(); }

    // Runs after a failed check too, where the test has returned early with its window still open.
    void cleanup() { closeWindow(); }

    // An empty failure means that figures are expected. "salary" is not an error text but a marker
    // for the row in which the window and the tools fail in different words.
    void handWrittenFilesGiveOneAnswer_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("named");
        const auto file = [](std::map<std::string, std::string> values) {
            // emplace does not replace a key that is already there, so these defaults only fill in
            // what the row leaves open.
            values.emplace("NetSalary", "5000000");
            values.emplace("PureGoldPrice", "1000");
            values.emplace("ZakatRate", "2,5");
            values.emplace("MinimumGoldWeight", "94");
            return QByteArray::fromStdString(calculationText(values));
        };
        std::map<std::string, std::string> thirteen{{"NetSalary", "100"}, {"ZakatRate", "100"}};
        for (const norvat::CalculationField& field : norvat::calculationFields())
            if (field.part == norvat::FieldPart::Expense)
                thirteen.emplace(field.key, "0,004");
        QTest::newRow("more decimals than the fields keep")
            << file(thirteen) << QString() << QStringList();
        // The amounts have a 5 as their third decimal. 0,125 is exact in binary but 12,345 is not,
        // so readers that round in different ways would part here.
        QTest::newRow("decimals rounded at the half")
            << file({{"Foods", "12,345"},
                     {"Liabilities", "0,125"},
                     {"NetSalary", "4000000,005"},
                     {"MinimumGoldWeight", "93,123456789"},
                     {"ZakatRate", "2,123456"}})
            << QString() << QStringList();
        QTest::newRow("unreadable values")
            << file({{"Foods", "sembilan"}, {"ZakatRate", "2.500,5"}}) << QString()
            << QStringList{"Foods", "ZakatRate"};
        // Checks that a dot is read without complaint and in the same way by the three readers,
        // not which amount it gives.
        QTest::newRow("the other decimal separator")
            << file({{"Foods", "1.500"}, {"Clothings", "250000.75"}}) << QString() << QStringList();
        // 1E400 is beyond the largest double, about 1.8E308. It is expected to count as a value
        // not read, not as a failed calculation.
        QTest::newRow("a weight no double holds") << file({{"MinimumGoldWeight", "1E400"}})
                                                  << QString() << QStringList{"MinimumGoldWeight"};
        // 1E300 does fit in a double, yet the key is expected among those not read.
        QTest::newRow("a gold price beyond its field")
            << file({{"PureGoldPrice", "1E300"}}) << QString() << QStringList{"PureGoldPrice"};
        // Here Foods itself is read, so no key is named, and the calculation is what fails.
        QTest::newRow("totals that overflow")
            << file({{"Foods", "1e308"}}) << QString("Floating point overflow") << QStringList();
        QTest::newRow("a salary that cannot be read")
            << file({{"NetSalary", "lima juta"}}) << QString("salary") << QStringList{"NetSalary"};
    }

    void handWrittenFilesGiveOneAnswer() {
        QFETCH(QByteArray, content);
        QFETCH(QString, failure);
        QFETCH(QStringList, named);
        writeFile(workFile("a.nvt"), content);
        openWindow();
        const Answer window = windowAnswer(workFile("a.nvt"));
        const Answer recap = recapAnswer(workFile("a.nvt"));
        const Answer report = reportAnswer(workFile("a.nvt"));
        std::vector<std::string> expectedNamed;
        for (const QString& key : named)
            expectedNamed.push_back(key.toStdString());
        // The keys are checked against the row first, so three readers that agree on a wrong list
        // do not pass.
        QCOMPARE(report.named, expectedNamed);
        QCOMPARE(window.named, expectedNamed);
        // A file the recap cannot use has a reason instead of a row.
        if (recap.failure.empty())
            QCOMPARE(recap.named, expectedNamed);
        if (failure == "salary") {
            // The window keeps its calculate command off; both tools say why.
            QCOMPARE(window.failure, std::string("not calculated"));
            QCOMPARE(recap.failure, std::string("Gaji bersih dalam file tidak dapat dibaca."));
            QCOMPARE(report.failure, recap.failure);
            // The window's failure text differs from the tools' here, so the comparisons below
            // would not hold.
            return;
        }
        QCOMPARE(window.failure, failure.toStdString());
        QVERIFY2(window == recap, (describe(window) + " / " + describe(recap)).c_str());
        // Together with the check above this also makes the recap equal to the report.
        QVERIFY2(window == report, (describe(window) + " / " + describe(report)).c_str());
    }

    // Thirteen expenses of 0.004 each: the fields keep 0, so nothing is spent.
    void theFieldsDecimalsDecide() {
        QByteArray content;
        // Without rounding in the fields, 13 x 0.004 = 0.052 would be spent, and 100 - 0.052 at a
        // rate of 100 would show as 99,95 instead of 100,00.
        std::map<std::string, std::string> values{{"NetSalary", "100"}, {"ZakatRate", "100"}};
        for (const norvat::CalculationField& field : norvat::calculationFields())
            if (field.part == norvat::FieldPart::Expense)
                values.emplace(field.key, "0,004");
        writeFile(workFile("a.nvt"), QByteArray::fromStdString(calculationText(values)));
        openWindow();
        QCOMPARE(reportAnswer(workFile("a.nvt")).zakat, std::string("Rp100,00"));
    }

    // Missing keys: the window keeps what its fields show, the tools start from New's values.
    void missingKeysKeepTheFieldsInTheWindowOnly() {
        writeFile(workFile("a.nvt"),
                  QByteArray::fromStdString(calculationText(
                      {{"NetSalary", "5000000"}, {"PureGoldPrice", "1000"}, {"ZakatRate", "2,5"}},
                      {"Foods", "Clothings"})));
        openWindow();
        enter(window->foods, "777");
        // Keeps the 777 just typed from counting as an unsaved change when the Open command runs.
        window->Modified = false;
        // From here on `window` is this Answer and hides the fixture's window of the same name.
        const Answer window = windowAnswer(workFile("a.nvt"));
        const Answer recap = recapAnswer(workFile("a.nvt"));
        const Answer report = reportAnswer(workFile("a.nvt"));
        QCOMPARE(window.named, std::vector<std::string>{});
        // Foods is the only expense that is not 0, so the total is exactly the 777 left in its
        // field.
        QVERIFY2(window.expenses == "Rp777,00", describe(window).c_str());
        QCOMPARE(recap.expenses, std::string("Rp0,00"));
        const std::vector<std::string> missing{"Foods", "Clothings"};
        QCOMPARE(recap.named, missing);
        QVERIFY2(recap == report, (describe(recap) + " / " + describe(report)).c_str());
    }

    // Files written in four locales, with values of more decimals than the fields keep.
    void generatedFilesGiveOneAnswerInFourLocales() {
        const struct {
            const char* name;
            LocaleFormat format;
        } locales[] = {
            {"id_ID", indonesianFormat()},
            {"en_US", englishFormat()},
            {"de_DE", localeFormat(",", ".", "\u20AC", 3, 8)},
            {"fr_FR", localeFormat(",", "\u202F", "\u20AC", 3, 8)},
        };
        // A new seed on each run tries new files, and the failure message gives it. The locales
        // draw from one generator in turn, so repeating a failure means running from the first
        // locale on.
        const unsigned seed = std::random_device{}();
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> digits(0, 99999999);
        std::uniform_int_distribution<int> decimals(3, 5);
        const auto value = [&](int scale) {
            // 12345678 with 3 places becomes 12345.678. Incomes are scaled by 1000, which leaves
            // them at most two decimals; the expenses keep their three to five.
            const int places = decimals(random);
            long double number = digits(random);
            for (int i = 0; i < places; ++i)
                number /= 10;
            return number * scale;
        };
        for (const auto& locale : locales) {
            // Set before the window opens; the recap and the report then take the same format from
            // activeLocaleFormat.
            norvat::setActiveLocaleFormat(locale.format);
            openWindow();
            for (int file = 0; file < 25; ++file) {
                std::map<std::string, std::string> values;
                for (const norvat::CalculationField& field : norvat::calculationFields()) {
                    if (field.kind == norvat::FieldKind::Amount)
                        values[field.key] = norvat::numberText(
                            static_cast<double>(
                                value(field.part == norvat::FieldPart::Income ? 1000 : 1)),
                            locale.format);
                }
                values["PureGoldPrice"] =
                    norvat::numberText(static_cast<double>(value(1)), locale.format);
                // value(1) is at most 99999.999, so the rate stays below 100.
                values["ZakatRate"] =
                    norvat::numberText(static_cast<double>(value(1)) / 1000, locale.format);
                const QString path = workFile(QString("%1-%2.nvt").arg(locale.name).arg(file));
                writeFile(path, QByteArray::fromStdString(calculationText(values)));
                const Answer window = windowAnswer(path);
                const Answer recap = recapAnswer(path);
                const Answer report = reportAnswer(path);
                const std::string where = std::string(locale.name) + " file " +
                                          std::to_string(file) + ", seed " + std::to_string(seed) +
                                          ": ";
                QVERIFY2(window == recap,
                         (where + describe(window) + " / " + describe(recap)).c_str());
                QVERIFY2(window == report,
                         (where + describe(window) + " / " + describe(report)).c_str());
                // The recap reads the whole folder, so files left here would be read again for
                // each later one.
                QFile::remove(path);
            }
            // The next locale needs a window opened under its own format.
            closeWindow();
        }
    }
};

// Supplies a main with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(OneAnswerTest)
#include "one_answer_test.moc"
