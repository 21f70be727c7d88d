// The yearly recap window: choosing the folder and year, opening a row's file in the main
// window, and the CSV export.

#include "calc/files/path_text.h"
#include "calc/files/program_files.h"
#include "calc/report/recap_csv.h"
#include "calc/report/recap_lines.h"
#include "calc/report/year_statement.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/float_edit.h"
#include "controls/spin_edit.h"
#include "controls/year_glance_chart.h"
#include "forms/help_viewer.h"
#include "forms/print_text_lines.h"
#include "forms/urecap.h"
#include "forms/uutama.h"
#include "interface_language_support.h"
#include "main_window_fixture.h"
#include "tests/recap_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

using namespace testing_support;
using norvat::TfrmRecap;
using norvat::TfrmUtama;

namespace {

QStringList column(QTableWidget* table, int index) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, index)->text();
    return texts;
}

// The room the style leaves a cell's text when it paints it.
int textRoom(QTableWidget* table, QTableWidgetItem* item) {
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualItemRect(item);
    option.font = table->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.text = item->text();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::Alignment(item->textAlignment());
    const QRect text = table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
    const int margin =
        table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, table) + 1;
    return text.width() - 2 * margin;
}

void doubleClickRow(QTableWidget* table, int row) {
    const QRect cell = table->visualItemRect(table->item(row, 0));
    // As a mouse does it: the first click, then the second one that makes it double.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

// A folder of a year's payments: payroll, direct to an official body, to a mosque (not
// official), infaq, one paid in January for last December, one dated in the next year,
// and March saved twice with the same payment in both files.
void writePaymentsFixture(const QString& folder) {
    QVERIFY(QDir().mkpath(folder));
    const auto calculation = [&folder](const char* name, const char* month, int year,
                                       const QByteArray& payments) {
        writeFile(QDir(folder).filePath(name),
                  "[Norvat]\r\nMonth=" + QByteArray(month) +
                      "\r\nYear=" + QByteArray::number(year) +
                      "\r\nPureGoldPrice=1000000\r\nMinimumGoldWeight=85\r\n"
                      "NetSalary=12000000\r\n\r\n[Payments]\r\n" +
                      payments);
    };
    const auto payment = [](int n, const char* date, const char* amount, const char* body,
                            bool official, const char* route, const char* receipt,
                            const char* kind) {
        const QByteArray key = QByteArray::number(n) + ".";
        return key + "Date=" + date + "\r\n" + key + "Amount=" + amount + "\r\n" + key +
               "Body=" + body + "\r\n" + key + "Official=" + (official ? "1" : "0") + "\r\n" + key +
               "Route=" + route + "\r\n" + key + "Receipt=" + receipt + "\r\n" + key +
               "ReceiptDate=\r\n" + key + "Kind=" + kind + "\r\n" + key + "Note=\r\n";
    };
    calculation("desember-2024.nvt", "Desember", 2024,
                payment(1, "2025-01-10", "200000", "BAZNAS", true, "Direct", "BZN-0110", "Zakat"));
    calculation(
        "januari.nvt", "Januari", 2025,
        payment(1, "2025-01-25", "250000", "BAZNAS", true, "Payroll", "", "Zakat") +
            payment(2, "2025-01-31", "100000", "Masjid Al-Ikhlas", false, "Direct", "", "Zakat"));
    calculation(
        "februari.nvt", "Februari", 2025,
        payment(1, "2025-02-20", "300000", "BAZNAS", true, "Direct", "BZN-0220", "Zakat") +
            payment(2, "2025-02-21", "50000", "LAZ Amanah", true, "Direct", "LA-77", "Other"));
    for (const char* name : {"maret.nvt", "maret salinan.nvt"})
        calculation(
            name, "Maret", 2025,
            payment(1, "2025-03-15", "275000", "BAZNAS", true, "Direct", "BZN-0315", "Zakat"));
    // The copy was saved last: its payment is the one that counts.
    QFile older(QDir(folder).filePath("maret.nvt"));
    QVERIFY(older.open(QIODevice::ReadWrite));
    QVERIFY(older.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime));
    calculation("desember.nvt", "Desember", 2025,
                payment(1, "2026-01-05", "250000", "BAZNAS", true, "Direct", "BZN-2601", "Zakat"));
}

QStringList rowOf(QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

int pdfPages(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page") - pdf.count("/Type /Pages"));
}

} // namespace

class RecapWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<QTemporaryDir> work;

    QString fixtureFolder() const { return work->filePath("zakat"); }

    void writeFixture(const std::string& decimalSeparator) {
        QVERIFY(QDir().mkpath(fixtureFolder()));
        writeRecapFixture(fixtureFolder().toStdString(), decimalSeparator);
    }

