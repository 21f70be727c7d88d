/*
 * Pins the month names and Hijri dates that the core gives in each interface language. Each test
 * walks a table and builds a CoreCatalogue in every pass; the functions under test take no
 * language, so what they return depends on the catalogue alive at that moment. It goes out of
 * scope at the end of the pass, which puts the source language back before the next row installs
 * its own.
 */
#include "calc/calendar/hijri_date.h"
#include "calc/text/month_names.h"
#include "core_catalogue.h"

#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

struct LanguageMonths {
    const char* language;
    std::array<const char*, 12> names;
};

const LanguageMonths languages[] = {
    {"en",
     {"January", "February", "March", "April", "May", "June", "July", "August", "September",
      "October", "November", "December"}},
    {"ms",
     {"Januari", "Februari", "Mac", "April", "Mei", "Jun", "Julai", "Ogos", "September", "Oktober",
      "November", "Disember"}},
};

// Each catalogue names the months as its language writes them, and a name of any of the
// languages reads as its month whichever catalogue is installed.
TEST(MonthNamesInEachLanguage, ShownInTheLanguageAndReadInAnyLanguage) {
    for (const LanguageMonths& shown : languages) {
        SCOPED_TRACE(shown.language);
        const CoreCatalogue catalogue(shown.language);
        for (int month = 0; month < 12; ++month) {
            EXPECT_EQ(norvat::shownMonthName(month), shown.names[month]);
            // Reading crosses the languages: with the English catalogue installed, "Ogos" must
            // still give 7, just as "August" does.
            for (const LanguageMonths& typed : languages) {
                const std::string name = typed.names[month];
                EXPECT_EQ(norvat::monthIndex(name), month) << name;
                // Neither a leading space nor capitals may matter: " OGOS" is month 7 too.
                EXPECT_EQ(
                    norvat::monthIndex(" " + QString::fromStdString(name).toUpper().toStdString()),
                    month)
                    << name;
            }
            EXPECT_EQ(norvat::monthIndex(norvat::monthNames()[month]), month);
        }
    }
}

// Under "id" a text comes back as it was typed, even "Ogos". Under the others a month name of
// another language is replaced, so "Augustus" becomes "August" or "Ogos", but one that differs
// from the language's own name only in case, as "april" does in Malay, stays. "Mei 2025" is not a
// month name as a whole and stays too.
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
        // Hijri months count from 1, unlike the index from 0 that monthIndex() gives, and 13
        // yields an empty text.
        EXPECT_EQ(norvat::hijriMonthName(9), c.ramadan);
        EXPECT_EQ(norvat::hijriMonthName(12), c.lastMonth);
        EXPECT_EQ(norvat::hijriMonthName(13), "");
    }
}

} // namespace
