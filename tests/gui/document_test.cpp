// The calculation as a document: saving and opening files, the settings file, the save
// prompt and the recent-files list, with the dialogs answered as a user would.

#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/colour_box.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/month_box.h"
#include "controls/spin_edit.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testing_support;
using norvat::TfrmUtama;

class DocumentTest : public QObject, public MainWindowFixture {
    Q_OBJECT

private slots:
    void init() { useFreshFolders(); }

    void cleanup() { closeWindow(); }

    void startsWithoutASettingsFile() {
        openWindow();
        QCOMPARE(window->puregoldprice->value(), 0);
        QCOMPARE(window->goldweight->text(), QString("94"));
        for (QLabel* header : window->sectionHeaders) {
            QCOMPARE(header->palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));
            QCOMPARE(header->palette().color(QPalette::WindowText), QColor(Qt::black));
        }
        QCOMPARE(window->sectionHeaders.size(), std::size_t(7));
        QVERIFY(!QFile::exists(settingsPath()));
        QVERIFY(!window->Modified);
    }

    void settingsGiveGoldValuesAndColours() {
        writeFile(settingsPath(), "[Norvat]\r\nGoldPrice=250000,5\r\nGoldWeight=85\r\n"
                                  "LabelBg=CLRED\r\nFontCl=$0000FF00\r\n");
        openWindow();
        QCOMPARE(window->puregoldprice->value(), 2500005000);
        QCOMPARE(window->goldweight->text(), QString("85"));
        QCOMPARE(window->nisabyear->text(), QString("Rp21.250.042,00"));
        for (QLabel* header : window->sectionHeaders) {
            QCOMPARE(header->palette().color(QPalette::Window), QColor(Qt::red));
            QCOMPARE(header->palette().color(QPalette::WindowText), QColor(Qt::green));
        }
        QVERIFY(!window->Modified);
    }

    void aBadColourShowsTheErrorAndTheWindowStillOpens() {
        writeFile(settingsPath(), "[Norvat]\r\nGoldPrice=1000\r\nLabelBg=\r\n");
        QString message;
        catchErrorBox(&message);
        openWindow();
        QTRY_COMPARE(message, QString("'' is not a valid integer value"));
        QCOMPARE(window->puregoldprice->value(), 10000000);
        QVERIFY(window->isVisible());
    }

    void aBadTextColourStopsAfterTheFirstBackground() {
        writeFile(settingsPath(), "[Norvat]\r\nLabelBg=clRed\r\nFontCl=merah\r\n");
        answerMessageBox("ErrorBox", QMessageBox::Ok);
        openWindow();
        QCOMPARE(window->sectionHeaders.at(0)->palette().color(QPalette::Window), QColor(Qt::red));
        QVERIFY(window->sectionHeaders.at(1)->palette().color(QPalette::Window) != QColor(Qt::red));
        // The nisab was not refreshed after the failure: the reset texts stand.
        QCOMPARE(window->nisabyear->text(), QString("???"));
    }

    void savedCalculationOpensAgain() {
        openWindow();
        retype(window->Month, "Syawal");
        enter(window->year, "1426");
        enter(window->puregoldprice, "250000,25");
        enter(window->goldweight, "85,125");
        enter(window->foods, "1500000,5");
        enter(window->trash, "20000");
        enter(window->houserent, "750000");
        enter(window->liabilities, "125000,75");
        enter(window->netsalary, "5000000");
        enter(window->OtherIncomes, "250000");
        enter(window->zakatrate, "2,75");
        const norvat::CalculationRecord saved = window->currentRecord();

        saveAs("bulan.nvt");
        QVERIFY(QFile::exists(workFile("bulan.nvt")));
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - bulan.nvt"));
        QVERIFY(window->HasFileName);
        QVERIFY(!window->Modified);
        QCOMPARE(iniValue(workFile("bulan.nvt"), "Norvat", "Housing"), std::string("750000"));
        QCOMPARE(iniValue(workFile("bulan.nvt"), "Norvat", "PureGoldPrice"),
                 std::string("250000,25"));

        answerMessageBox("ResetQuestion", QMessageBox::Yes);
        action("EditResetAll")->trigger();
        QVERIFY(window->currentRecord() != saved);

        window->CurrentFileName = workFile("bulan.nvt");
        window->LoadCalculation();
        QCOMPARE(window->currentRecord(), saved);
        QCOMPARE(window->TotalExpenses->text(), QString("Rp2.270.000,50"));
        QCOMPARE(window->TotalIncomes->text(), QString("Rp5.250.000,00"));
        QVERIFY(window->btnHitungZakat->isEnabled());
        QVERIFY(!window->Modified);
        QVERIFY(window->FileOpened);
    }

    // Saved under Indonesian settings, opened under English ones: every fraction reads, so
    // the result is the one the file was saved with, and nothing needs saying.
    void aFileFromAnotherLocaleReadsTheSame() {
        writeFile(workFile("koma.nvt"), "[Norvat]\r\nPureGoldPrice=450000,5\r\n"
                                        "MinimumGoldWeight=85\r\nFoods=1750000,25\r\n"
                                        "NetSalary=5000000\r\nZakatRate=2,5\r\n");
        norvat::setActiveLocaleFormat(englishFormat());
        openWindow();
        window->CurrentFileName = workFile("koma.nvt");
        window->LoadCalculation();
        QCOMPARE(window->puregoldprice->value(), 4500005000);
        QCOMPARE(window->foods->value(), 1750000.25L);
        QCOMPARE(window->zakatrate->text(), QString("2.5"));
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        // 5000000 - 1750000.25 lies above the monthly nisab of 3187503.54.
        QCOMPARE(window->ZakatObligation->text(), QString("Ya"));
    }

    // What still cannot be read keeps the field's value, and the window says so once,
    // naming the keys and their fields.
    void unreadableValuesAreNamedOnceAfterOpening() {
        writeFile(workFile("rusak.nvt"), "[Norvat]\r\nFoods=1.500,5\r\nClothings=200\r\n"
                                         "NetSalary=tiga juta\r\nOthers=\r\n");
        openWindow();
        enter(window->foods, "99");
        enter(window->netsalary, "123");
        QStringList messages;
        whenModalShown("UnreadValuesMessage", [&messages](QWidget* widget) {
            auto* box = static_cast<QMessageBox*>(widget);
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
        });
        window->CurrentFileName = workFile("rusak.nvt");
        window->LoadCalculation();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains("rusak.nvt"), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains("Foods (Pangan)"), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains("NetSalary (Gaji bersih)"), qPrintable(messages[0]));
        QVERIFY2(!messages[0].contains("Others"), qPrintable(messages[0]));
        QCOMPARE(window->foods->value(), 99.0L);
        QCOMPARE(window->clothings->value(), 200.0L);
        QCOMPARE(window->netsalary->value(), 123.0L);
        QVERIFY(!window->Modified);
        QVERIFY(window->HasFileName);

        // A file whose values all read opens without a word.
        writeFile(workFile("baik.nvt"), "[Norvat]\r\nFoods=1500,5\r\n");
        window->CurrentFileName = workFile("baik.nvt");
        window->LoadCalculation();
        QCOMPARE(window->foods->value(), 1500.5L);
    }

    // The file dialogs start in the user's documents folder, never in the folder the
    // program runs from; then in the folder last used, while the user may write there.
    void fileDialogsStartInTheDocumentsOrTheLastUsedFolder() {
        const TemporaryHome home;
        const QString documents = home.documents();
        QVERIFY(QFileInfo(documents).isDir());
        const QString startedIn = QDir::currentPath();
        QDir::setCurrent(programDir->path());
        const QString shared = workFile("bersama");
        QVERIFY(QDir().mkpath(shared));

        openWindow();
        // Each step: the dialog it shows, where it starts and the name it offers, and how
        // the user answers it.
        struct Step {
            const char* command;
            const char* dialog;
            QString folder;
            QString offered;
            QString chosen;
        };
        const Step steps[] = {
            {"FileSaveAs", "SaveDlg", documents, "", ""},
            {"TBItem1", "opendlg", documents, "", ""},
            {"FileSaveAs", "SaveDlg", documents, "", workFile("a.nvt")},
            {"TBItem1", "opendlg", work->path(), "", ""},
            {"FileSaveAs", "SaveDlg", work->path(), "a.nvt", shared + "/b.nvt"},
            // A folder nobody may write, as an installed program's: not even for root.
            {"chmod", "", "", "", ""},
            {"FileSaveAs", "SaveDlg", documents, "b.nvt", ""},
            {"TBItem1", "opendlg", documents, "", ""},
        };
        for (const Step& step : steps) {
            if (QString(step.command) == "chmod") {
                QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ExeOwner));
                continue;
            }
            QString folder, offered;
            whenModalShown(step.dialog, [&](QWidget* widget) {
                auto* dialog = static_cast<QFileDialog*>(widget);
                folder = dialog->directory().absolutePath();
                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                    offered = name->text();
            });
            answerFileDialog(step.dialog, step.chosen);
            action(step.command)->trigger();
            QCOMPARE(folder, step.folder);
            QCOMPARE(offered, step.offered);
        }
        QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir::setCurrent(startedIn);
    }

    void aFileWithoutSomeKeysKeepsThoseFields() {
        writeFile(workFile("part.nvt"),
                  "[Norvat]\r\nMonth=\r\nNetSalary=4000000\r\nZakatRate=0\r\n");
        openWindow();
        enter(window->OtherIncomes, "777");
        window->CurrentFileName = workFile("part.nvt");
        window->LoadCalculation();
        QCOMPARE(window->OtherIncomes->value(), 777.0L);
        QCOMPARE(window->Month->text(), QString());
        // A zero percentage keeps the calculate commands off.
        QVERIFY(!window->btnHitungZakat->isEnabled());
        QVERIFY(!action("tlbNext")->isEnabled());
        QVERIFY(!action("EditHitungZakat")->isEnabled());
    }

    void savingOverAFileKeepsItsOtherSections() {
        writeFile(workFile("shared.nvt"), "; notes\r\n[Mine]\r\nkey = kept \r\n\r\n[norvat]\r\n"
                                          "foods=1\r\n");
        openWindow();
        enter(window->foods, "42");
        window->CurrentFileName = workFile("shared.nvt");
        window->HasFileName = true;
        window->SaveCalculation();
        const QByteArray content = readAll(workFile("shared.nvt"));
        QVERIFY(content.startsWith("; notes\r\n[Mine]\r\nkey = kept \r\n\r\n[norvat]\r\n"));
        QCOMPARE(iniValue(workFile("shared.nvt"), "Norvat", "Foods"), std::string("42"));
    }

    void saveToAnotherExtensionKeepsTheBinding() {
        openWindow();
        enter(window->foods, "10");
        saveAs("one.nvt");
        enter(window->foods, "20");
        for (const char* name : {"report.txt", "upper.NVT"}) {
            saveAs(name);
            QVERIFY(QFile::exists(workFile(name)));
            QCOMPARE(window->CurrentFileName, workFile("one.nvt"));
            QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - one.nvt"));
            QVERIFY(window->Modified);
        }
        QCOMPARE(recentCaptions(), QStringList({"&1 one.nvt"}));
        // The next Save goes to the bound file without a dialog.
        action("FileSave")->trigger();
        QCOMPARE(iniValue(workFile("one.nvt"), "Norvat", "Foods"), std::string("20"));
    }

    void aFailedSaveShowsTheErrorAndKeepsTheState() {
        openWindow();
        enter(window->foods, "10");
        QString message;
        catchErrorBox(&message);
        window->CurrentFileName = workFile("missing/folder.nvt");
        window->HasFileName = true;
        action("FileSave")->trigger();
        QCOMPARE(message, "Unable to write to " + workFile("missing/folder.nvt"));
        QVERIFY(window->Modified);
        QVERIFY(window->recentFileItems.empty());
    }

    // Settings that cannot be written (a read-only home; a file nobody may write stands in
    // for it, since root writes anywhere): saving and opening complete, the caption names
    // the file, and the user hears of the recent files once in the run.
    void unwritableSettingsLeaveSavesWhole() {
        writeFile(settingsPath(), "[Norvat]\r\nGoldWeight=94\r\n");
        QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadGroup));
        openWindow();
        ErrorBoxWatch errors;
        enter(window->foods, "10");
        saveAs("satu.nvt");
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - satu.nvt"));
        QVERIFY(!window->Modified);
        QVERIFY(window->HasFileName);
        enter(window->foods, "20");
        action("FileSave")->trigger();
        saveAs("dua.nvt");
        window->recentFileItems.at(1)->trigger();
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - satu.nvt"));
        QCOMPARE(iniValue(workFile("dua.nvt"), "Norvat", "Foods"), std::string("20"));
        QTRY_COMPARE(errors.texts, QStringList{"Unable to write to " + settingsPath()});
        QCOMPARE(readAll(settingsPath()), QByteArray("[Norvat]\r\nGoldWeight=94\r\n"));
        QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void yesThenCancelInTheSaveDialogKeepsTheWork() {
        openWindow();
        enter(window->foods, "10");
        answerMessageBox("SavePrompt", QMessageBox::Yes);
        answerFileDialog("SaveDlg", QString());
        action("FileNewCalc")->trigger();
        QCOMPARE(window->foods->value(), 10.0L);
        QVERIFY(window->Modified);

        // Closing the same way keeps the window open.
        answerMessageBox("SavePrompt", QMessageBox::Yes);
        answerFileDialog("SaveDlg", QString());
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());

        answerMessageBox("SavePrompt", QMessageBox::No);
        QVERIFY(window->close());
    }

    void promptAnswersOfNewAndOpen() {
        openWindow();
        enter(window->foods, "10");
        answerMessageBox("SavePrompt", QMessageBox::Cancel);
        action("FileNewCalc")->trigger();
        QCOMPARE(window->foods->value(), 10.0L);

        answerMessageBox("SavePrompt", QMessageBox::No);
        action("FileNewCalc")->trigger();
        QCOMPARE(window->foods->value(), 0.0L);
        QVERIFY(!window->Modified);

        // Yes on a bound calculation saves without a dialog, then Open asks for the file.
        enter(window->foods, "15");
        saveAs("bound.nvt");
        enter(window->foods, "16");
        answerMessageBox("SavePrompt", QMessageBox::Yes);
        answerFileDialog("opendlg", QString());
        action("TBItem1")->trigger();
        QCOMPARE(iniValue(workFile("bound.nvt"), "Norvat", "Foods"), std::string("16"));
    }

    void resetAllAfterAnOpenStaysBound() {
        openWindow();
        enter(window->foods, "10");
        saveAs("opened.nvt");
        answerFileDialog("opendlg", workFile("opened.nvt"));
        action("TBItem1")->trigger();
        QVERIFY(window->FileOpened);
        action("FileNewCalc")->trigger();
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - Kalkulator Zakat Gaji"));

        answerMessageBox("ResetQuestion", QMessageBox::No);
        action("EditResetAll")->trigger();
        QVERIFY(!window->HasFileName);

        answerMessageBox("ResetQuestion", QMessageBox::Yes);
        action("EditResetAll")->trigger();
        QVERIFY(window->HasFileName);
        QVERIFY(window->Modified);
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - opened.nvt"));
    }

    // Opening a name that does not exist says so and changes nothing: the calculation, its
    // name, Modified, the caption and the recent files stay.
    void openingAMissingFileChangesNothing() {
        openWindow();
        enter(window->foods, "10");
        window->Modified = false;
        QString message;
        whenModalShown("NotOpenedMessage", [&message](QWidget* widget) {
            auto* box = static_cast<QMessageBox*>(widget);
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        answerFileDialog("opendlg", workFile("nothing.nvt"));
        action("TBItem1")->trigger();
        QCOMPARE(message,
                 "File \"" + workFile("nothing.nvt") + "\" tidak dapat dibuka: tidak ada.");
        QCOMPARE(window->foods->value(), 10.0L);
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - Kalkulator Zakat Gaji"));
        QVERIFY(!window->HasFileName);
        QVERIFY(!window->Modified);
        QVERIFY(recentCaptions().isEmpty());
    }

    void recentFilesKeepTheFiveNewest() {
        openWindow();
        for (int i = 1; i <= 6; ++i) {
            enter(window->foods, QString::number(i));
            saveAs(QString("file%1.nvt").arg(i));
        }
        QCOMPARE(recentCaptions(), QStringList({"&1 file6.nvt", "&2 file5.nvt", "&3 file4.nvt",
                                                "&4 file3.nvt", "&5 file2.nvt"}));
        QCOMPARE(iniValue(settingsPath(), "MRUList", "MRU1"), workFile("file6.nvt").toStdString());
        QCOMPARE(iniValue(settingsPath(), "MRUList", "MRU6"), std::string("<missing>"));

        // The File menu shows them between the print separator and "Keluar".
        QStringList shown;
        for (QAction* item : window->fileMenu->actions())
            if (item->isVisible())
                shown << (item->isSeparator() ? QString("-") : item->text());
        QCOMPARE(shown.mid(shown.size() - 8),
                 QStringList({"-", "&1 file6.nvt", "&2 file5.nvt", "&3 file4.nvt", "&4 file3.nvt",
                              "&5 file2.nvt", "-", "Keluar"}));

        // Choosing an entry opens it and moves it to the top.
        window->Modified = false;
        window->recentFileItems.at(3)->trigger();
        QCOMPARE(window->foods->value(), 3.0L);
        QCOMPARE(recentCaptions().first(), QString("&1 file3.nvt"));
        QCOMPARE(iniValue(settingsPath(), "MRUList", "MRU1"), workFile("file3.nvt").toStdString());
    }

    void recentFilesLoadWithGaps() {
        writeFile(settingsPath(), "[MRUList]\r\nMRU2=/data/a.nvt\r\nMRU4=/data/b.nvt\r\n");
        openWindow();
        QCOMPARE(recentCaptions(), QStringList({"&1 a.nvt", "&2 b.nvt"}));
    }

    void aRecentEntryAsksBeforeDroppingChanges() {
        openWindow();
        enter(window->foods, "5");
        saveAs("kept.nvt");
        enter(window->foods, "6");
        answerMessageBox("SavePrompt", QMessageBox::Cancel);
        window->recentFileItems.at(0)->trigger();
        QCOMPARE(window->foods->value(), 6.0L);
        QVERIFY(window->Modified);
    }

    void saveOfABoundUnchangedCalculationWritesAgain() {
        openWindow();
        enter(window->foods, "10");
        saveAs("again.nvt");
        writeFile(workFile("again.nvt"), "[Norvat]\r\nFoods=99\r\n");
        QVERIFY(!window->Modified);
        action("tlbSimpan")->trigger(); // no dialog is answered: none may appear
        QVERIFY(readAll(workFile("again.nvt")).contains("Foods=10\r\n"));

        // Gone for longer than another program's replacing it takes: the file is not taken
        // for a new one, and nothing is written in its place.
        QVERIFY(QFile::remove(workFile("again.nvt")));
        QString message;
        catchErrorBox(&message);
        action("tlbSimpan")->trigger();
        QTRY_COMPARE(message, "Unable to write to " + workFile("again.nvt"));
        QVERIFY(!QFile::exists(workFile("again.nvt")));
        // Save As still makes it anew.
        saveAs("again.nvt");
        QVERIFY(readAll(workFile("again.nvt")).contains("Foods=10\r\n"));
    }

    void nameAcceptedFromItsCompletionsLeavesNoListBehind_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("save as") << "FileSaveAs"
                                 << "SaveDlg";
        QTest::newRow("open") << "TBItem1"
                              << "opendlg";
    }

    // Enter on a name while the dialog's list of completions is open: the list must close
    // with the dialog, or it takes the keys meant for the window (a digit would go nowhere
    // to be seen, then into the gold price after Escape).
    void nameAcceptedFromItsCompletionsLeavesNoListBehind() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        for (const char* name : {"zakat-januari.nvt", "zakat-februari.nvt"})
            writeFile(workFile(name), "[Norvat]\n");
        openWindow();
        bool listShown = false;
        whenModalShown(dialog, [&](QWidget* widget) {
            auto* fileDialog = static_cast<QFileDialog*>(widget);
            fileDialog->setDirectory(work->path());
            auto* name = fileDialog->findChild<QLineEdit*>("fileNameEdit");
            name->clear();
            QApplication::setActiveWindow(fileDialog);
            name->setFocus(Qt::OtherFocusReason);
            // The list offers the folder's names once the dialog has read the folder.
            const auto* list = fileDialog->findChild<QAbstractItemView*>("listView");
            const bool folderRead = QTest::qWaitFor(
                [list] { return list && list->model()->rowCount(list->rootIndex()) > 0; });
            QTest::keyClicks(name, "zakat-");
            listShown =
                folderRead && QTest::qWaitFor([] { return QApplication::activePopupWidget(); });
            // Keys reach the list while it is open, as the window system delivers them.
            QWidget* target = QApplication::activePopupWidget();
            QTest::keyClick(target ? target : name, Qt::Key_Return);
        });
        // The name typed, "zakat-", names no file: opening it says so.
        if (command == "TBItem1")
            answerMessageBox("NotOpenedMessage", QMessageBox::Ok);
        action(command.toLatin1())->trigger();
        QVERIFY(listShown);
        QVERIFY(!window->findChild<QFileDialog*>(dialog)->isVisible());
        // An open list would take the next key meant for the window (a digit for the gold
        // price) until Escape.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void cancelledSaveAsKeepsTheBinding() {
        openWindow();
        saveAs("first.nvt");
        answerFileDialog("SaveDlg", QString());
        action("FileSaveAs")->trigger();
        QCOMPARE(window->CurrentFileName, workFile("first.nvt"));
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - first.nvt"));
        // The dialog offers the last confirmed name again.
        QCOMPARE(window->SaveDlg->selectedFiles().value(0), workFile("first.nvt"));
    }

    void aDeletedRecentFileKeepsTheCalculation() {
        openWindow();
        saveAs("gone.nvt");
        saveAs("other.nvt");
        QVERIFY(QFile::remove(workFile("gone.nvt")));
        enter(window->foods, "33");
        window->Modified = false;
        answerMessageBox("NotOpenedMessage", QMessageBox::No);
        window->recentFileItems.at(1)->trigger();
        QCOMPARE(window->foods->value(), 33.0L);
        QCOMPARE(window->windowTitle(), QString("Norvat 2.0 - other.nvt"));
        QCOMPARE(recentCaptions(), QStringList({"&1 other.nvt", "&2 gone.nvt"}));
        QVERIFY(!window->Modified);
    }

    void optionsApplyToTheWindowAndOkWritesTheFile() {
        openWindow();
        const QByteArray before = "[Norvat]\r\nGoldPrice=100000\r\n";
        writeFile(settingsPath(), before);
        whenModalShown("frmOptions", [](QWidget* dialog) {
            auto* weight = dialog->findChild<norvat::FloatEdit*>("goldweightX");
            weight->setValue(85);
            dialog->findChild<norvat::ColourBox*>("colorbx1")->setValue(norvat::clRed);
            dialog->findChild<QPushButton*>("btnTerapkan")->click();
            dialog->findChild<QPushButton*>("Button2")->click();
        });
        action("PeralatanPilihan")->trigger();
        // "Terapkan" reached the window; "Cancel" wrote nothing.
        QCOMPARE(window->goldweight->text(), QString("85"));
        QCOMPARE(window->puregoldprice->value(), 1000000000);
        QCOMPARE(window->nisabyear->text(), QString("Rp8.500.000,00"));
        QCOMPARE(window->sectionHeaders.front()->palette().color(QPalette::Window),
                 QColor(Qt::red));
        QVERIFY(window->Modified);
        QCOMPARE(readAll(settingsPath()), before);

        whenModalShown("frmOptions", [](QWidget* dialog) {
            dialog->findChild<norvat::FloatEdit*>("goldweightX")->setValue(90);
            dialog->findChild<QPushButton*>("Button1")->click();
        });
        action("PeralatanPilihan")->trigger();
        QCOMPARE(iniValue(settingsPath(), "Norvat", "GoldWeight"), std::string("90"));
        QCOMPARE(iniValue(settingsPath(), "Norvat", "LabelBg"), std::string("clSkyBlue"));

        // New applies what was just written.
        answerMessageBox("SavePrompt", QMessageBox::No);
        action("FileNewCalc")->trigger();
        QCOMPARE(window->goldweight->text(), QString("90"));
        QVERIFY(!window->Modified);
    }

    // The result page's new-calculation button has the focus there, so Enter presses it as
    // readily as the mouse (Alt+B too: menu_keys_test); none drops unsaved work unasked.
    void newCalculationButtonAsksBeforeDroppingChanges_data() {
        QTest::addColumn<QString>("press");
        QTest::newRow("mouse") << "mouse";
        QTest::newRow("Enter") << "Enter";
    }

    void newCalculationButtonAsksBeforeDroppingChanges() {
        QFETCH(QString, press);
        openWindow();
        enter(window->netsalary, "5000000");
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->btnUlangi));
        const auto pressButton = [&] {
            if (press == "mouse")
                QTest::mouseClick(window->btnUlangi, Qt::LeftButton);
            else
                QTest::keyClick(window->btnUlangi, Qt::Key_Return);
        };
        answerMessageBox("SavePrompt", QMessageBox::Cancel);
        pressButton();
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QCOMPARE(window->netsalary->value(), 5000000.0L);
        QVERIFY(window->Modified);

        // "No" drops the calculation and starts the next one on the input page.
        answerMessageBox("SavePrompt", QMessageBox::No);
        pressButton();
        QCOMPARE(window->nbZakat->currentIndex(), 0);
        QCOMPARE(window->netsalary->value(), 0.0L);
    }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
