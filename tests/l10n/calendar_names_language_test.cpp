#include "calc/calendar/hijri_date.h"
#include "calc/text/month_names.h"
#include "core_catalogue.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct LanguageLocale {
    const char* language;
    QLocale locale;
};

const LanguageLocale locales[] = {
    {"en", QLocale(QLocale::English, QLocale::UnitedStates)},
    {"ms", QLocale(QLocale::Malay, QLocale::Malaysia)},
};

// The catalogues name the months as the language's own locale does, and a name of any of
// the languages reads as its month whichever catalogue is installed.
TEST(MonthNamesInEachLanguage, ShownAsTheLocaleNamesThemAndReadInAnyLanguage) {
    for (const LanguageLocale& shown : locales) {
        SCOPED_TRACE(shown.language);
        const CoreCatalogue catalogue(shown.language);
        for (int month = 0; month < 12; ++month) {
            EXPECT_EQ(norvat::shownMonthName(month),
                      shown.locale.standaloneMonthName(month + 1).toStdString());
            for (const LanguageLocale& typed : locales) {
                const std::string name = typed.locale.standaloneMonthName(month + 1).toStdString();
                EXPECT_EQ(norvat::monthIndex(name), month) << name;
                EXPECT_EQ(
                    norvat::monthIndex(" " + QString::fromStdString(name).toUpper().toStdString()),
                    month)
                    << name;
            }
            EXPECT_EQ(norvat::monthIndex(norvat::monthNames()[month]), month);
        }
    }
}

TEST(MonthNamesInEachLanguage, AMonthTextIsShownInTheLanguageWhereItNamesAMonth) {
    const struct {
        const char* language;
        const char* text;
        const char* shown;
    } cases[] = {
        {"id", "agustus", "agustus"},   {"id", "August", "August"},
        {"id", "Ogos", "Ogos"},         {"en", "Augustus", "August"},
        {"en", "agustus", "August"},    {"en", "Ogos", "August"},
        {"en", "Ramadhan", "Ramadhan"}, {"en", "", ""},
        {"ms", "Augustus", "Ogos"},     {"ms", "Nopember", "November"},
        {"ms", "april", "april"},       {"ms", "Mei 2025", "Mei 2025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.text);
        const CoreCatalogue catalogue(c.language);
        EXPECT_EQ(norvat::shownMonthText(c.text), c.shown);
    }
}

TEST(HijriNamesInEachLanguage, MonthsAndReckoningAsTheLanguageWritesThem) {
    const QDate shawwal(2024, 4, 10);
    const struct {
        const char* language;
        const char* date;
        const char* tabular;
        const char* ramadan;
        const char* lastMonth;
    } cases[] = {
        {"id", "1 Syawal 1445 H", "aritmetika", "Ramadan", "Zulhijah"},
        {"en", "1 Shawwal 1445 AH", "arithmetic", "Ramadan", "Dhu al-Hijjah"},
        {"ms", "1 Syawal 1445 H", "aritmetik", "Ramadan", "Zulhijah"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const CoreCatalogue catalogue(c.language);
        EXPECT_EQ(norvat::hijriText(shawwal), c.date);
        EXPECT_EQ(
            norvat::hijriReckoning(norvat::hijriDate(shawwal, norvat::HijriCalendar::Tabular)),
            c.tabular);
        EXPECT_EQ(norvat::hijriMonthName(9), c.ramadan);
        EXPECT_EQ(norvat::hijriMonthName(12), c.lastMonth);
        EXPECT_EQ(norvat::hijriMonthName(13), "");
    }
}

} // namespace
