#include "calc/interface_language.h"
#include "calc/program_files.h"

#include "temp_folder.h"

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

const QStringList allLanguages = {"id", "en", "ms"};
const QStringList withoutEnglish = {"id", "ms"};

struct Environment {
    const char* setting;
    const char* language; // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    QStringList offered;
    const char* chosen;
};

TEST(InterfaceLanguage, FollowsTheSettingThenTheDesktopAsGettextDoes) {
    const Environment cases[] = {
        // setting, LANGUAGE, LC_ALL, LC_MESSAGES, LANG
        {"Auto", "", "", "", "", allLanguages, "id"},
        {"Auto", "", "", "", "en_US.UTF-8", allLanguages, "en"},
        {"Auto", "", "", "", "ms_MY.UTF-8", allLanguages, "ms"},
        {"Auto", "", "", "", "id_ID.UTF-8", allLanguages, "id"},
        {"Auto", "", "", "", "en_GB", allLanguages, "en"},
        {"Auto", "", "", "", "ms", allLanguages, "ms"},
        {"Auto", "", "", "", "EN_us.utf8", allLanguages, "en"},
        {"Auto", "", "", "", "ms_MY@latin", allLanguages, "ms"},
        // A language Norvat has no catalogue for, or one that starts like an offered one.
        {"Auto", "", "", "", "fr_FR.UTF-8", allLanguages, "id"},
        {"Auto", "", "", "", "mse_TD", allLanguages, "id"},
        // LC_ALL over LC_MESSAGES over LANG.
        {"Auto", "", "", "en_GB.UTF-8", "ms_MY.UTF-8", allLanguages, "en"},
        {"Auto", "", "ms_MY.UTF-8", "en_US.UTF-8", "id_ID.UTF-8", allLanguages, "ms"},
        {"Auto", "", "C.UTF-8", "en_US.UTF-8", "ms_MY.UTF-8", allLanguages, "id"},
        // LANGUAGE over all three: its first entry Norvat has, else Indonesian.
        {"Auto", "ms:en", "", "", "en_US.UTF-8", allLanguages, "ms"},
        {"Auto", "fr:de:en_GB", "ms_MY.UTF-8", "", "", allLanguages, "en"},
        {"Auto", "fr", "en_US.UTF-8", "", "", allLanguages, "id"},
        {"Auto", "en", "", "", "id_ID.UTF-8", allLanguages, "en"},
        // ...but not under the C locale, set or unset.
        {"Auto", "en", "C", "", "", allLanguages, "id"},
        {"Auto", "ms", "C.UTF-8", "", "", allLanguages, "id"},
        {"Auto", "en", "", "POSIX", "", allLanguages, "id"},
        {"Auto", "en", "", "", "", allLanguages, "id"},
        // The setting names the language whatever the desktop says.
        {"en", "ms", "ms_MY.UTF-8", "", "", allLanguages, "en"},
        {"ms", "", "", "", "en_US.UTF-8", allLanguages, "ms"},
        {"id", "en", "en_US.UTF-8", "", "", allLanguages, "id"},
        {"EN", "", "", "", "", allLanguages, "en"},
        // An unknown or empty setting is taken as "Auto".
        {"fr", "", "", "", "ms_MY.UTF-8", allLanguages, "ms"},
        {"", "", "", "", "en_US.UTF-8", allLanguages, "en"},
        // A language without catalogues in this build is not offered.
        {"en", "", "", "", "", withoutEnglish, "id"},
        {"Auto", "", "", "", "en_US.UTF-8", withoutEnglish, "id"},
        {"Auto", "en:ms", "en_US.UTF-8", "", "", withoutEnglish, "ms"},
        {"Auto", "", "", "", "ms_MY.UTF-8", {"id"}, "id"},
    };
    for (const Environment& c : cases)
        EXPECT_EQ(chooseInterfaceLanguage(c.setting, c.language, c.lcAll, c.lcMessages, c.lang,
                                          c.offered),
                  QString(c.chosen))
            << "setting " << c.setting << ", LANGUAGE " << c.language << ", LC_ALL " << c.lcAll
            << ", LC_MESSAGES " << c.lcMessages << ", LANG " << c.lang << ", offered "
            << c.offered.join(' ').toStdString();
}

// The catalogues are embedded wherever the core is: norvat-report speaks as the window does.
TEST(InterfaceLanguage, TheCoreCarriesTheCataloguesOfTheTree) {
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

// The language the start picks as the window and norvat-report do: the settings file where
// the window keeps it, then the environment; and the Qt catalogue of that language is in.
TEST(InterfaceLanguage, TheStartReadsTheSettingsFileAndTheEnvironment) {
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

TEST(InterfaceLanguage, IsIndonesianUntilChosen) {
    EXPECT_EQ(interfaceLanguage(), QString("id"));
    setInterfaceLanguage("ms");
    EXPECT_EQ(interfaceLanguage(), QString("ms"));
    setInterfaceLanguage("id");
}

} // namespace
