// The report from the window: exported to a text file through the save dialog, and
// printed through the print dialog, here onto a PDF file.
#include "calc/files/file_access.h"
#include "calc/files/program_files.h"
#include "calc/report/report_lines.h"
#include "calc/text/app_error.h"
#include "cli/report_command.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/month_box.h"
#include "controls/spin_edit.h"
#include "forms/print_text_lines.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;
using norvat::TfrmUtama;

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text as lines of columns, rebuilt from where each word stands: the column
// from its left edge in character widths (in points), the line from its top. Blank lines leave no
// trace here; the printer device's tests see to the advances.
QStringList pdfTextLines(const QString& pdf, double& characterWidth) {
    struct Word {
        int page;
        double x, y, right;
        QString text;
    };
    QList<Word> words;
    int page = 0;
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    for (auto match = tag.globalMatch(html); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        QString text = found.captured(4);
        text.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&amp;", "&");
        words.append({page, found.captured(1).toDouble(), found.captured(2).toDouble(),
                      found.captured(3).toDouble(), text});
    }
    // The rule of the nisab section starts in column 6 and is 81 characters long.
    const auto rule = std::find_if(words.begin(), words.end(),
                                   [](const Word& w) { return w.text.startsWith("_Nisab_"); });
    if (rule == words.end())
        return {"<no nisab rule in " + html + ">"};
    const double width = (rule->right - rule->x) / rule->text.size();
    const double left = rule->x - 5 * width;
    characterWidth = width;

    QStringList lines;
    int linePage = -1;
    double lineTop = -1;
    for (const Word& word : words) {
        if (word.page != linePage || std::abs(word.y - lineTop) > width / 2) {
            lines.append(QString());
            linePage = word.page;
            lineTop = word.y;
        }
        const int column = qRound((word.x - left) / width);
        QString& line = lines.last();
        if (line.size() < column)
            line += QString(column - line.size(), ' ');
        line = line.left(column) + word.text;
    }
    return lines;
}

// A field of the PDF's document information, such as "Title" or "Pages".
QString pdfInfo(const QString& pdf, const QString& field) {
    for (const QString& line : run("pdfinfo", {pdf}).split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    return "<no " + field + ">";
}

} // namespace

// Reads a named pipe on a thread of its own until its writers are done with it.
class PipeReader {
public:
    explicit PipeReader(const QString& path)
        : end_(open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK)),
          thread_([this] { readUntilTheWritersClose(); }) {}
    ~PipeReader() { finish(); }

    QByteArray finish() {
        if (thread_.joinable())
            thread_.join();
        if (end_ >= 0)
            close(end_);
        end_ = -1;
        return bytes_;
    }

private:
    void readUntilTheWritersClose() {
        // Before the first writer the pipe is quiet; once the writers are gone it reads 0.
        pollfd wait{end_, POLLIN, 0};
        char buffer[4096];
        while (end_ >= 0 && poll(&wait, 1, 10000) > 0) {
            const ssize_t count = read(end_, buffer, sizeof buffer);
            if (count > 0)
                bytes_.append(buffer, count);
            else if (count == 0 && !bytes_.isEmpty())
                return;
        }
    }

    int end_;
    QByteArray bytes_;
    std::thread thread_;
};

class ReportTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    void fillAndCalculate() {
        retype(window->Month, "Syawal");
        enter(window->year, "2025");
        enter(window->puregoldprice, "1000000");
        enter(window->foods, "1500000,5");
        enter(window->liabilities, "250000");
        enter(window->netsalary, "12345678,91");
        enter(window->zakatrate, "2,5");
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
    }

    void exportTo(const QString& path) {
        answerFileDialog("SaveDlg", path);
        action("FileEkspor")->trigger();
    }

    // Accepts the print dialog with the kept printer writing a PDF to `pdf`.
    void printToPdf(const QString& pdf, const std::function<void()>& command) {
        QPrinter& printer = norvat::keptPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        whenModalShown("printdlg",
                       [](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        command();
    }

private slots:
    void init() {
        useFreshFolders();
        norvat::keptPrinter().setPageOrientation(QPageLayout::Portrait);
        openWindow(QDate(2025, 4, 1));
    }

    void cleanup() { closeWindow(); }

    void exportWritesTheReportThroughTheSaveDialog() {
        fillAndCalculate();
        QString title, suffix;
        QStringList filters;
        whenModalShown("SaveDlg", [&](QWidget* widget) {
            auto* dialog = static_cast<QFileDialog*>(widget);
            title = dialog->windowTitle();
            suffix = dialog->defaultSuffix();
            filters = dialog->nameFilters();
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(workFile("laporan"));
            static_cast<QDialog*>(dialog)->accept();
        });
        action("FileEkspor")->trigger();
        QCOMPARE(title, QString("Ekspor Hasil Kalkulasi Zakat"));
        QCOMPARE(suffix, QString("txt"));
        QCOMPARE(filters, QStringList({"File Text (*.txt)", "Semua File (*)"}));
        QCOMPARE(window->ExportFileName, workFile("laporan.txt"));

        const QByteArray bytes = readAll(workFile("laporan.txt"));
        QVERIFY(bytes.endsWith("\r\n\r\n"));
        QVERIFY(bytes.contains("       Bulan pembayaran zakat........................"
                               "......... Syawal 2025\r\n"));
        QVERIFY(bytes.contains(" Rp12.345.678,91\r\n"));
        QVERIFY(bytes.contains("       JUMLAH PENDAPATAN BERSIH ....................."
                               "......... Rp12.345.679,00\r\n"));
        QVERIFY(bytes.contains(" Rp1.500.000,50\r\n       Pakaian "));
        QVERIFY(bytes.contains(("       Kewajiban zakat ......................................."
                                " " +
                                window->ZakatObligation->text() + "\r\n")
                                   .toUtf8()));
        // Nothing of the calculation's own document state changes.
        QVERIFY(window->CurrentFileName.isEmpty());
        QVERIFY(window->Modified);

        // The same again: byte-identical; a cancelled dialog touches nothing.
        exportTo(workFile("lagi.txt"));
        QCOMPARE(readAll(workFile("lagi.txt")), bytes);
        answerFileDialog("SaveDlg", QString());
        action("FileEkspor")->trigger();
        QCOMPARE(window->ExportFileName, workFile("lagi.txt"));
    }

    // A report never joins edited inputs to the results of the old ones: export and print
    // calculate again first, also while the edited field still has the cursor.
    void aReportAfterEditingIsCalculatedAgain() {
        fillAndCalculate();
        QTest::mouseClick(window->btnKembali, Qt::LeftButton);
        retype(window->netsalary, "20000001");
        QVERIFY(action("FileEkspor")->isVisible());
        exportTo(workFile("baru.txt"));
        const QByteArray bytes = readAll(workFile("baru.txt"));
        QVERIFY(bytes.contains(". Rp20.000.001,00\r\n"));
        QVERIFY(bytes.contains("JUMLAH PENDAPATAN BERSIH .............................. "
                               "Rp20.000.000,00\r\n"));
        // 20,000,000 less 1,500,000.5 and 250,000, held in single precision.
        QVERIFY(bytes.contains("Sisa pendapatan bersih ................................ "
                               "Rp18.250.000,00\r\n"));
        QCOMPARE(window->RemainingNetSalary->text(), QString("Rp18.250.000,00"));
        QCOMPARE(window->nbZakat->currentIndex(), 0);

        // Printing, too: the result labels follow the inputs before the dialog.
        enter(window->liabilities, "1250000");
        printToPdf(workFile("baru.pdf"), [this] { window->tlbCetakClick(); });
        QCOMPARE(dropPendingAnswers(), 0);
        QVERIFY(QFile::exists(workFile("baru.pdf")));
        QCOMPARE(window->RemainingNetSalary->text(), QString("Rp17.250.000,00"));
    }

    // Inputs the calculate command would refuse give no report: its message, no dialog.
    void aReportOfInputsThatCannotBeCalculatedIsRefused() {
        fillAndCalculate();
        QTest::mouseClick(window->btnKembali, Qt::LeftButton);
        enter(window->netsalary, "0");
        answerFileDialog("SaveDlg", workFile("nol.txt"));
        action("FileEkspor")->trigger();
        QCOMPARE(dropPendingAnswers(), 1);
        QVERIFY(!QFile::exists(workFile("nol.txt")));
        QVERIFY(window->NetSalaryError->isVisible());
        QTRY_VERIFY(window->netsalary->isAncestorOf(QApplication::focusWidget()) ||
                    window->netsalary == QApplication::focusWidget());

        enter(window->netsalary, "5000000");
        enter(window->zakatrate, "0");
        whenModalShown("printdlg",
                       [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        window->tlbCetakClick();
        QCOMPARE(dropPendingAnswers(), 1);
        QVERIFY(window->ZakatRateError->isVisible());
    }

    // The export dialog proposes a report beside the calculation, never the calculation
    // itself, and refuses to write a report over any calculation file.
    void theExportNeverReplacesACalculation() {
        fillAndCalculate();
        QString offered;
        const auto noteOffer = [&offered] {
            whenModalShown("SaveDlg", [&offered](QWidget* widget) {
                offered = QDir(static_cast<QFileDialog*>(widget)->directory())
                              .filePath(widget->findChild<QLineEdit*>("fileNameEdit")->text());
            });
        };
        noteOffer();
        answerFileDialog("SaveDlg", QString());
        action("FileEkspor")->trigger();
        QCOMPARE(QFileInfo(offered).fileName(), QString("Kalkulasi Zakat.txt"));

        answerFileDialog("SaveDlg", workFile("gaji-nopember.nvt"));
        action("FileSaveAs")->trigger();
        const QByteArray calculation = readAll(workFile("gaji-nopember.nvt"));
        QVERIFY(calculation.startsWith("[Norvat]"));

        for (const QString& target : {workFile("gaji-nopember.nvt"), workFile("lain.nvt")}) {
            noteOffer();
            answerFileDialog("SaveDlg", target);
            // The dialog's own question before replacing a file that exists: yes.
            if (QFile::exists(target))
                answerMessageBox("", QMessageBox::Yes);
            QString refusal;
            whenModalShown("ExportRefused", [&refusal](QWidget* widget) {
                auto* box = static_cast<QMessageBox*>(widget);
                refusal = box->text();
                // Back in the dialog, the user gives up.
                answerFileDialog("SaveDlg", QString());
                box->button(QMessageBox::Ok)->click();
            });
            action("FileEkspor")->trigger();
            QCOMPARE(offered, workFile("gaji-nopember.txt"));
            QVERIFY2(refusal.contains(QFileInfo(target).fileName()), qPrintable(refusal));
            QVERIFY(window->ExportFileName.isEmpty());
        }
        QCOMPARE(readAll(workFile("gaji-nopember.nvt")), calculation);
        QVERIFY(!QFile::exists(workFile("lain.nvt")));
        // The cancelled export leaves the save dialog its last name.
        noteOffer();
        answerFileDialog("SaveDlg", QString());
        action("FileSaveAs")->trigger();
        QCOMPARE(offered, workFile("gaji-nopember.nvt"));

        exportTo(workFile("gaji-nopember.txt"));
        QVERIFY(readAll(workFile("gaji-nopember.txt")).endsWith("\r\n\r\n"));
        QCOMPARE(readAll(workFile("gaji-nopember.nvt")), calculation);
    }

    void theExportMatchesNorvatReportByteForByte() {
        fillAndCalculate();
        answerFileDialog("SaveDlg", workFile("syawal.nvt"));
        action("FileSaveAs")->trigger();
        QVERIFY(QFile::exists(workFile("syawal.nvt")));
        exportTo(workFile("syawal.txt"));

        std::ostringstream out, err;
        const int status = norvat::runReportCommand({workFile("syawal.nvt").toStdString()}, out,
                                                    err, norvat::activeLocaleFormat());
        QCOMPARE(status, 0);
        QCOMPARE(QString::fromStdString(err.str()), QString());
        QCOMPARE(QByteArray::fromStdString(out.str()), readAll(workFile("syawal.txt")));
    }

    void aFailedExportShowsTheErrorAndLeavesNothingBehind() {
        fillAndCalculate();
        window->ExportFileName = workFile("no-such-folder/laporan.txt");
        QVERIFY_THROWS_EXCEPTION(norvat::AppError, window->ExportReport());
        QVERIFY(!QFile::exists(workFile("no-such-folder")));

        // Through the command, to a name that leads into a missing folder: the standard
        // error box, and no file, not even a temporary one.
        QFile::link(workFile("no-such-folder/laporan.txt"), workFile("link.txt"));
        QString message;
        catchErrorBox(&message);
        exportTo(workFile("link.txt"));
        QTRY_COMPARE(message, "Unable to write to " + workFile("link.txt"));
        QCOMPARE(window->ExportFileName, workFile("link.txt"));
        QCOMPARE(
            QDir(work->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList({"link.txt"}));
    }

    void printCommandsOpenThePrintDialogAndCancelPrintsNothing() {
        QVERIFY(!action("FileCetak")->isVisible());
        QVERIFY(!action("tlbCetak")->isVisible());
        fillAndCalculate();
        QVERIFY(action("FileCetak")->isVisible());
        QVERIFY(action("tlbCetak")->isVisible());

        const QString pdf = workFile("cancelled.pdf");
        norvat::keptPrinter().setOutputFormat(QPrinter::PdfFormat);
        norvat::keptPrinter().setOutputFileName(pdf);
        bool modal = false;
        whenModalShown("printdlg", [&modal](QWidget* dialog) {
            modal = dialog->isModal() && qobject_cast<QPrintDialog*>(dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        QTest::keyClick(window->btnUlangi, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(modal);

        whenModalShown("printdlg",
                       [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        action("tlbCetak")->trigger();
        QCOMPARE(dropPendingAnswers(), 0);
        QVERIFY(!QFile::exists(pdf));
    }

    // The report prints whole: no page range, current page, selection or page set can be
    // chosen, even once the dialog has switched printers; what is printed is every page.
    void thePrintDialogOffersOnlyAllPages() {
        fillAndCalculate();
        const QString pdf = workFile("semua.pdf");
        norvat::keptPrinter().setPageOrientation(QPageLayout::Landscape);
        norvat::keptPrinter().setOutputFormat(QPrinter::PdfFormat);
        norvat::keptPrinter().setOutputFileName(pdf);
        QStringList choosable;
        bool allPages = false;
        {
            whenModalShown("printdlg", [&](QWidget* dialog) {
                const auto inspect = [&] {
                    for (const char* name :
                         {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                          "printCurrentPage", "printSelection", "pageSetCombo"})
                        if (auto* choice = dialog->findChild<QWidget*>(name);
                            choice && choice->isEnabled() && !choice->isHidden())
                            choosable << name;
                    auto* all = dialog->findChild<QRadioButton*>("printAll");
                    allPages = all && all->isChecked();
                };
                inspect();
                // Another printer makes Qt set the choices up again.
                if (auto* printers = dialog->findChild<QComboBox*>("printers");
                    printers && printers->count() > 1) {
                    printers->setCurrentIndex((printers->currentIndex() + 1) % printers->count());
                    QTest::qWait(50);
                    printers->setCurrentIndex((printers->currentIndex() + 1) % printers->count());
                    QTest::qWait(50);
                    inspect();
                }
                static_cast<QDialog*>(dialog)->accept();
            });
            action("tlbCetak")->trigger();
        }
        QCOMPARE(dropPendingAnswers(), 0);
        QCOMPARE(choosable, QStringList());
        QVERIFY(allPages);
        QCOMPARE(norvat::keptPrinter().printRange(), QPrinter::AllPages);
        QCOMPARE(pdfInfo(pdf, "Pages"), QString("2"));
    }

    void printedReportMatchesThePrinterVariantLineByLine_data() {
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::addColumn<int>("pages");
        QTest::newRow("portrait") << QPageLayout::Portrait << 1;
        // Too short for the report: it goes on at the top of a second page.
        QTest::newRow("landscape") << QPageLayout::Landscape << 2;
    }

    void printedReportMatchesThePrinterVariantLineByLine() {
        QFETCH(QPageLayout::Orientation, orientation);
        QFETCH(int, pages);
        fillAndCalculate();
        const QString pdf = workFile("laporan.pdf");
        norvat::keptPrinter().setPageOrientation(orientation);
        printToPdf(pdf, [this] { action("tlbCetak")->trigger(); });
        QCOMPARE(dropPendingAnswers(), 0);
        QVERIFY(QFile::exists(pdf));
        QCOMPARE(pdfInfo(pdf, "Title"), QString("Norvat 2.0 -"));
        QCOMPARE(norvat::keptPrinter().docName(), QString("Norvat 2.0 - "));
        QCOMPARE(pdfInfo(pdf, "Pages"), QString::number(pages));

        const auto expected = norvat::reportLines(
            window->reportValues(), norvat::activeLocaleFormat(), norvat::ReportVariant::Printer);
        QStringList textLines;
        for (const std::string& line : expected)
            if (!line.empty())
                textLines.append(QString::fromStdString(line));
        double characterWidth = 0;
        QCOMPARE(pdfTextLines(pdf, characterWidth), textLines);
        // 10 points of a face with Courier New's metrics: every character 6 points wide.
        QVERIFY2(std::abs(characterWidth - 6.0) < 0.05,
                 qPrintable(QString::number(characterWidth)));
        // Lines 41 and 46 are one underscore longer than in the exported file.
        QVERIFY(textLines.contains("     _Hutang" + QString(75, '_')));
    }

    // A PDF that could not be written whole (the disk filled up) is an error, not a
    // quietly empty or cut file, and an earlier PDF of that name stays as it was.
    void aPdfThatCannotBeWrittenWholeIsAnError() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = workFile("cut.pdf");
        printer.setOutputFileName(pdf);
        const std::vector<std::string> longReport(200, std::string(60, 'x'));
        norvat::printLines(printer, "Norvat 2.0 - ", longReport);
        const QByteArray earlier = readAll(pdf);
        QVERIFY(earlier.size() > 2048);
        // The file system takes no more than 2 KB of it, as a nearly full disk would.
        norvat::failWritesBeyondTheFileSizeLimit();
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        small.rlim_cur = 2048;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        try {
            norvat::printLines(printer, "Norvat 2.0 - ", longReport);
        } catch (const norvat::AppError& error) {
            message = error.what();
        }
        setrlimit(RLIMIT_FSIZE, &old);
        QCOMPARE(message, "Unable to write to " + pdf);
        QCOMPARE(readAll(pdf), earlier);
        QCOMPARE(QDir(QFileInfo(pdf).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"cut.pdf"});
    }

    void aPrinterThatCannotBeOpenedIsAnErrorBeforeAnyPage() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = workFile("no-such-folder/laporan.pdf");
        printer.setOutputFileName(pdf);
        try {
            norvat::printLines(printer, "Norvat 2.0 - ", {"", "text"});
            QFAIL("no error");
        } catch (const norvat::AppError& error) {
            QCOMPARE(QString(error.what()), "Unable to write to " + pdf);
        }
    }

    // A named pipe is printed into while someone reads it; one that nobody reads is an
    // error at once, where the window would otherwise wait at it for ever.
    void aPipeIsPrintedIntoOnlyWhileSomeoneReadsIt() {
        const QString pipe = workFile("report.pipe");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pipe);
        QString message;
        try {
            norvat::printLines(printer, "Norvat 2.0 - ", {"", "text"});
        } catch (const norvat::AppError& error) {
            message = error.what();
        }
        QCOMPARE(message, "Unable to write to " + pipe);

        PipeReader reader(pipe);
        norvat::printLines(printer, "Norvat 2.0 - ", {"", "text"});
        const QByteArray pdf = reader.finish();
        QVERIFY(pdf.startsWith("%PDF"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    }

    void theJobIsNamedAfterTheOpenFile() {
        fillAndCalculate();
        answerFileDialog("SaveDlg", workFile("bulan syawal.nvt"));
        action("FileSaveAs")->trigger();
        const QString pdf = workFile("named.pdf");
        printToPdf(pdf, [this] { action("FileCetak")->trigger(); });
        QCOMPARE(dropPendingAnswers(), 0);
        QCOMPARE(pdfInfo(pdf, "Title"), QString("Norvat 2.0 - bulan syawal.nvt"));
        QCOMPARE(norvat::keptPrinter().docName(), QString("Norvat 2.0 - bulan syawal.nvt"));
    }
};

QTEST_MAIN(ReportTest)
#include "report_test.moc"
