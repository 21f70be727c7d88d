// An installed copy (program in <prefix>/bin, its files in <prefix>/share/norvat) keeps
// each user's settings in a copy of their own, whoever runs it, and never writes its own
// folders; a copy run from a folder of its own keeps them beside itself while it may write
// there.

#include "main_window_fixture.h"

#include "calc/files/file_access.h"
#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "calc/zakat/currency_amount.h"
#include "controls/active_locale.h"
#include "controls/currency_edit.h"
#include "forms/options_target.h"
#include "forms/upilihan.h"
#include "forms/uutama.h"

#include <QDir>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using testing_support::readAll;

namespace {

// The options dialog needs a target to hand its values to. This one drops them, so the tests can
// judge a save only by the files it leaves.
class IgnoredTarget : public norvat::OptionsTarget {
public:
    void applyOptions(norvat::CurrencyAmount, long double, norvat::Colour,
                      norvat::Colour) override {}
};

// Creates missing parent folders first, because opening a file for writing does not make them. Old
// content is replaced, and the bytes reach the disk when the file closes on return. A failed
// QVERIFY leaves only this helper: the test is marked as failed, but its caller runs on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The two copies differ in both keys, so a test can tell which one was read: a.nvt with 1000 is
// the shipped file, b.nvt with 2000 the user's.
const QByteArray programCopy = "[MRUList]\r\nMRU1=/data/a.nvt\r\n[Norvat]\r\nGoldPrice=1000\r\n";
const QByteArray userCopy = "[MRUList]\r\nMRU1=/data/b.nvt\r\n[Norvat]\r\nGoldPrice=2000\r\n";

// Reads that find nothing before the file is found again, as while another copy replaces
// it on a file system that removes the name first.
int missingReads = 0;
// Each missing read uses up one count. With missingReads at 2, the first two calls return an empty
// result and the third reads the file.
norvat::FileRead readAfterVanishing(const std::string& path) {
    if (missingReads > 0) {
        --missingReads;
        return {};
    }
    return norvat::readFile(path);
}

} // namespace

// The tests share no files: init gives each test, and each data row, a new pair of folders. Tests
// that run a copy call useCopy first, since it sets the program folder that the settings paths
// depend on.
class InstalledCopyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;
    // Kept apart from root, so that saving the user's settings never counts as writing beside the
    // program.
    std::unique_ptr<QTemporaryDir> configHome;

    // The program's folder: the root itself for a copy of its own, root/bin when installed.
    QString programFolder(bool installed) const {
        return installed ? root->filePath("bin") : root->path();
    }
    QString dataFolder(bool installed) const {
        return installed ? root->filePath("share/norvat") : root->path();
    }
    // Asks the program for its path, so it holds only after useCopy. userFile, in contrast, is
    // built by hand, to check the program's answer against.
    QString programFile() const { return norvat::programSettingsPath(); }
    QString userFile() const { return configHome->filePath("Norvat/Norvat.ini"); }

    // Lays out a copy of the program, with the settings file it ships, and runs from it.
    void useCopy(bool installed, bool writable) {
        QDir().mkpath(programFolder(installed));
        QDir().mkpath(dataFolder(installed));
        norvat::setProgramDirectory(programFolder(installed));
        // Must follow setProgramDirectory, which hands the question of writability back to the
        // system and would undo this override.
        norvat::setProgramDirectoryWritable(writable);
        writeBytes(dataFolder(installed) + "/Norvat.ini", programCopy);
    }

    // Every file under the program's root, the settings file it shipped with excepted.
    QStringList writtenBesideTheProgram() const {
        QStringList written;
        // Hidden files are included, so a leftover dot file counts as a write too. Folders alone
        // are not listed.
        QDirIterator files(root->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            // The shipped file is excepted by its content as well as its name: a Norvat.ini whose
            // price became 3000 is listed as written.
            if (!file.endsWith("/Norvat.ini") || readAll(file) != programCopy)
                written << file;
        }
        return written;
    }

