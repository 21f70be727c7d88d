// The language norvat-report speaks: chosen at its start from the settings and the desktop,
// with the catalogues it carries. How the choice is made is tested with the core.

#include "calc/files/program_files.h"
#include "calc/text/interface_language.h"
#include "tests/calc/temp_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

// Failures show the texts, not their bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace norvat;

namespace {

// norvat-report carries the catalogues of the tree, as the window does.
TEST(ReportLanguage, TheCataloguesOfTheTreeAreEmbedded) {
    int argc = 1;
    char name[] = "calc_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);

    EXPECT_EQ(installTranslations("id"), 1); // Qt's own texts
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"), QString("Simpan"));
    EXPECT_EQ(installTranslations("xx"), 0);

    // A language is offered exactly when the tree has catalogues of Norvat's own for it.
    const QDir translations(QStringLiteral(NORVAT_SOURCE_DIR "/translations"));
    ASSERT_TRUE(translations.exists("qt_id.ts"));
    QStringList expected = {"id"};
    for (const QString& code : {QStringLiteral("en"), QStringLiteral("ms")})
        if (!translations.entryList({"norvat_*_" + code + ".ts"}).isEmpty())
            expected << code;
    EXPECT_EQ(availableInterfaceLanguages(), expected);
}

// The language norvat-report starts in, as the window does: the settings file where the
// window keeps it, then the environment; and the Qt catalogue of that language is in.
TEST(ReportLanguage, TheStartReadsTheSettingsFileAndTheEnvironment) {
    struct Case {
        const char* stored; // nullptr: no settings file
        const char* language;
        const char* lang;
        const char* wanted; // Indonesian when this build has no catalogue for it
    };
    const Case cases[] = {
        {"Language=ms", "", "en_US.UTF-8", "ms"}, {"Language=en", "ms", "ms_MY.UTF-8", "en"},
        {"Language=id", "", "ms_MY.UTF-8", "id"}, {"Language=Auto", "", "ms_MY.UTF-8", "ms"},
        {nullptr, "ms", "en_US.UTF-8", "ms"},     {nullptr, "", "fr_FR.UTF-8", "id"},
    };
    // The Qt catalogues are there in every build; their "Retry" tells which one is in.
    const QMap<QString, QString> retry = {
        {"id", "Coba Lagi"}, {"ms", "Cuba Lagi"}, {"en", "Retry"}};
    const QByteArray keptLanguage = qgetenv("LANGUAGE"), keptLang = qgetenv("LANG"),
                     keptAll = qgetenv("LC_ALL"), keptMessages = qgetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        TempFolder folder;
        if (c.stored)
            folder.write("Norvat.ini", std::string("[Norvat]\r\n") + c.stored + "\r\n");
        setProgramDirectory(QString::fromStdString(folder.path(".")));
        qputenv("LANGUAGE", c.language);
        qputenv("LANG", c.lang);
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        int argc = 1;
        char name[] = "calc_tests";
        char* argv[] = {name, nullptr};
        const QCoreApplication application(argc, argv);

        const QString wanted = c.wanted;
        const QString expected = availableInterfaceLanguages().contains(wanted) ? wanted : "id";
        EXPECT_EQ(startInterfaceLanguage(), expected) << (c.stored ? c.stored : "(no file)");
        EXPECT_EQ(interfaceLanguage(), expected);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Retry"), retry[expected]);
    }
    qputenv("LANGUAGE", keptLanguage);
    qputenv("LANG", keptLang);
    qputenv("LC_ALL", keptAll);
    qputenv("LC_MESSAGES", keptMessages);
    setProgramDirectory(QString());
    setInterfaceLanguage("id");
}

} // namespace
