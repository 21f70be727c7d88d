// Absurd numbers, from a file or typed: each ends in the "Floating point overflow" box,
// and the program goes on — the next sensible value is taken and shown as usual.

#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace testing_support;
using norvat::TfrmUtama;

class AbsurdNumberTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    // Every error box is noted and closed with OK, as often as it comes.
    std::unique_ptr<ErrorBoxWatch> errorBoxes;

    void openWindow() { MainWindowFixture::openWindow(QDate(2026, 3, 5)); }

    void enter(QWidget* field, const QString& text) {
        // The window is active again once an error box is gone, as a window manager makes
        // it; without that no field would notice being left.
        QApplication::setActiveWindow(window.get());
        retype(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // The user corrects the absurd value (leaving a field on the way may show the box
    // again, as the totals are worked out anew); then sensible values are taken and the
    // zakat is calculated, without another error.
    void expectTheProgramGoesOn(const char* absurdField) {
        enter(window->findChild<QWidget*>(absurdField), "1");
        errorBoxes->texts.clear();

        enter(window->goldweight, "85");
        enter(window->puregoldprice, "1000");

        enter(window->foods, "100000");
        enter(window->liabilities, "0");
        enter(window->netsalary, "5000000");
        enter(window->OtherIncomes, "0");
        enter(window->zakatrate, "2,5");
        QCOMPARE(window->nisabyear->text(), QString("Rp85.000,00"));
        QVERIFY(window->btnHitungZakat->isEnabled());
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QCOMPARE(errorBoxes->texts, QStringList());
    }

private slots:
    void init() {
        useFreshFolders();
        errorBoxes = std::make_unique<ErrorBoxWatch>();
    }

    void cleanup() {
        errorBoxes.reset();
        closeWindow();
    }

    void inACalculationFile_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("calculate"); // the value counts only in the calculation
        QTest::newRow("gold weight")
            << QByteArray("PureGoldPrice=1000\r\nMinimumGoldWeight=1E39") << "goldweight" << false;
        QTest::newRow("expense") << QByteArray("Foods=1E39") << "foods" << false;
        QTest::newRow("negative expense") << QByteArray("Others=-3,5E40") << "others" << false;
        QTest::newRow("other income") << QByteArray("OtherIncomes=1E39") << "OtherIncomes" << false;
        QTest::newRow("zakat rate")
            << QByteArray("NetSalary=5000000\r\nZakatRate=1E39") << "zakatrate" << true;
    }

    void inACalculationFile() {
        QFETCH(QByteArray, lines);
        QFETCH(QString, field);
        QFETCH(bool, calculate);
        const QString path = work->filePath("absurd.nvt");
        writeFile(path, "[Norvat]\r\nMonth=Maret\r\nYear=2026\r\n" + lines + "\r\n");
        openWindow();
        answerFileDialog("opendlg", path);
        action("TBItem1")->trigger();
        if (calculate)
            QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QTRY_COMPARE(errorBoxes->texts, QStringList{"Floating point overflow"});
        QVERIFY(window->isVisible());
        expectTheProgramGoesOn(qPrintable(field));
    }

    void inTheSettingsFile() {
        writeFile(programDir->filePath("Norvat.ini"),
                  "[Norvat]\r\nGoldPrice=1000\r\nGoldWeight=1E39\r\n");
        openWindow();
        QTRY_COMPARE(errorBoxes->texts, QStringList{"Floating point overflow"});
        expectTheProgramGoesOn("goldweight");
    }

    void typed_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("gold weight, 40 digits") << "goldweight" << QString(40, u'9');
        QTest::newRow("expense, 40 digits") << "foods" << QString(40, u'9');
        QTest::newRow("debts, 40 digits") << "liabilities" << QString(40, u'9');
        QTest::newRow("net salary, 40 digits") << "netsalary" << QString(40, u'9');
    }

    void typed() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        openWindow();
        enter(window->puregoldprice, "1000"); // so the gold weight counts
        auto* edit = window->findChild<QWidget*>(field);
        QVERIFY(edit);
        enter(edit, text);
        QTRY_COMPARE(errorBoxes->texts, QStringList{"Floating point overflow"});
        expectTheProgramGoesOn(qPrintable(field));
    }
};

QTEST_MAIN(AbsurdNumberTest)
#include "absurd_number_test.moc"
