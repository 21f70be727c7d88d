// The yearly recap window: choosing the folder and year, opening a row's file in the main
// window, and the CSV export.

#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/spin_edit.h"
#include "forms/program_files.h"
#include "forms/urecap.h"
#include "forms/uutama.h"
#include "gui_test_support.h"
#include "tests/recap_fixture.h"

#include <QAction>
#include <QFile>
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

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
};

QTEST_MAIN(RecapWindowTest)
#include "recap_window_test.moc"