private slots:
    void init() {
        programDir = std::make_unique<QTemporaryDir>();
        work = std::make_unique<QTemporaryDir>();
        norvat::setProgramDirectory(programDir->path());
        norvat::setActiveLocaleFormat(indonesianFormat());
    }

    void cleanup() { QCOMPARE(dropPendingAnswers(), 0); }

    void choosingTheFolderAndYearShowsTheRowsAndTotal() {
        writeFixture(",");
        TfrmRecap recap(nullptr, work->filePath("nowhere"), 2024,
                        [](const std::string&) { return false; });
        recap.show();
        QVERIFY(recap.lblTotal->text().startsWith("Folder tidak dapat dibaca: "));
        QVERIFY(!recap.btnEksporCsv->isEnabled());
        QVERIFY(!recap.btnCetak->isEnabled());

        answerFileDialog("FolderDlg", fixtureFolder());
        recap.btnFolder->click();
        QCOMPARE(recap.edtFolder->text(), fixtureFolder());
        QCOMPARE(column(recap.RecapTable, 1), QStringList{"mei-2024.nvt"});
        QVERIFY(recap.btnEksporCsv->isEnabled());

        retype(recap.edtYear, "2025");
        QTest::keyClick(recap.edtYear, Qt::Key_Return);
        QVERIFY(recap.isVisible());
        QCOMPARE(column(recap.RecapTable, 0),
                 (QStringList{"Januari", "Februari", "maret", "Maret", "April", "Mei", "Juni",
                              "JULI", "Augustus", "September", "Oktober", "Nopember", "Desember"}));
        QCOMPARE(recap.RecapTable->item(1, 7)->text(), QString("Tidak"));
        QCOMPARE(recap.RecapTable->item(4, 3)->text(), QString("(Rp1.500.000,00)"));
        QCOMPARE(recap.RecapTable->item(4, 8)->text(), QString("Rp225.000,00"));
        // March counts once, from the copy saved last; the older file stands back in italics.
        QCOMPARE(recap.lblTotal->text(), QString("Jumlah zakat tahun 2025: Rp3.125.000,00"));
        const int note = recap.RecapTable->columnCount() - 1;
        QVERIFY(!recap.RecapTable->isColumnHidden(note));
        QCOMPARE(
            column(recap.RecapTable, note).mid(1, 4),
            (QStringList{"", "Dihitung: file terbaru bulan ini",
                         "Duplikat, tidak dihitung; yang dihitung: maret, \"bonus\".nvt", ""}));
        QVERIFY(!recap.RecapTable->item(2, 0)->font().italic());
        QVERIFY(recap.RecapTable->item(3, 0)->font().italic());
        QVERIFY(recap.RecapTable->item(3, 8)->font().italic());
        QCOMPARE(recap.lblMonths->text(), QString("Bulan dengan file: 12 dari 12\n"
                                                  "Bulan tanpa file: -\n"
                                                  "Bulan dengan lebih dari satu file: Maret"));
        QCOMPARE(recap.lstUnusable->count(), 4);
        QCOMPARE(recap.lstUnusable->item(1)->text(),
                 QString("overflow.nvt: Floating point overflow"));
        QCOMPARE(recap.lstUnusable->item(2)->text(), QString("ramadhan.nvt: Bulan tidak dikenali"));

        // A year without a doubled month has no use for the note.
        retype(recap.edtYear, "2024");
        QTest::keyClick(recap.edtYear, Qt::Key_Return);
        QCOMPARE(recap.RecapTable->rowCount(), 1);
        QVERIFY(recap.RecapTable->isColumnHidden(note));
    }

    // Enter presses the focused button, as in the other windows, though none is the
    // default: a reader's user pressed Enter on "Tutup" and nothing happened.
    void enterPressesTheFocusedButton() {
        writeFixture(",");
        TfrmRecap recap(nullptr, work->filePath("nowhere"), 2024,
                        [](const std::string&) { return false; });
        recap.show();
        QVERIFY(QTest::qWaitForWindowActive(&recap));
        answerFileDialog("FolderDlg", fixtureFolder());
        recap.btnFolder->setFocus(Qt::TabFocusReason);
        QTest::keyClick(recap.btnFolder, Qt::Key_Return);
        QTRY_COMPARE(recap.edtFolder->text(), fixtureFolder());
        recap.btnTutup->setFocus(Qt::TabFocusReason);
        QTest::keyClick(recap.btnTutup, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(!recap.isVisible());
    }

    void doubleClickOpensTheFileAfterTheSavePrompt_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("No: open without saving") << int(QMessageBox::No) << true;
        QTest::newRow("Cancel: keep the calculation") << int(QMessageBox::Cancel) << false;
    }

    void doubleClickOpensTheFileAfterTheSavePrompt() {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        writeFixture(",");
        TfrmUtama window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QString january = QDir(fixtureFolder()).filePath("januari.nvt");
        window.MRUClick(january);
        retype(window.netsalary, "1");
        QVERIFY(window.Modified);

        const QMenu* tools = window.toolsMenu;
        QVERIFY(tools->actions().contains(window.ToolsRecap));
        QCOMPARE(window.ToolsRecap->text(), QString("&Rekap Tahunan..."));

        bool recapShown = false;
        whenModalShown("frmRecap", [&](QWidget* widget) {
            auto* recap = static_cast<TfrmRecap*>(widget);
            recapShown = true;
            // It starts at the open file's folder and the input page's year.
            QCOMPARE(recap->edtFolder->text(), fixtureFolder());
            QCOMPARE(recap->edtYear->value(), 2025);
            QCOMPARE(recap->JudulRekap->palette().color(QPalette::Window),
                     window.sectionHeaders.front()->palette().color(QPalette::Window));
            answerMessageBox("SavePrompt", QMessageBox::StandardButton(answer));
            doubleClickRow(recap->RecapTable, 3); // maret.nvt
            if (recap->isVisible())
                recap->reject();
        });
        window.ToolsRecap->trigger();
        QVERIFY(recapShown);

        const QString march = QDir(fixtureFolder()).filePath("maret.nvt");
        QCOMPARE(window.CurrentFileName, opened ? march : january);
        QCOMPARE(window.Modified, !opened);
        QCOMPARE(window.netsalary->value(), opened ? 12000000.0L : 1.0L);
    }

    // Hand-edited files whose values the input fields do not hold as they stand: the recap
    // must show what the result page shows after opening the file and calculating.
    void rowsAgreeWithTheResultPage_data() {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("named"); // the window names a value it cannot take
        QTest::newRow("three decimals") << QByteArray("NetSalary=1000,005\r\nOtherIncomes=0,125\r\n"
                                                      "Foods=100,555\r\nPureGoldPrice=0,5\r\n")
                                        << false;
        QTest::newRow("weight in exponent form")
            << QByteArray("NetSalary=5000000\r\nMinimumGoldWeight=0,00001\r\n") << false;
        QTest::newRow("weight beyond a double")
            << QByteArray("NetSalary=5000000\r\nMinimumGoldWeight=1E400\r\n") << true;
        QTest::newRow("twenty digits") << QByteArray("NetSalary=12345678901234567890\r\n") << false;
        QTest::newRow("in debt") << QByteArray("NetSalary=1000000\r\nLiabilities=9000000,50\r\n")
                                 << false;
        QTest::newRow("long rate")
            << QByteArray("NetSalary=7000000\r\nZakatRate=2,123456789\r\n") << false;
    }

    void rowsAgreeWithTheResultPage() {
        QFETCH(QByteArray, keys);
        QFETCH(bool, named);
        QVERIFY(QDir().mkpath(fixtureFolder()));
        const QString path = QDir(fixtureFolder()).filePath("odd.nvt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Norvat]\r\nMonth=Mei\r\nYear=2025\r\nPureGoldPrice=1000000\r\n" + keys);
        file.close();

        TfrmRecap recap(nullptr, fixtureFolder(), 2025, [](const std::string&) { return false; });
        QCOMPARE(recap.recap().rows.size(), std::size_t(1));
        const norvat::ResultTexts& row = recap.recap().rows.front().texts;

        TfrmUtama window;
        window.show();
        if (named)
            answerMessageBox("UnreadValuesMessage", QMessageBox::Ok);
        window.MRUClick(path);
        QCOMPARE(dropPendingAnswers(), 0);
        window.CalculateZakat();
        QCOMPARE(window.ZakatObligation->text(), QString::fromStdString(row.obligation));
        QCOMPARE(window.MonthYear->text(), QString::fromStdString(row.monthYear));
        QCOMPARE(window.NisabMonthResult->text(), QString::fromStdString(row.nisabMonth));
        QCOMPARE(window.ZakatRateResult->text(), QString::fromStdString(row.zakatRate));
        QCOMPARE(window.NetSalaryResult->text(), QString::fromStdString(row.netIncome));
        QCOMPARE(window.LessTotalExpenses->text(), QString::fromStdString(row.expenses));
        QCOMPARE(window.LessTotalLiabilities->text(), QString::fromStdString(row.liabilities));
        QCOMPARE(window.RemainingNetSalary->text(), QString::fromStdString(row.remainingIncome));
        QCOMPARE(window.ZakatPortionResult->text(), QString::fromStdString(row.zakatAmount));
    }

    // A month typed in Latin-1 by another tool ("Août") names no month: the window lists the
    // file with those it cannot use.
    void aMonthInLatin1IsNoMonthTheRecapKnows() {
        QVERIFY(QDir().mkpath(fixtureFolder()));
        QFile file(fixtureFolder() + "/aout.nvt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Norvat]\r\nMonth=Ao\xfbt\r\nYear=2024\r\nNetSalary=1000\r\n");
        file.close();
        TfrmRecap recap(nullptr, fixtureFolder(), 2024, [](const std::string&) { return false; });
        QCOMPARE(recap.RecapTable->rowCount(), 0);
        QCOMPARE(recap.lstUnusable->count(), 1);
        QCOMPARE(recap.lstUnusable->item(0)->text(), QString("aout.nvt: Bulan tidak dikenali"));
        QVERIFY(!recap.lstUnusable->isHidden());
    }

    void enterOnARowOpensItsFile() {
        writeFixture(",");
        std::string opened;
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear, [&opened](const std::string& path) {
            opened = path;
            return true;
        });
        recap.show();
        recap.RecapTable->setFocus();
        recap.RecapTable->setCurrentCell(12, 0);
        QTest::keyClick(recap.RecapTable, Qt::Key_Return);
        QCOMPARE(opened, QDir(fixtureFolder()).filePath("desember.nvt").toStdString());
        QCOMPARE(recap.result(), int(QDialog::Accepted));
    }

    // A file name that is not UTF-8 (copied from an older system) opens that very file:
    // the path goes from the folder's listing to the main window's Open byte for byte, and
    // saving writes back to it.
    void aRowWhoseNameIsNotUtf8OpensThatFile() {
        QVERIFY(QDir().mkpath(fixtureFolder()));
        const std::string folder = fixtureFolder().toStdString();
        const std::string latin = folder + "/gaji-\xe9t\xe9.nvt";
        // What a lossy decoding of the name opens instead: replacement characters for its
        // bytes. The recap shows both names alike; the row of the first opens the first.
        const std::string replaced = folder + "/gaji-\uFFFDt\uFFFD.nvt";
        for (const auto& [path, salary] : {std::pair{latin, "12000000"}, {replaced, "1"}})
            std::ofstream(path, std::ios::binary)
                << "[Norvat]\r\nMonth=Juli\r\nYear=2025\r\nNetSalary=" << salary << "\r\n";
        const QString june = QDir(fixtureFolder()).filePath("juni.nvt");
        writeFile(june, "[Norvat]\r\nMonth=Juni\r\nYear=2025\r\nNetSalary=5\r\n");
        TfrmUtama window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.MRUClick(june);
        whenModalShown("frmRecap", [](QWidget* widget) {
            auto* recap = static_cast<TfrmRecap*>(widget);
            QCOMPARE(recap->RecapTable->item(1, 1)->text(), QString("gaji-\uFFFDt\uFFFD.nvt"));
            doubleClickRow(recap->RecapTable, 1);
            if (recap->isVisible())
                recap->reject();
        });
        window.ToolsRecap->trigger();
        QCOMPARE(window.netsalary->value(), 12000000.0L);
        QCOMPARE(norvat::pathBytes(window.CurrentFileName), latin);

        // Saving writes back to that file, and the recent list keeps its name's bytes.
        retype(window.netsalary, "13000000");
        window.SaveCalculation();
        const auto content = [](const std::string& path) {
            std::ifstream file(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), {});
        };
        QVERIFY(content(latin).find("NetSalary=13000000") != std::string::npos);
        QVERIFY(content(replaced).find("NetSalary=1\r\n") != std::string::npos);
        QCOMPARE(window.recentFiles().entries().front(), latin);
    }

    void printingAsksThePrintDialogFirst() {
        writeFixture(",");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        bool asked = false;
        whenModalShown("printdlg", [&asked](QWidget* dialog) {
            asked = true;
            static_cast<QDialog*>(dialog)->reject();
        });
        recap.btnCetak->click();
        QVERIFY(asked);
        QVERIFY(recap.isVisible());
    }

    // Tab goes on to the buttons, as everywhere else; the arrows move within the table.
    void tabLeavesTheTableAndArrowsMoveWithinIt() {
        writeFixture(",");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        QApplication::setActiveWindow(&recap);
        QVERIFY(QTest::qWaitForWindowActive(&recap));
        recap.RecapTable->setFocus(Qt::TabFocusReason);
        recap.RecapTable->setCurrentCell(0, 0);
        QTest::keyClick(recap.RecapTable, Qt::Key_Right);
        QTest::keyClick(recap.RecapTable, Qt::Key_Down);
        QCOMPARE(recap.RecapTable->currentRow(), 1);
        QCOMPARE(recap.RecapTable->currentColumn(), 1);

        QTest::keyClick(recap.RecapTable, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), recap.lstUnusable);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), recap.btnEksporCsv);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), recap.RecapTable);
        QCOMPARE(recap.RecapTable->currentRow(), 1);
    }

    // The table that gets the focus with no current row takes the first, so a reader
    // hears a row and the first Down goes to the second; the same for a list of Qt's own
    // dialogs. Before the rows, the window it was opened from tells that it reads.
    void theFocusedTableHasTheFirstRowCurrent() {
        writeFixture(",");
        QWidget opener;
        opener.show();
        TfrmRecap recap(&opener, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        auto* notice = opener.findChild<QLabel*>("announcement");
        QVERIFY(notice);
        QVERIFY2(notice->accessibleName().startsWith("Membaca folder "),
                 qPrintable(notice->accessibleName()));
        recap.show();
        QApplication::setActiveWindow(&recap);
        QVERIFY(QTest::qWaitForWindowActive(&recap));
        QVERIFY(recap.RecapTable->rowCount() > 1);
        QCOMPARE(recap.RecapTable->currentRow(), -1);
        recap.RecapTable->setFocus(Qt::TabFocusReason);
        QCOMPARE(recap.RecapTable->currentRow(), 0);
        QTest::keyClick(recap.RecapTable, Qt::Key_Down);
        QCOMPARE(recap.RecapTable->currentRow(), 1);
        // A current row once lost (the rows read again) is the first again; the toolkit
        // itself gives one only the first time. That the row is told to a reader is checked
        // over the bus (tools/atspi_check.py).
        recap.edtYear->setFocus(Qt::TabFocusReason);
        recap.RecapTable->setCurrentIndex(QModelIndex());
        recap.RecapTable->setFocus(Qt::TabFocusReason);
        QCOMPARE(recap.RecapTable->currentRow(), 0);

        QFileDialog dialog(&recap, "Pilih", fixtureFolder());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QAbstractItemView* files = nullptr;
        for (const char* view : {"listView", "treeView"})
            if (auto* shown = dialog.findChild<QAbstractItemView*>(view);
                shown && shown->isVisible())
                files = shown;
        QVERIFY(files);
        QTRY_VERIFY(files->model()->rowCount(files->rootIndex()) > 0);
        files->selectionModel()->clearCurrentIndex();
        files->setFocus(Qt::TabFocusReason);
        QVERIFY(files->currentIndex().isValid());
        QCOMPARE(files->currentIndex().row(), 0);
        dialog.reject();
    }

    // Every cell has the room its text needs where it is painted, whatever the desktop
    // font: "Tidak diketahui" and the amounts are never cut to "…".
    void columnsFitTheirContents_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pointSize");
        for (const QString& language : interfaceLanguages) {
            QTest::addRow("%s desktop font", qPrintable(language)) << language << 0;
            QTest::addRow("%s 14 pt", qPrintable(language)) << language << 14;
        }
    }

    void columnsFitTheirContents() {
        QFETCH(QString, language);
        QFETCH(int, pointSize);
        const InterfaceLanguage speaking(language);
        const QFont desktop = QApplication::font();
        // Put back even when a check fails half-way.
        const auto restore = qScopeGuard([desktop] { QApplication::setFont(desktop); });
        if (pointSize > 0) {
            QFont large = desktop;
            large.setPointSize(pointSize);
            QApplication::setFont(large);
        }
        writeFixture(",");
        // No gold price: "Tidak diketahui" twice.
        writeFile(QDir(fixtureFolder()).filePath("tanpa-emas.nvt"),
                  "[Norvat]\r\nMonth=Mei\r\nYear=2025\r\nPureGoldPrice=0\r\n"
                  "NetSalary=1000\r\n");
        {
            TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                            [](const std::string&) { return false; });
            recap.show();
            QTableWidget* table = recap.RecapTable;
            bool unknownSeen = false;
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column) {
                    QTableWidgetItem* item = table->item(row, column);
                    unknownSeen |= item->text() == "Tidak diketahui";
                    // Only a text longer than a text column may grow is cut (its hint
                    // shows it whole): here, the list of keys not read.
                    if (item->text().size() > 40)
                        continue;
                    const int needed =
                        qCeil(QFontMetricsF(table->font()).horizontalAdvance(item->text()));
                    QVERIFY2(textRoom(table, item) >= needed,
                             qPrintable(QString("%1 in column %2").arg(item->text()).arg(column)));
                }
            // The result words follow the language; the Indonesian one is the longest.
            if (language == "id")
                QVERIFY(unknownSeen);
            // The column titles are whole too.
            const QHeaderView* header = table->horizontalHeader();
            for (int column = 0; column < table->columnCount(); ++column)
                QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                         qPrintable(table->horizontalHeaderItem(column)->text()));
        }
    }

    // A month text as long as its file names no month: the file is one short line among
    // those that cannot be used, and the table stays as it was.
    void aHugeMonthTextIsOneShortLine() {
        QVERIFY(QDir().mkpath(fixtureFolder()));
        writeFile(QDir(fixtureFolder()).filePath("besar.nvt"),
                  "[Norvat]\r\nYear=2025\r\nNetSalary=1000\r\nMonth=" +
                      QByteArray(10'000'000, 'M') + "\r\n");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        QCOMPARE(recap.RecapTable->rowCount(), 0);
        QCOMPARE(recap.lstUnusable->count(), 1);
        QCOMPARE(recap.lstUnusable->item(0)->text(), QString("besar.nvt: Bulan tidak dikenali"));
    }

    // Control characters in a name would break its one-line cell or list entry.
    void controlCharactersInNamesShowAsQuestionMarks() {
        QVERIFY(QDir().mkpath(fixtureFolder()));
        writeFile(QDir(fixtureFolder()).filePath("dua\nbaris.nvt"),
                  "[Norvat]\r\nMonth=Mei\r\nYear=2025\r\nNetSalary=1000\r\n");
        writeFile(QDir(fixtureFolder()).filePath("tanpa\ttahun.nvt"), "[Norvat]\r\n");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        QCOMPARE(recap.RecapTable->rowCount(), 1);
        QCOMPARE(recap.RecapTable->item(0, 1)->text(), QString("dua?baris.nvt"));
        QCOMPARE(recap.lstUnusable->item(0)->text(),
                 QString("tanpa?tahun.nvt: Tidak ada tahun yang terbaca"));
    }

    // A row opened from the recap shows in the window what the row showed: the keys the
    // file lacks come from New (the settings' gold values, nothing carried over from the
    // file open before), and the row names those keys.
    void aRowOpensAsNewThenTheFile() {
        writeFile(QDir(programDir->path()).filePath("Norvat.ini"),
                  "[Norvat]\r\nGoldPrice=1200000\r\nGoldWeight=90\r\n");
        QVERIFY(QDir().mkpath(fixtureFolder()));
        const QString january = QDir(fixtureFolder()).filePath("januari.nvt");
        writeFile(january, "[Norvat]\r\nMonth=Januari\r\nYear=2025\r\nPureGoldPrice=1000000\r\n"
                           "MinimumGoldWeight=85\r\nFoods=2500000\r\nNetSalary=12000000\r\n");
        writeFile(QDir(fixtureFolder()).filePath("juli.nvt"),
                  "[Norvat]\r\nMonth=Juli\r\nYear=2025\r\nNetSalary=12000000\r\n");
        TfrmUtama window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.MRUClick(january);
        QVERIFY(!window.Modified);

        QStringList row;
        whenModalShown("frmRecap", [&row](QWidget* widget) {
            auto* recap = static_cast<TfrmRecap*>(widget);
            QTableWidget* table = recap->RecapTable;
            QCOMPARE(table->item(1, 1)->text(), QString("juli.nvt"));
            for (int column = 0; column < table->columnCount(); ++column)
                row << table->item(1, column)->text();
            doubleClickRow(table, 1);
            if (recap->isVisible())
                recap->reject();
        });
        window.ToolsRecap->trigger();
        QCOMPARE(window.CurrentFileName, QDir(fixtureFolder()).filePath("juli.nvt"));
        QCOMPARE(window.foods->value(), 0.0L);
        QCOMPARE(window.goldweight->value(), 90.0L);
        QCOMPARE(row.at(3), "(" + window.TotalExpenses->text() + ")");
        QCOMPARE(row.at(6), window.nisabmonth->text());
        QCOMPARE(row.at(6), QString("Rp9.000.000,00"));
        QVERIFY(row.at(9).startsWith("PureGoldPrice, MinimumGoldWeight, Foods, "));
        window.CalculateZakat();
        QCOMPARE(row.at(8), window.ZakatPortionResult->text());
    }

    void namesForScreenReadersAndF1() {
        writeFixture(",");
        TfrmUtama window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.MRUClick(QDir(fixtureFolder()).filePath("januari.nvt"));
        QList<int> requests;
        norvat::setHelpRequestHandler([&requests](int context) { requests << context; });
        whenModalShown("frmRecap", [](QWidget* widget) {
            auto* recap = static_cast<TfrmRecap*>(widget);
            QCOMPARE(recap->btnFolder->accessibleName(), QString("Pilih folder"));
            QTableWidget* table = recap->RecapTable;
            QCOMPARE(table->accessibleName(), QString("Rekap tahunan"));
            QVERIFY(!table->accessibleDescription().isEmpty());
            QAccessibleInterface* tableFace = QAccessible::queryAccessibleInterface(table);
            QVERIFY(tableFace && tableFace->tableInterface());
            QCOMPARE(tableFace->text(QAccessible::Name), QString("Rekap tahunan"));
            QAccessibleInterface* cell = tableFace->tableInterface()->cellAt(4, 7);
            QVERIFY(cell && cell->tableCellInterface());
            QCOMPARE(cell->text(QAccessible::Name), QString("Ya"));
            QCOMPARE(cell->text(QAccessible::Description), QString("Kewajiban zakat"));
            const auto headers = cell->tableCellInterface()->columnHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.front()->text(QAccessible::Name), QString("Kewajiban"));

            QApplication::setActiveWindow(recap);
            QVERIFY(QTest::qWaitForWindowActive(recap));
            table->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), table);
            QTest::keyClick(table, Qt::Key_F1);
            recap->reject();
        });
        window.ToolsRecap->trigger();
        norvat::setHelpRequestHandler({});
        QCOMPARE(requests, QList<int>{17});
    }

    // The statement of a year: every payment dated in it, whichever month's file holds it,
    // by date; the copy of March's payment counted once and named; the group totals by hand.
    void theStatementTabShowsTheYearsPayments() {
        writePaymentsFixture(fixtureFolder());
        // A payments section that cannot be read is named, and the file's calculation stays.
        writeFile(QDir(fixtureFolder()).filePath("rusak.nvt"),
                  "[Norvat]\r\nMonth=April\r\nYear=2025\r\nNetSalary=12000000\r\n\r\n"
                  "[Payments]\r\n1.Date=2025-04-30\r\n1.Amount=banyak\r\n1.Body=BAZNAS\r\n");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        QCOMPARE(recap.Tabs->count(), 3);
        QCOMPARE(recap.Tabs->tabText(0), QString("Rekap"));
        QCOMPARE(recap.Tabs->tabText(1), QString("Laporan Pembayaran"));
        QCOMPARE(recap.Tabs->tabText(2), QString("Sekilas Setahun"));
        recap.Tabs->setCurrentIndex(1);

        QTableWidget* table = recap.StatementTable;
        const QList<QStringList> expected = {
            {"2025-01-10", "BAZNAS", "Langsung", "BZN-0110", "Rp200.000,00", "(1)",
             "desember-2024.nvt"},
            {"2025-01-25", "BAZNAS", "Melalui gaji", "tanpa bukti setor", "Rp250.000,00", "(2)",
             "januari.nvt"},
            {"2025-01-31", "Masjid Al-Ikhlas", "Langsung", "tanpa bukti setor", "Rp100.000,00",
             "(3)", "januari.nvt"},
            {"2025-02-20", "BAZNAS", "Langsung", "BZN-0220", "Rp300.000,00", "(1)", "februari.nvt"},
            {"2025-02-21", "LAZ Amanah", "Langsung", "LA-77", "Rp50.000,00", "(3)", "februari.nvt"},
            {"2025-03-15", "BAZNAS", "Langsung", "BZN-0315", "Rp275.000,00", "(1)",
             "maret salinan.nvt"},
        };
        QCOMPARE(table->rowCount(), expected.size());
        const int note = table->columnCount() - 1;
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(rowOf(table, row).mid(0, note), expected[row]);
            QCOMPARE(table->item(row, note)->text(),
                     row == 5 ? QString("dihitung sekali; juga di: maret.nvt") : QString());
        }
        QVERIFY(!table->isColumnHidden(note));
        QCOMPARE(recap.lblStatementTotals->text(),
                 QString("(1) Zakat langsung ke badan zakat resmi (untuk SPT Tahunan): "
                         "Rp775.000,00\n"
                         "(2) Zakat melalui gaji (sudah termasuk bukti potong pemberi kerja): "
                         "Rp250.000,00\n"
                         "(3) Lain-lain (tidak dapat dikurangkan): Rp150.000,00\n"
                         "Pembayaran tanpa bukti setor: 2\n"
                         "Laporan ini adalah ringkasan catatan Anda sendiri, bukan nasihat "
                         "pajak."));
        QVERIFY(!recap.lstStatementProblems->isHidden());
        QCOMPARE(recap.lstStatementProblems->count(), 1);
        QVERIFY2(recap.lstStatementProblems->item(0)->text().startsWith(
                     "rusak.nvt: Pembayaran yang tidak terbaca: 1"),
                 qPrintable(recap.lstStatementProblems->item(0)->text()));

        // A year without payments shows no rows and totals of nothing.
        retype(recap.edtYear, "2023");
        QTest::keyClick(recap.edtYear, Qt::Key_Return);
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(recap.lblStatementTotals->text().contains("Rp0,00"));
    }

    // On the statement's tab the CSV export writes the statement, under its own name; on
    // the recap's tab it stays the recap.
    void theCsvExportWritesWhatTheTabShows() {
        writePaymentsFixture(fixtureFolder());
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        recap.Tabs->setCurrentIndex(1);
        QString offered;
        whenModalShown("CsvDlg", [&offered](QWidget* widget) {
            if (auto* name = widget->findChild<QLineEdit*>("fileNameEdit"))
                offered = name->text();
            static_cast<QDialog*>(widget)->reject();
        });
        recap.btnEksporCsv->click();
        QCOMPARE(offered, QString("Laporan Pembayaran Zakat %1.csv").arg(recapYear));

        const QString statementPath = work->filePath("laporan.csv");
        answerFileDialog("CsvDlg", statementPath);
        recap.btnEksporCsv->click();
        const QByteArray statement = readAll(statementPath);
        QCOMPARE(statement, QByteArray::fromStdString(norvat::yearStatementCsv(
                                recap.statement(), norvat::activeLocaleFormat())));
        // The copy of March is one line; the payment of the next year is none.
        QCOMPARE(statement.count("BZN-0315"), 1);
        QCOMPARE(statement.count("BZN-2601"), 0);

        recap.Tabs->setCurrentIndex(0);
        const QString recapPath = work->filePath("rekap.csv");
        answerFileDialog("CsvDlg", recapPath);
        recap.btnEksporCsv->click();
        QCOMPARE(readAll(recapPath), QByteArray::fromStdString(norvat::recapCsv(
                                         recap.recap(), norvat::activeLocaleFormat())));
    }

    // The print holds the recap and the statement as text, then the chart on a page of its
    // own.
    void thePrintHoldsTheStatementAndTheChart() {
        writePaymentsFixture(fixtureFolder());
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        QPrinter& printer = norvat::keptPrinter();
        const auto restore = qScopeGuard([&printer] {
            printer.setOutputFileName(QString());
            printer.setOutputFormat(QPrinter::NativeFormat);
        });
        const QString printed = work->filePath("cetak.pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        whenModalShown("printdlg",
                       [](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        recap.btnCetak->click();

        std::vector<std::string> lines = norvat::recapLines(recap.recap());
        lines.emplace_back();
        for (const std::string& line :
             norvat::yearStatementLines(recap.statement(), norvat::activeLocaleFormat()))
            lines.push_back(line);
        const QString textOnly = work->filePath("teks.pdf");
        printer.setOutputFileName(textOnly);
        norvat::printLines(printer, "teks", lines);
        QCOMPARE(pdfPages(readAll(printed)), pdfPages(readAll(textOnly)) + 1);
    }

    // The year at a glance: its table has the chart's figures, month by month, and the
    // chart is exported as a PNG of its size and an SVG that reads back.
    void theGlanceTabShowsAndExportsTheChart() {
        writePaymentsFixture(fixtureFolder());
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        recap.Tabs->setCurrentIndex(2);
        QTableWidget* table = recap.GlanceTable;
        QCOMPARE(table->rowCount(), 12);
        // January's file carries the payroll and the mosque's zakat; February's infaq is
        // not zakat paid; March counts its newest file once; April has no file.
        QCOMPARE(rowOf(table, 0), (QStringList{"Januari", "Rp300.000,00", "Rp350.000,00",
                                               "Rp12.000.000,00", "Rp7.083.333,50"}));
        // As the recap's own row of the month says them.
        QCOMPARE(rowOf(table, 0).at(4), recap.RecapTable->item(0, 6)->text());
        QCOMPARE(rowOf(table, 1).at(2), QString("Rp300.000,00"));
        QCOMPARE(rowOf(table, 2).at(2), QString("Rp275.000,00"));
        QCOMPARE(rowOf(table, 3), (QStringList{"April", "-", "-", "-", "-"}));
        QCOMPARE(recap.GlanceChart->glance()[0].zakatPaid, 350000.0L);

        const QString png = work->filePath("sekilas.png");
        answerFileDialog("PngDlg", png);
        recap.btnEksporPng->click();
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), recap.GlanceChart->pictureSize());

        const QString svg = work->filePath("sekilas.svg");
        answerFileDialog("SvgDlg", svg);
        recap.btnEksporSvg->click();
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox().size(), recap.GlanceChart->pictureSize());
        QVERIFY(readAll(svg).contains("<title>Sekilas Zakat 2025</title>"));
    }

    // Ctrl+Tab and Ctrl+Shift+Tab go through the tabs from anywhere in the window, and every
    // control the keyboard reaches has a name for a screen reader.
    void tabsByKeyboardAndEveryControlNamed() {
        writePaymentsFixture(fixtureFolder());
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        QApplication::setActiveWindow(&recap);
        QVERIFY(QTest::qWaitForWindowActive(&recap));
        recap.RecapTable->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(recap.Tabs->currentIndex(), 1);
        // The focus goes with the page it was on, into the one shown; a reader is told
        // which page that is.
        QCOMPARE(QApplication::focusWidget(), recap.StatementTable);
        auto* notice = recap.findChild<QLabel*>("announcement");
        QVERIFY(notice);
        QCOMPARE(notice->accessibleName(), QString("Laporan Pembayaran"));
        recap.edtFolder->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(recap.Tabs->currentIndex(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(recap.Tabs->currentIndex(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(recap.Tabs->currentIndex(), 2);

        for (int tab = 0; tab < recap.Tabs->count(); ++tab) {
            recap.Tabs->setCurrentIndex(tab);
            for (QWidget* widget : recap.findChildren<QWidget*>()) {
                if (!widget->isVisibleTo(&recap) || !(widget->focusPolicy() & Qt::TabFocus))
                    continue;
                // A spin box's own field hands its focus to the spin box, which is spoken.
                if (widget->focusProxy())
                    widget = widget->focusProxy();
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(face);
                QVERIFY2(!face->text(QAccessible::Name).isEmpty(),
                         qPrintable(widget->objectName() + " of tab " + QString::number(tab)));
            }
        }
        QCOMPARE(recap.StatementTable->accessibleName(), QString("Laporan pembayaran"));
        QCOMPARE(recap.GlanceTable->accessibleName(), QString("Sekilas setahun"));
        QCOMPARE(recap.GlanceChart->accessibleName(), QString("Grafik sekilas setahun"));
    }

    void csvBytesFollowTheLocale_data() {
        QTest::addColumn<bool>("indonesian");
        QTest::newRow("id_ID") << true;
        QTest::newRow("en_US") << false;
    }

    void csvBytesFollowTheLocale() {
        QFETCH(bool, indonesian);
        norvat::setActiveLocaleFormat(indonesian ? indonesianFormat() : englishFormat());
        writeFixture(indonesian ? "," : ".");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();
        const QString target = work->filePath("rekap.csv");
        answerFileDialog("CsvDlg", target);
        recap.btnEksporCsv->click();
        QCOMPARE(readAll(target),
                 QByteArray(indonesian ? expectedRecapCsvIndonesian() : expectedRecapCsvEnglish()));
    }

    // The folder of a recap that nobody may write (a shared, read-only one) is no place to
    // start the CSV dialog or the folder dialog: they start in the documents folder, the
    // CSV dialog still offering its name; a folder of the user's own is kept.
    void dialogsStartWhereTheUserMayWrite() {
        const TemporaryHome home;
        const QString documents = home.documents();
        QVERIFY(QFileInfo(documents).isDir());
        writeFixture(",");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear,
                        [](const std::string&) { return false; });
        recap.show();

        const auto startFolder = [&recap](const char* dialogName, QPushButton* button,
                                          QString* offered) {
            QString folder;
            whenModalShown(dialogName, [&folder, offered](QWidget* widget) {
                auto* dialog = static_cast<QFileDialog*>(widget);
                folder = dialog->directory().absolutePath();
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"); name && offered)
                    *offered = name->text();
                dialog->reject();
            });
            button->click();
            return folder;
        };
        QString offered;
        QCOMPARE(startFolder("CsvDlg", recap.btnEksporCsv, &offered), fixtureFolder());
        QCOMPARE(offered, QString("Rekap Zakat %1.csv").arg(recapYear));
        QCOMPARE(startFolder("FolderDlg", recap.btnFolder, nullptr), fixtureFolder());

        QVERIFY(QFile::setPermissions(fixtureFolder(), QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(startFolder("CsvDlg", recap.btnEksporCsv, &offered), documents);
        QCOMPARE(offered, QString("Rekap Zakat %1.csv").arg(recapYear));
        QCOMPARE(startFolder("FolderDlg", recap.btnFolder, nullptr), documents);

        QFile::setPermissions(fixtureFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(RecapWindowTest)
#include "recap_window_test.moc"
