// The yearly recap window: choosing the folder and year, opening a row's file in the main
// window, and the CSV export.

#include "calc/files/path_text.h"
#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/float_edit.h"
#include "controls/spin_edit.h"
#include "forms/help_viewer.h"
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
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>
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
