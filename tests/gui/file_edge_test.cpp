// The calculation as a document at the edge of the file system: files that are not
// ordinary, files that cannot be read, text and numbers that must come back as they went.

#include "calc/files/file_access.h"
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
#include <QMessageBox>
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

    // Opens as a file named from elsewhere (a recent entry, the command line) is opened,
    // inside the guard of every command, discarding changes.
    void openFile(const QString& path) {
        if (window->Modified)
            answerMessageBox("SavePrompt", QMessageBox::No);
        norvat::runCommand(window.get(), [this, path] { window->openCalculationFile(path); });
    }

    void saveTo(const QString& path) {
        window->CurrentFileName = path;
        window->HasFileName = true;
        action("FileSave")->trigger();
    }

private slots:
    void init() { useFreshFolders(); }

    void cleanup() { closeWindow(); }

    // What Open says and keeps for each file that is no calculation it can read: one
    // message naming the reason; the inputs, the name, Modified, the caption and the recent
    // files stay. A pipe or a device neither freezes the window nor eats memory.
    void filesThatCannotBeOpenedChangeNothing() {
        const QString fifo = workFile("fifo.nvt");
        const QString zero = workFile("zero.nvt");
        const QString locked = workFile("locked.nvt");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        std::filesystem::create_symlink("/dev/zero", zero.toStdString());
        QVERIFY(QDir().mkdir(workFile("folder.nvt")));
        writeFile(locked, "[Norvat]\r\nFoods=5\r\n");
        QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));
        writeFile(workFile("empty.nvt"), "");
        writeFile(workFile("mark.nvt"), "\xEF\xBB\xBF");
        writeFile(workFile("nosection.nvt"), "Foods=12\r\n[Norvat]\r\nClothings=3\r\n");
        {
            QFile huge(workFile("huge.nvt"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.write("[Norvat]\r\nFoods=7\r\n") > 0);
            QVERIFY(huge.resize(qint64(norvat::maxReadableFileSize) + 1));
        }
        writeFile(settingsPath(),
                  "[MRUList]\r\nMRU1=" + fifo.toUtf8() + "\r\nMRU2=" + zero.toUtf8() + "\r\n");
        // Root reads a file of mode 000 all the same.
        const bool lockedReads = QFile(locked).open(QIODevice::ReadOnly);

        const struct {
            QString path;
            const char* reason;
        } cases[] = {
            {fifo, "bukan file kalkulasi"},
            {zero, "bukan file kalkulasi"},
            {workFile("folder.nvt"), "bukan file kalkulasi"},
            {locked, lockedReads ? nullptr : "tidak dapat dibaca"},
            {workFile("huge.nvt"), "bukan file kalkulasi"},
            {workFile("empty.nvt"), "bukan file kalkulasi"},
            {workFile("mark.nvt"), "bukan file kalkulasi"},
            {workFile("nosection.nvt"), "bukan file kalkulasi"},
            {workFile("none.nvt"), "tidak ada"},
        };
        openWindow();
        saveTo(workFile("a.nvt"));
        enter(window->foods, "10");
        const CalculationRecord before = window->currentRecord();
        const std::vector<std::string> recent = window->recentFiles().entries();
        for (const auto& c : cases) {
            if (!c.reason)
                continue;
            QString message;
            whenModalShown("NotOpenedMessage", [&message](QWidget* widget) {
                auto* box = static_cast<QMessageBox*>(widget);
                message = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            openFile(c.path);
            QCOMPARE(message, "File \"" + c.path + "\" tidak dapat dibuka: " + c.reason + ".");
            QCOMPARE(window->currentRecord(), before);
            QCOMPARE(window->CurrentFileName, workFile("a.nvt"));
            QVERIFY(window->Modified);
            QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - a.nvt"));
            QCOMPARE(window->recentFiles().entries(), recent);
        }
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
    }

    // A missing recent file: the message offers to take it off the list.
    void aMissingRecentFileMayLeaveTheList() {
        openWindow();
        saveTo(workFile("gone.nvt"));
        saveTo(workFile("kept.nvt"));
        QVERIFY(QFile::remove(workFile("gone.nvt")));
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            QString message;
            whenModalShown("NotOpenedMessage", [&message, answer](QWidget* widget) {
                auto* box = static_cast<QMessageBox*>(widget);
                message = box->text();
                box->button(answer)->click();
            });
            window->recentFileItems.at(1)->trigger();
            QVERIFY2(message.contains("tidak dapat dibuka: tidak ada."), qPrintable(message));
            QVERIFY2(message.contains("daftar file terakhir"), qPrintable(message));
            QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - kept.nvt"));
            QCOMPARE(window->CurrentFileName, workFile("kept.nvt"));
        }
        QCOMPARE(window->recentFiles().entries(),
                 std::vector<std::string>{workFile("kept.nvt").toStdString()});
        QCOMPARE(iniValue(settingsPath(), "MRUList", "MRU2"), std::string("<missing>"));
    }

    // Another editor's "Unicode" file opens as its text; saving writes it anew in UTF-8,
    // all of it, never a UTF-8 section after the UTF-16 text.
    void aUtf16FileOpensAndIsSavedAsUtf8() {
        const QString text = QString::fromUtf8("; catatan\r\n[Norvat]\r\nMonth=M\xC3\xA4rz\r\n"
                                               "Foods=12,5\r\nNetSalary=1000\r\n[Lain]\r\nx=1\r\n");
        for (const bool little : {true, false}) {
            QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (const QChar c : text) {
                const char low = char(c.unicode() & 0xFF);
                const char high = char(c.unicode() >> 8);
                bytes.append(little ? low : high).append(little ? high : low);
            }
            writeFile(workFile("unicode.nvt"), bytes);
            openWindow();
            openFile(workFile("unicode.nvt"));
            QCOMPARE(window->foods->value(), 12.5L);
            QCOMPARE(window->Month->text(), QString::fromUtf8("M\xC3\xA4rz"));
            QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - unicode.nvt"));
            saveTo(workFile("unicode.nvt"));
            const QByteArray saved = readAll(workFile("unicode.nvt"));
            QVERIFY2(saved.startsWith("; catatan\r\n[Norvat]\r\nMonth=M\xC3\xA4rz\r\n"),
                     saved.constData());
            QCOMPARE(saved.count("[Norvat]"), 1);
            QVERIFY(saved.contains("\r\nFoods=12,5\r\n"));
            QVERIFY(saved.endsWith("[Lain]\r\nx=1\r\n"));
            closeWindow();
        }
    }

    // A write to a folder named like the file is "Unable to write to %s": no text of the
    // standard library reaches the user.
    void aFolderNamedLikeTheFileRefusesWrites() {
        const QString folder = workFile("folder.nvt");
        QVERIFY(QDir().mkdir(folder));
        openWindow();
        QString message;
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
        // Beyond what the field can hold: unread, named, the field keeps its text.
        writeFile(workFile("weight.nvt"), "[Norvat]\r\nMinimumGoldWeight=1E400\r\n");
        QString message;
        whenModalShown("UnreadValuesMessage", [&message](QWidget* widget) {
            message = static_cast<QMessageBox*>(widget)->text();
            static_cast<QMessageBox*>(widget)->button(QMessageBox::Ok)->click();
        });
        openFile(workFile("weight.nvt"));
        QVERIFY2(message.contains("MinimumGoldWeight (Berat minimum emas murni)"),
                 qPrintable(message));
        QCOMPARE(window->goldweight->text(), QString("2500"));
    }

    // The file is checked whole before the window changes: an overflow in its totals shows
    // the error and leaves the calculation, its name and its caption as they were, so a
    // later save cannot write a mixture.
    void anOpenThatOverflowsChangesNothing() {
        writeFile(workFile("huge.nvt"), "[Norvat]\r\nNetSalary=1E4932\r\nOtherIncomes=1E4932\r\n");
        writeFile(workFile("big.nvt"), "[Norvat]\r\nFoods=1e308\r\nClothings=7\r\n");
        openWindow();
        enter(window->foods, "3");
        saveTo(workFile("A.nvt"));
        const CalculationRecord before = window->currentRecord();
        const QString totals = window->TotalExpenses->text();
        for (const QString& name : {QString("huge.nvt"), QString("big.nvt")}) {
            QString message;
            catchErrorBox(&message);
            openFile(workFile(name));
            QCOMPARE(message, QString("Floating point overflow"));
            QCOMPARE(window->currentRecord(), before);
            QCOMPARE(window->TotalExpenses->text(), totals);
            QCOMPARE(window->CurrentFileName, workFile("A.nvt"));
            QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - A.nvt"));
            QVERIFY(!window->Modified);
        }
        saveTo(workFile("A.nvt"));
        QVERIFY(readAll(workFile("big.nvt")).contains("Foods=1e308"));
        QVERIFY(readAll(workFile("A.nvt")).contains("\r\nFoods=3\r\n"));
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
