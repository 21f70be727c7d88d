#include "calc/text/interface_language.h"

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

TEST(InterfaceLanguage, IsIndonesianUntilChosen) {
    EXPECT_EQ(interfaceLanguage(), QString("id"));
    setInterfaceLanguage("ms");
    EXPECT_EQ(interfaceLanguage(), QString("ms"));
    setInterfaceLanguage("id");
}

} // namespace
