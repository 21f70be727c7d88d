// The calculation as a document at the edge of the file system: files that are not
// ordinary, files that cannot be read, text and numbers that must come back as they went.

#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/month_box.h"
#include "forms/command_guard.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include <sys/stat.h>

using namespace testing_support;
using norvat::CalculationRecord;
using norvat::TfrmUtama;

class FileEdgeTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    // Opens as Open does once its dialog is confirmed, inside the guard of every command.
    void openFile(const QString& path) {
        window->CurrentFileName = path;
        norvat::runCommand(window.get(), [this] { window->LoadCalculation(); });
    }

    void saveTo(const QString& path) {
        window->CurrentFileName = path;
        window->HasFileName = true;
        action("FileSave")->trigger();
    }

private slots:
    void init() { useFreshFolders(); }

    void cleanup() { closeWindow(); }

    // Neither freezes the window nor eats memory: each reads as a file that cannot be read,
    // the inputs stay, the name is bound and no message appears.
    void recentEntriesThatAreNotOrdinaryFilesReturnAtOnce() {
        const QString fifo = workFile("fifo.nvt");
        const QString zero = workFile("zero.nvt");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", zero.toStdString());
        writeFile(settingsPath(),
                  ("[MRUList]\r\nMRU1=" + fifo + "\r\nMRU2=" + zero + "\r\n").toUtf8());
        openWindow();
        enter(window->foods, "10");
        window->Modified = false;
        const CalculationRecord before = window->currentRecord();

        for (const QString& path : {fifo, zero}) {
            QAction* item = nullptr;
            for (QAction* candidate : window->recentFileItems)
                if (candidate->data().toString() == path)
                    item = candidate;
            QVERIFY(item);
            item->trigger();
            QVERIFY(QApplication::activeModalWidget() == nullptr);
            QCOMPARE(window->currentRecord(), before);
            QCOMPARE(window->windowTitle(), "Norvat 2.0 - " + QFileInfo(path).fileName());
            QCOMPARE(window->recentFiles().entries().front(), path.toStdString());
        }
    }

    // A folder named like the file reads as unreadable without a word, and a write to it
    // is "Unable to write to %s": no text of the standard library reaches the user.
    void aFolderNamedLikeTheFileIsUnreadableAndRefusesWrites() {
        const QString folder = workFile("folder.nvt");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QDir().mkdir(settingsPath()));
        openWindow();
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QString message;
        catchErrorBox(&message);
        openFile(folder); // the recent-files list cannot be stored
        QCOMPARE(message, "Unable to write to " + settingsPath());

        catchErrorBox(&message);
        saveTo(folder);
        QCOMPARE(message, "Unable to write to " + folder);
        QVERIFY(QFileInfo(folder).isDir());
    }

    // A file that may be written but not read is never replaced by one holding only our
    // keys: its other sections would be lost without a word.
    void aFileThatCannotBeReadKeepsItsBytes() {
        const QByteArray calculation = "[Norvat]\r\nFoods=5\r\n[Notes]\r\nmine=1\r\n";
        const QByteArray settings = "[Norvat]\r\nGoldWeight=85\r\n[MRUList]\r\n";
        writeFile(workFile("locked.nvt"), calculation);
        writeFile(settingsPath(), settings);
        openWindow();
        enter(window->foods, "3");
        for (const QString& path : {workFile("locked.nvt"), settingsPath()})
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));

        QString message;
        catchErrorBox(&message);
        saveTo(workFile("locked.nvt"));
        QCOMPARE(message, "Unable to write to " + workFile("locked.nvt"));

        catchErrorBox(&message);
        saveTo(workFile("other.nvt")); // saved, but the list cannot be stored
        QCOMPARE(message, "Unable to write to " + settingsPath());
        // The calculation itself was saved: only the list is not remembered.
        QVERIFY(!window->Modified);

        for (const QString& path : {workFile("locked.nvt"), settingsPath()})
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(readAll(workFile("locked.nvt")), calculation);
        QCOMPARE(readAll(settingsPath()), settings);
    }

    void aByteOrderMarkKeepsOneSection() {
        writeFile(settingsPath(), "\xEF\xBB\xBF[Norvat]\r\nGoldWeight=85\r\n");
        writeFile(workFile("bom.nvt"), "\xEF\xBB\xBF[Norvat]\r\nFoods=12\r\n");
        openWindow();
        QCOMPARE(window->goldweight->value(), 85.0L);
        openFile(workFile("bom.nvt"));
        QCOMPARE(window->foods->value(), 12.0L);
        saveTo(workFile("bom.nvt"));
        for (const QString& path : {workFile("bom.nvt"), settingsPath()}) {
            const QByteArray bytes = readAll(path);
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF[Norvat]\r\n"));
            QCOMPARE(bytes.count("[Norvat]"), 1);
        }
    }

    void latin1BytesSurviveOpenAndSave() {
        writeFile(workFile("latin.nvt"), "[Norvat]\r\nMonth=M\xE4rz\r\nFoods=1\r\n");
        openWindow();
        openFile(workFile("latin.nvt"));
        QCOMPARE(window->Month->text(), QString::fromUtf8("M\xC3\xA4rz"));
        enter(window->foods, "2");
        saveTo(workFile("latin.nvt"));
        const QByteArray saved = readAll(workFile("latin.nvt"));
        QVERIFY2(saved.contains("\r\nMonth=M\xE4rz\r\n"), saved.constData());
        QVERIFY(!saved.contains("\xEF\xBF\xBD"));
    }

    // Typed as a user would, saved (the file holds 1E15 and 1E-5), opened again: every one
    // of the 21 fields comes back.
    void everyFieldSurvivesSaveAndOpen() {
        openWindow();
        enter(window->goldweight, "1000000000000000");
        enter(window->zakatrate, "0,00001");
        enter(window->puregoldprice, "150000,25");
        enter(window->foods, "1500000,5");
        enter(window->netsalary, "15000000");
        enter(window->OtherIncomes, "16,5");
        enter(window->liabilities, "14,75");
        retype(window->Month, "Syawal");
        const CalculationRecord saved = window->currentRecord();
        QCOMPARE(saved.goldWeight, 1e15L);
        QCOMPARE(saved.zakatRate, 0.00001L);

        saveTo(workFile("typed.nvt"));
        const QByteArray file = readAll(workFile("typed.nvt"));
        QVERIFY(file.contains("\r\nMinimumGoldWeight=1E15\r\n"));
        QVERIFY(file.contains("\r\nZakatRate=1E-5\r\n"));
        action("FileNewCalc")->trigger();
        openFile(workFile("typed.nvt"));
        QCOMPARE(window->currentRecord(), saved);
        QCOMPARE(window->goldweight->text(), QString("1000000000000000"));
        QCOMPARE(window->zakatrate->text(), QString("0,00001"));
        QVERIFY(window->btnHitungZakat->isEnabled());
    }

    // A number the program puts into a decimal field is its value, never its text reduced
    // to the digits that could be typed.
    void decimalFieldsHoldTheNumbersOfTheFile() {
        const struct {
            const char* line;
            long double weight;
            const char* text;
        } cases[] = {
            {"MinimumGoldWeight=1E20", 1e20L, "100000000000000000000"},
            {"MinimumGoldWeight=1E-5", 1e-5L, "0,00001"},
            {"MinimumGoldWeight=2,5E3", 2500, "2500"},
        };
        openWindow();
        for (const auto& c : cases) {
            writeFile(workFile("weight.nvt"), QByteArray("[Norvat]\r\n") + c.line + "\r\n");
            openFile(workFile("weight.nvt"));
            QCOMPARE(window->goldweight->value(), c.weight);
            QCOMPARE(window->goldweight->text(), QString(c.text));
        }
        // Beyond what the field can hold: refused, the field keeps its text.
        writeFile(workFile("weight.nvt"), "[Norvat]\r\nMinimumGoldWeight=1E400\r\n");
        openFile(workFile("weight.nvt"));
        QCOMPARE(window->goldweight->text(), QString("2500"));
    }

    void incomesBeyondTheExtendedRangeOverflow() {
        writeFile(workFile("huge.nvt"), "[Norvat]\r\nNetSalary=1E4932\r\nOtherIncomes=1E4932\r\n");
        openWindow();
        QString message;
        catchErrorBox(&message);
        openFile(workFile("huge.nvt"));
        QCOMPARE(message, QString("Floating point overflow"));
        QVERIFY(!window->TotalIncomes->text().contains("INF"));
    }

    void anOverflowingValueIsSavedAsItWasRead() {
        writeFile(workFile("big.nvt"), "[Norvat]\r\nFoods=1E39\r\nCommunityServices=2E308\r\n");
        openWindow();
        QString message;
        catchErrorBox(&message);
        openFile(workFile("big.nvt"));
        QCOMPARE(message, QString("Floating point overflow"));
        saveTo(workFile("big.nvt"));
        const QByteArray saved = readAll(workFile("big.nvt"));
        QVERIFY2(saved.contains("\r\nFoods=1E39\r\n"), saved.constData());
        QVERIFY2(saved.contains("\r\nCommunityServices=2E308\r\n"), saved.constData());
        QVERIFY(!saved.contains("INF"));
    }

    // Stored cut at the line feed, the entry would name another file.
    void aPathWithALineFeedIsNotListed() {
        QVERIFY(QDir().mkdir(workFile("new\nline")));
        const QString path = workFile("new\nline/a.nvt");
        openWindow();
        saveTo(workFile("plain.nvt"));
        saveTo(path);
        QVERIFY(QFile::exists(path));
        QCOMPARE(window->recentFiles().entries().size(), std::size_t(1));
        QVERIFY(!readAll(settingsPath()).contains("new"));
    }

    // A save killed between naming its copy and the rename left a full hidden copy; opening
    // the file removes it, and leaves the copies of other files.
    void openingAFileRemovesWhatItsKilledSavesLeft() {
        writeFile(workFile("A.nvt"), "[Norvat]\r\nNetSalary=5\r\n");
        writeFile(workFile(".A.nvt.norvat-Ab12Cd"), "[Norvat]\r\nNetSalary=5\r\n");
        writeFile(workFile(".B.nvt.norvat-Ab12Cd"), "[Norvat]\r\n");
        openWindow();
        openFile(workFile("A.nvt"));
        QVERIFY(!QFile::exists(workFile(".A.nvt.norvat-Ab12Cd")));
        QVERIFY(QFile::exists(workFile(".B.nvt.norvat-Ab12Cd")));
        QCOMPARE(window->netsalary->value(), 5.0L);
    }
};

QTEST_MAIN(FileEdgeTest)
#include "file_edge_test.moc"
