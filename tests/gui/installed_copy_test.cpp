// An installed copy lies in a folder its users cannot write: their settings go to a copy
// of their own, while a writable folder keeps the settings beside the program.

#include "main_window_fixture.h"

#include "calc/currency_amount.h"
#include "controls/active_locale.h"
#include "controls/currency_edit.h"
#include "forms/options_target.h"
#include "forms/program_files.h"
#include "forms/upilihan.h"
#include "forms/uutama.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using testing_support::readAll;

namespace {

class IgnoredTarget : public norvat::OptionsTarget {
public:
    void applyOptions(norvat::CurrencyAmount, long double, norvat::Colour,
                      norvat::Colour) override {}
};

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray programCopy = "[MRUList]\r\nMRU1=/data/a.nvt\r\n[Norvat]\r\nGoldPrice=1000\r\n";
const QByteArray userCopy = "[MRUList]\r\nMRU1=/data/b.nvt\r\n[Norvat]\r\nGoldPrice=2000\r\n";

} // namespace

class InstalledCopyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<QTemporaryDir> configHome;

    QString programFile() const { return programDir->filePath("Norvat.ini"); }
    QString userFile() const { return configHome->filePath("Norvat/Norvat.ini"); }

private slots:
    void init() {
        programDir = std::make_unique<QTemporaryDir>();
        configHome = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome->path()));
        norvat::setProgramDirectory(programDir->path());
        norvat::setActiveLocaleFormat(testing_support::englishFormat());
        writeBytes(programFile(), programCopy);
    }

    void cleanup() { QCOMPARE(testing_support::dropPendingAnswers(), 0); }

    void theUserCopyLivesInTheConfigurationFolder() {
        QCOMPARE(norvat::userSettingsPath(), userFile());
    }

    void optionsReadAndWriteWhereTheFolderAllows_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("hasUserCopy");
        QTest::addColumn<int>("shownPrice");
        QTest::addColumn<bool>("writtenToUserCopy");
        QTest::newRow("portable copy") << true << false << 1000 << false;
        QTest::newRow("portable copy ignores a user copy") << true << true << 1000 << false;
        QTest::newRow("installed, first save copies the shipped file")
            << false << false << 1000 << true;
        QTest::newRow("installed, the user copy wins") << false << true << 2000 << true;
    }

    void optionsReadAndWriteWhereTheFolderAllows() {
        QFETCH(bool, writable);
        QFETCH(bool, hasUserCopy);
        QFETCH(int, shownPrice);
        QFETCH(bool, writtenToUserCopy);
        norvat::setProgramDirectoryWritable(writable);
        if (hasUserCopy)
            writeBytes(userFile(), userCopy);

        IgnoredTarget target;
        norvat::TfrmOptions dialog(nullptr, &target);
        dialog.show();
        auto* price = dialog.findChild<norvat::CurrencyEdit*>("PureGoldPriceX");
        QCOMPARE(price->value(), norvat::CurrencyAmount(shownPrice) * 10000);
        price->setValue(norvat::CurrencyAmount(3000) * 10000);
        dialog.findChild<QPushButton*>("Button1")->click();

        const QString written = writtenToUserCopy ? userFile() : programFile();
        const QByteArray before = shownPrice == 2000 ? userCopy : programCopy;
        QByteArray expected = before;
        expected.replace("GoldPrice=" + QByteArray::number(shownPrice), "GoldPrice=3000");
        // Only the changed key differs; the recent files travel along.
        QVERIFY2(readAll(written).startsWith(expected.left(expected.indexOf("GoldPrice"))),
                 readAll(written).constData());
        QVERIFY(readAll(written).contains("GoldPrice=3000\r\n"));
        if (written != programFile())
            QCOMPARE(readAll(programFile()), programCopy);
        if (written != userFile())
            QCOMPARE(readAll(userFile()), hasUserCopy ? userCopy : QByteArray());
    }

    void theMainWindowKeepsItsRecentFilesInTheUserCopy() {
        norvat::setProgramDirectoryWritable(false);
        writeBytes(userFile(), userCopy);
        norvat::TfrmUtama window;
        window.setClock([] { return QDate(2004, 3, 5); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.recentFiles().entries(), std::vector<std::string>{"/data/b.nvt"});
        QCOMPARE(window.puregoldprice->value(), norvat::CurrencyAmount(2000) * 10000);

        window.CurrentFileName = programDir->filePath("saved.nvt");
        window.SaveCalculation();
        QCOMPARE(readAll(programFile()), programCopy);
        QVERIFY(readAll(userFile()).contains("saved.nvt"));
        QVERIFY(!readAll(userFile()).contains("GoldPrice=1000"));
    }
};

QTEST_MAIN(InstalledCopyTest)
#include "installed_copy_test.moc"
