// The yearly recap window: choosing the folder and year, opening a row's file in the main
// window, and the CSV export.

#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/spin_edit.h"
#include "forms/program_files.h"
#include "forms/urecap.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"
#include "tests/recap_fixture.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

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
                        [](const QString&) { return false; });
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
                              "JULI", "Augustus", "September", "Oktober", "Nopember", "Desember",
                              "Ramadhan, 1446"}));
        QCOMPARE(recap.RecapTable->item(1, 7)->text(), QString("Tidak"));
        QCOMPARE(recap.RecapTable->item(4, 3)->text(), QString("(Rp1.500.000,00)"));
        QCOMPARE(recap.RecapTable->item(4, 8)->text(), QString("Rp225.000,00"));
        QCOMPARE(recap.lblTotal->text(), QString("Jumlah zakat tahun 2025: Rp3.925.000,00"));
        QCOMPARE(recap.lblMonths->text(), QString("Bulan dengan file: 12 dari 12\n"
                                                  "Bulan tanpa file: -\n"
                                                  "Bulan dengan lebih dari satu file: Maret"));
        QCOMPARE(recap.lstUnusable->count(), 3);
        QCOMPARE(recap.lstUnusable->item(1)->text(),
                 QString("overflow.nvt: Floating point overflow"));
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
        QTest::newRow("three decimals") << QByteArray("NetSalary=1000,005\r\nOtherIncomes=0,125\r\n"
                                                      "Foods=100,555\r\nPureGoldPrice=0,5\r\n");
        QTest::newRow("weight in exponent form")
            << QByteArray("NetSalary=5000000\r\nMinimumGoldWeight=0,00001\r\n");
        QTest::newRow("weight beyond a double")
            << QByteArray("NetSalary=5000000\r\nMinimumGoldWeight=1E400\r\n");
        QTest::newRow("twenty digits") << QByteArray("NetSalary=12345678901234567890\r\n");
        QTest::newRow("in debt") << QByteArray("NetSalary=1000000\r\nLiabilities=9000000,50\r\n");
        QTest::newRow("long rate") << QByteArray("NetSalary=7000000\r\nZakatRate=2,123456789\r\n");
    }

    void rowsAgreeWithTheResultPage() {
        QFETCH(QByteArray, keys);
        QVERIFY(QDir().mkpath(fixtureFolder()));
        const QString path = QDir(fixtureFolder()).filePath("odd.nvt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Norvat]\r\nMonth=Mei\r\nYear=2025\r\nPureGoldPrice=1000000\r\n" + keys);
        file.close();

        TfrmRecap recap(nullptr, fixtureFolder(), 2025, [](const QString&) { return false; });
        QCOMPARE(recap.recap().rows.size(), std::size_t(1));
        const norvat::ResultTexts& row = recap.recap().rows.front().texts;

        TfrmUtama window;
        window.show();
        window.MRUClick(path);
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

    // A month typed in Latin-1 by another tool reads as the main window shows it.
    void aMonthInLatin1ShowsAsTheMainWindowShowsIt() {
        QVERIFY(QDir().mkpath(fixtureFolder()));
        QFile file(fixtureFolder() + "/aout.nvt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Norvat]\r\nMonth=Ao\xfbt\r\nYear=2024\r\nNetSalary=1000\r\n");
        file.close();
        TfrmRecap recap(nullptr, fixtureFolder(), 2024, [](const QString&) { return false; });
        QCOMPARE(column(recap.RecapTable, 0), QStringList{QString::fromUtf8("Ao\u00fbt")});
    }

    void enterOnARowOpensItsFile() {
        writeFixture(",");
        QString opened;
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear, [&opened](const QString& path) {
            opened = path;
            return true;
        });
        recap.show();
        recap.RecapTable->setFocus();
        recap.RecapTable->setCurrentCell(13, 0);
        QTest::keyClick(recap.RecapTable, Qt::Key_Return);
        QCOMPARE(opened, QDir(fixtureFolder()).filePath("ramadhan.nvt"));
        QCOMPARE(recap.result(), int(QDialog::Accepted));
    }

    void printingAsksThePrintDialogFirst() {
        writeFixture(",");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear, [](const QString&) { return false; });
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

    void csvBytesFollowTheLocale_data() {
        QTest::addColumn<bool>("indonesian");
        QTest::newRow("id_ID") << true;
        QTest::newRow("en_US") << false;
    }

    void csvBytesFollowTheLocale() {
        QFETCH(bool, indonesian);
        norvat::setActiveLocaleFormat(indonesian ? indonesianFormat() : englishFormat());
        writeFixture(indonesian ? "," : ".");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear, [](const QString&) { return false; });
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
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        const QString documents = home.filePath("Documents");
        QVERIFY(QDir().mkpath(documents));
        writeFixture(",");
        TfrmRecap recap(nullptr, fixtureFolder(), recapYear, [](const QString&) { return false; });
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
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }
};

QTEST_MAIN(RecapWindowTest)
#include "recap_window_test.moc"