private slots:
    void init() {
        root = std::make_unique<QTemporaryDir>();
        configHome = std::make_unique<QTemporaryDir>();
        // Set before any test body runs, so that settings go to the temporary folder and not to
        // those of the person running the tests.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome->path()));
        norvat::setActiveLocaleFormat(testing_support::englishFormat());
    }

    // Runs after each test and data row; a count other than zero fails the one that has just
    // finished.
    void cleanup() { QCOMPARE(testing_support::dropPendingAnswers(), 0); }

    void theUserCopyLivesInTheConfigurationFolder() {
        QCOMPARE(norvat::userSettingsPath(), userFile());
    }

    // The base-directory convention: a relative XDG_CONFIG_HOME is no place, and what
    // Norvat creates there is its user's alone.
    void theUserCopyIsPrivateAndNeverRelative() {
        const QByteArray absolute = qgetenv("XDG_CONFIG_HOME");
        // Only the path is asked for under this value. The dialog that saves runs after an
        // absolute path is set again, so the real home folder is left alone.
        qputenv("XDG_CONFIG_HOME", "relative/config");
        QCOMPARE(norvat::userSettingsPath(), QDir::homePath() + "/.config/Norvat/Norvat.ini");
        // The folder "deeper" does not exist yet, so the save below has to create it, and its mode
        // can be checked. The trailing slash must not show up in the result.
        qputenv("XDG_CONFIG_HOME", absolute + "/deeper/");
        QCOMPARE(norvat::userSettingsPath(), configHome->filePath("deeper/Norvat/Norvat.ini"));

        useCopy(true, false);
        // Under this mask, default modes would come out as 0755 for folders and 0644 for files.
        // The private modes checked below can therefore come only from the program, not from a
        // strict mask in the environment.
        const mode_t oldMask = umask(022);
        IgnoredTarget target;
        norvat::TfrmOptions dialog(nullptr, &target);
        dialog.show();
        dialog.findChild<QPushButton*>("Button1")->click();
        umask(oldMask);
        // Gives the permission bits without the file type, or -1 if the path cannot be read, so a
        // missing file fails the comparison.
        const auto modeOf = [](const QString& path) {
            struct stat info {};
            return ::stat(QFile::encodeName(path).constData(), &info) == 0
                       ? static_cast<int>(info.st_mode & 0777)
                       : -1;
        };
        QCOMPARE(modeOf(configHome->filePath("deeper")), 0700);
        QCOMPARE(modeOf(configHome->filePath("deeper/Norvat")), 0700);
        QCOMPARE(modeOf(configHome->filePath("deeper/Norvat/Norvat.ini")), 0600);
        qputenv("XDG_CONFIG_HOME", absolute);
    }

    // Once read, the settings are not taken for new while another copy replaces them.
    void settingsMissingForAMomentKeepTheirOtherSections() {
        useCopy(false, true);
        writeBytes(programFile(), "[Norvat]\r\nGoldWeight=85\r\n[Notes]\r\nkept=1\r\n");
        // The result is dropped on purpose. This read lets the program know that the file exists,
        // which is what separates a passing gap from a first run.
        norvat::openSettingsFile();
        missingReads = 2;
        // The previous reader is returned and put back as soon as the file is open, so the save
        // and later tests read normally.
        const norvat::FileReader real = norvat::replaceFileReader(readAfterVanishing);
        norvat::ProfileFile file = norvat::openSettingsFile();
        norvat::replaceFileReader(real);
        file.writeString("Norvat", "GoldWeight", "94");
        norvat::saveSettingsFile(file);
        // Compares the whole file: GoldWeight goes from 85 to 94, and the Notes section would be
        // gone if the empty reads had been taken for a new file.
        QCOMPARE(readAll(programFile()),
                 QByteArray("[Norvat]\r\nGoldWeight=94\r\n[Notes]\r\nkept=1\r\n"));
    }

    void theProgramFindsItsFilesInItsLayout_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("data");
        QTest::newRow("build folder")
            << QStringList{"build/app"} << "build/app" << false << "build/app";
        QTest::newRow("installed under a prefix") << QStringList{"usr/bin", "usr/share/norvat"}
                                                  << "usr/bin" << true << "usr/share/norvat";
        // A folder named bin is not enough: without share/norvat next to it, the program's files
        // are looked for in bin itself.
        QTest::newRow("a bin folder without the installed files")
            << QStringList{"usr/bin", "usr/share/other"} << "usr/bin" << false << "usr/bin";
        QTest::newRow("beside an installed layout, not in its bin")
            << QStringList{"usr/app", "usr/share/norvat"} << "usr/app" << false << "usr/app";
    }

    // Both functions take the folder as an argument, so the rows need only empty folders under
    // root and no useCopy.
    void theProgramFindsItsFilesInItsLayout() {
        QFETCH(QStringList, folders);
        QFETCH(QString, program);
        QFETCH(bool, installed);
        QFETCH(QString, data);
        for (const QString& folder : folders)
            QVERIFY(QDir().mkpath(root->filePath(folder)));
        QCOMPARE(norvat::isInstalledIn(root->filePath(program)), installed);
        QCOMPARE(norvat::dataDirectoryOf(root->filePath(program)), root->filePath(data));
    }

    // The rows follow one rule: the user copy is used when the program is installed or may not
    // write its folder. A shown price of 2000 means that copy was read; 1000 means the shipped
    // file was, even when the save then goes to the user copy.
    void optionsReadAndWriteWhereTheCopyAllows_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("hasUserCopy");
        QTest::addColumn<int>("shownPrice");
        QTest::addColumn<bool>("writtenToUserCopy");
        QTest::newRow("own copy") << false << true << false << 1000 << false;
        QTest::newRow("own copy ignores a user copy") << false << true << true << 1000 << false;
        QTest::newRow("copy in a folder it may not write, first save copies the shipped file")
            << false << false << false << 1000 << true;
        QTest::newRow("copy in a folder it may not write, the user copy wins")
            << false << false << true << 2000 << true;
        QTest::newRow("installed, first save copies the shipped file")
            << true << false << false << 1000 << true;
        QTest::newRow("installed, the user copy wins") << true << false << true << 2000 << true;
        // Root may write the installed folders, and must not: its settings are its own.
        QTest::newRow("installed, run by root") << true << true << false << 1000 << true;
        QTest::newRow("installed, run by root with a copy of its own")
            << true << true << true << 2000 << true;
    }

    void optionsReadAndWriteWhereTheCopyAllows() {
        QFETCH(bool, installed);
        QFETCH(bool, writable);
        QFETCH(bool, hasUserCopy);
        QFETCH(int, shownPrice);
        QFETCH(bool, writtenToUserCopy);
        useCopy(installed, writable);
        if (hasUserCopy)
            writeBytes(userFile(), userCopy);

        IgnoredTarget target;
        norvat::TfrmOptions dialog(nullptr, &target);
        dialog.show();
        auto* price = dialog.findChild<norvat::CurrencyEdit*>("PureGoldPriceX");
        // Amounts are held in ten-thousandths, so a price of 1000 is compared as 10000000.
        QCOMPARE(price->value(), norvat::CurrencyAmount(shownPrice) * 10000);
        price->setValue(norvat::CurrencyAmount(3000) * 10000);
        dialog.findChild<QPushButton*>("Button1")->click();

        const QString written = writtenToUserCopy ? userFile() : programFile();
        // The file that supplied the shown price is also the one whose other content must survive.
        // On a first save that is the shipped file, though the result lands in the user copy.
        const QByteArray before = shownPrice == 2000 ? userCopy : programCopy;
        QByteArray expected = before;
        expected.replace("GoldPrice=" + QByteArray::number(shownPrice), "GoldPrice=3000");
        // Only the changed key differs; the recent files travel along.
        QVERIFY2(readAll(written).startsWith(expected.left(expected.indexOf("GoldPrice"))),
                 readAll(written).constData());
        QVERIFY(readAll(written).contains("GoldPrice=3000\r\n"));
        if (written != programFile())
            QCOMPARE(writtenBesideTheProgram(), QStringList());
        // A copy that keeps its settings beside itself must leave the user copy byte for byte as
        // it was, or not create one.
        if (written != userFile())
            QCOMPARE(readAll(userFile()), hasUserCopy ? userCopy : QByteArray());
    }

    // A copy that another user unpacked is theirs: whoever else runs it, root included,
    // keeps settings of their own and leaves the folder as it was.
    void aCopyInAnotherUsersFolderKeepsSettingsPerUser() {
        useCopy(false, true);
        norvat::setProgramDirectory(programFolder(false)); // the system decides again
        const QByteArray folder = QFile::encodeName(programFolder(false));
        // Only the folder changes hands, not the files in it. Ownership does not stop root from
        // writing, so the program has to go by who owns the folder.
        if (geteuid() != 0 || chown(folder.constData(), 65534, 65534) != 0)
            QSKIP("only root can give a folder to another user");
        IgnoredTarget target;
        norvat::TfrmOptions dialog(nullptr, &target);
        dialog.show();
        dialog.findChild<norvat::CurrencyEdit*>("PureGoldPriceX")
            ->setValue(norvat::CurrencyAmount(3000) * 10000);
        dialog.findChild<QPushButton*>("Button1")->click();
        QVERIFY(readAll(userFile()).contains("GoldPrice=3000\r\n"));
        QCOMPARE(writtenBesideTheProgram(), QStringList());

        // Given back to its user, the copy keeps them beside itself again.
        QCOMPARE(chown(folder.constData(), 0, 0), 0);
        // Removed so that the last check can show that the second save did not create it again.
        QFile::remove(userFile());
        // The folder's owner has changed since the last call, so the program is made to decide
        // afresh before the second dialog opens.
        norvat::setProgramDirectory(programFolder(false));
        norvat::TfrmOptions own(nullptr, &target);
        own.show();
        own.findChild<QPushButton*>("Button1")->click();
        QVERIFY(!QFile::exists(userFile()));
    }

    void theMainWindowKeepsItsRecentFilesInTheUserCopy_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("writable");
        QTest::newRow("copy in a folder it may not write") << false << false;
        QTest::newRow("installed") << true << false;
        QTest::newRow("installed, run by root") << true << true;
    }

    // The user copy is written before the window exists, so the window finds it whenever it first
    // reads its settings. The recent file and the price must then both come from it.
    void theMainWindowKeepsItsRecentFilesInTheUserCopy() {
        QFETCH(bool, installed);
        QFETCH(bool, writable);
        useCopy(installed, writable);
        writeBytes(userFile(), userCopy);
        // Lies outside root, so the saved calculation itself is not counted as a write beside the
        // program.
        QTemporaryDir work;
        norvat::TfrmUtama window;
        window.setClock([] { return QDate(2004, 3, 5); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.recentFiles().entries(), std::vector<std::string>{"/data/b.nvt"});
        QCOMPARE(window.puregoldprice->value(), norvat::CurrencyAmount(2000) * 10000);

        window.CurrentFileName = work.filePath("saved.nvt");
        window.SaveCalculation();
        QCOMPARE(writtenBesideTheProgram(), QStringList());
        QVERIFY(readAll(userFile()).contains("saved.nvt"));
        // Saving the recent files must not carry the shipped price over the user's 2000.
        QVERIFY(!readAll(userFile()).contains("GoldPrice=1000"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here as well.
QTEST_MAIN(InstalledCopyTest)
#include "installed_copy_test.moc"
