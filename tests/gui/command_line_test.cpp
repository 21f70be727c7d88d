// Starting Norvat with a calculation file named on the command line, as the desktop does
// when the user opens a ".nvt".

#include "gui_test_support.h"

#include "app/command_line.h"
#include "app/norvat_application.h"
#include "calc/files/calculation_file.h"
#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/month_box.h"
#include "forms/uutama.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

// Checks which command lines name a file to open, and that a file named at start ends up in the
// fields of the window. main builds an argument list of its own, creates the application from it
// and hands both paths to the test object. The start test writes the calculation file first and
// only then calls start(), since the file has to exist by the time the program opens it.
class CommandLineTest : public QObject {
    Q_OBJECT
public:
    CommandLineTest(norvat::NorvatApplication& app, QString argumentFile, QString programDir)
        : app_(app), argumentFile_(std::move(argumentFile)), programDir_(std::move(programDir)) {}

private slots:
    void onlyALoneArgumentNamesAFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        const QString cwd = QDir::currentPath();
        QTest::newRow("none") << QStringList{"norvat"} << QString();
        QTest::newRow("absolute") << QStringList{"norvat", "/data/zakat 2024.nvt"}
                                  << "/data/zakat 2024.nvt";
        QTest::newRow("relative") << QStringList{"norvat", "sub/zakat.nvt"}
                                  << cwd + "/sub/zakat.nvt";
        // The leading "./" keeps a name that begins with a dash from being taken for an option,
        // and it is gone from the resulting path.
        QTest::newRow("dotted") << QStringList{"norvat", "./-odd.nvt"} << cwd + "/-odd.nvt";
        QTest::newRow("two files") << QStringList{"norvat", "a.nvt", "b.nvt"} << QString();
        QTest::newRow("an option") << QStringList{"norvat", "--version"} << QString();
        QTest::newRow("empty") << QStringList{"norvat", ""} << QString();
    }

    void onlyALoneArgumentNamesAFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QCOMPARE(norvat::fileToOpen(arguments), file);
    }

    // Started as "norvat -platform offscreen <file>": Qt takes its option, the file opens.
    void theFileNamedAtStartFillsTheFields() {
        // Of the four arguments main passes, Qt removes "-platform" and "offscreen", which leaves
        // the program name and the file.
        QCOMPARE(app_.arguments().size(), 2);
        norvat::setProgramDirectory(programDir_);
        norvat::CalculationRecord record;
        record.month = "Maret";
        record.year = 2024;
        // The cast comes first so that 9,500,000,000 is worked out as a CurrencyAmount; the
        // product of two plain ints would overflow 32 bits.
        record.goldPrice = norvat::CurrencyAmount(950000) * 10000;
        record.foods = 1500000;
        record.netSalary = 12500000;
        record.zakatRate = 2.5;
        norvat::ProfileFile file(argumentFile_.toStdString());
        norvat::writeCalculation(file, record, norvat::activeLocaleFormat());
        file.save();

        norvat::TfrmUtama* window = app_.start();
        // Polls while events are handled, so the file may also open after start() has returned.
        // The comparisons below rely on it being loaded.
        QTRY_COMPARE(window->CurrentFileName, argumentFile_);
        QCOMPARE(window->currentRecord(), record);
        QCOMPARE(window->netsalary->value(), 12500000.0L);
        QCOMPARE(window->Month->currentText(), QString("Maret"));
        QVERIFY(window->windowTitle().endsWith("zakat.nvt"));
        // Filling the fields from the file must not count as an edit by the user.
        QVERIFY(!window->Modified);
        // As from the recent files: the file heads the list afterwards.
        QCOMPARE(window->recentFiles().entries().front(), argumentFile_.toStdString());
        // The program's icon follows the window onto the screen, drawn from our picture.
        QTRY_VERIFY(!window->windowIcon().isNull());
        QVERIFY(!window->windowIcon().pixmap(32).isNull());
        window->close();
    }

private:
    norvat::NorvatApplication& app_;
    QString argumentFile_;
    QString programDir_;
};

int main(int argc, char* argv[]) {
    QTemporaryDir folder;
    const QString programDir = folder.filePath("program");
    QDir().mkpath(programDir);
    // Named relative to the working folder, as a shell passes it.
    QDir::setCurrent(folder.path());
    const QString argumentFile = folder.filePath("zakat.nvt");
    QByteArray fileArgument = "zakat.nvt";
    QByteArray platformOption = "-platform";
    QByteArray platform = "offscreen";
    // QApplication keeps using the argument array and the count, so these locals have to outlive
    // app. The closing null is not counted in the 4.
    std::vector<char*> arguments{argv[0], platformOption.data(), platform.data(),
                                 fileArgument.data(), nullptr};
    int count = 4;
    norvat::NorvatApplication app(count, arguments.data());
    CommandLineTest test(app, argumentFile, programDir);
    // The test runner gets the real arguments, so its own options still work.
    return QTest::qExec(&test, argc, argv);
}

#include "command_line_test.moc"
