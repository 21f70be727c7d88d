/*
 * Checks how the texts of Windows' regional settings become a LocaleFormat and what moneyText then
 * makes of an amount. Each test fills a RegionalSettings with strings, passes it through
 * localeFormatFrom and compares either the finished money text or single fields of the format. The
 * tables cover whole locales, each currency form number by itself, values out of range and the
 * grouping text.
 */
#include "calc/text/number_text.h"
#include "calc/text/regional_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using norvat::LocaleFormat;
using norvat::RegionalSettings;

// Windows' regional settings for a few locales as Windows 10 reports them, and the money
// texts its own documentation of the currency forms shows for them.
struct DocumentedLocale {
    const char* name;
    // Filled by position: symbol, positive form, negative form, decimals, decimal separator,
    // thousand separator, grouping, first day of the week. All are texts, so swapping two members
    // would still compile and shift every table here.
    RegionalSettings settings;
    const char* positive; // 1234567.891
    const char* negative; // -1234567.891
    // Counts from 1 while the setting's text counts from 0: "0" gives 1 and "6" gives 7.
    int firstDayOfWeek;
};

TEST(RegionalSettings, GiveTheMoneyTextsWindowsDocumentsForItsLocales) {
    const DocumentedLocale locales[] = {
        {"en-US",
         {"$", "0", "0", "2", ".", ",", "3;0", "6"},
         "$1,234,567.89",
         "($1,234,567.89)",
         7},
        {"de-DE",
         {"€", "3", "8", "2", ",", ".", "3;0", "0"},
         "1.234.567,89 €",
         "-1.234.567,89 €",
         1},
        {"fr-FR",
         {"€", "3", "8", "2", ",", "\u202f", "3;0", "0"},
         "1\u202f234\u202f567,89 €",
         "-1\u202f234\u202f567,89 €",
         1},
        {"id-ID",
         {"Rp", "0", "1", "2", ",", ".", "3;0", "6"},
         "Rp1.234.567,89",
         "-Rp1.234.567,89",
         7},
        {"ms-MY",
         {"RM", "0", "1", "2", ".", ",", "3;0", "0"},
         "RM1,234,567.89",
         "-RM1,234,567.89",
         1},
    };
    for (const DocumentedLocale& locale : locales) {
        const LocaleFormat format = norvat::localeFormatFrom(locale.settings);
        EXPECT_EQ(norvat::moneyText(1234567.891L, format), locale.positive) << locale.name;
        EXPECT_EQ(norvat::moneyText(-1234567.891L, format), locale.negative) << locale.name;
        EXPECT_EQ(format.firstDayOfWeek, locale.firstDayOfWeek) << locale.name;
    }
}

// Every documented form, from the example Windows gives for each ("$1.1", "($1.1)" ...).
TEST(RegionalSettings, PlaceSymbolSignAndBracketsAsEachFormNumber) {
    const char* positives[] = {"$1.1", "1.1$", "$ 1.1", "1.1 $"};
    // The index is the form number, so the order matters: entry 8 is "-1.1 $", the form that de-DE
    // asks for above with "8".
    const char* negatives[] = {"($1.1)", "-$1.1",  "$-1.1",   "$1.1-",  "(1.1$)", "-1.1$",
                               "1.1-$",  "1.1$-",  "-1.1 $",  "-$ 1.1", "1.1 $-", "$ 1.1-",
                               "$ -1.1", "1.1- $", "($ 1.1)", "(1.1 $)"};
    RegionalSettings settings{"$", "0", "0", "1", ".", ",", "3;0", "0"};
    for (int form = 0; form < 4; ++form) {
        settings.positiveForm = std::to_string(form);
        EXPECT_EQ(norvat::moneyText(1.1L, norvat::localeFormatFrom(settings)), positives[form])
            << "positive form " << form;
    }
    for (int form = 0; form < 16; ++form) {
        settings.negativeForm = std::to_string(form);
        EXPECT_EQ(norvat::moneyText(-1.1L, norvat::localeFormatFrom(settings)), negatives[form])
            << "negative form " << form;
    }
}

TEST(RegionalSettings, ValuesOutOfTheirRangeKeepTheCLocales) {
    const LocaleFormat c = LocaleFormat::cLocale();
    // Forms end at 3 and 15 and the day at 6, so "4", "16" and "7" are each one too many. A number
    // must also be the whole text: "1x" and " 2" are refused, not read as 1 and 2.
    struct Case {
        const char* what;
        RegionalSettings settings;
    } cases[] = {
        {"empty", {}},
        {"beyond the forms", {"", "4", "16", "10", "", "", "", "7"}},
        {"negative numbers", {"", "-1", "-1", "-1", "", "", "", "-1"}},
        {"not numbers", {"", "x", "1x", " 2", "", "", "", "Monday"}},
    };
    for (const Case& c2 : cases) {
        const LocaleFormat format = norvat::localeFormatFrom(c2.settings);
        EXPECT_EQ(format.positiveCurrencyFormat, c.positiveCurrencyFormat) << c2.what;
        EXPECT_EQ(format.negativeCurrencyFormat, c.negativeCurrencyFormat) << c2.what;
        EXPECT_EQ(format.currencyDecimals, c.currencyDecimals) << c2.what;
        EXPECT_EQ(format.decimalSeparator, c.decimalSeparator) << c2.what;
        EXPECT_EQ(format.firstDayOfWeek, c.firstDayOfWeek) << c2.what;
    }
}

TEST(RegionalSettings, GroupingZeroMeansNoThousandSeparator) {
    RegionalSettings settings{"", "0", "1", "0", ".", ",", "0", "0"};
    EXPECT_EQ(norvat::moneyText(1234567.0L, norvat::localeFormatFrom(settings)), "1234567");
    // A non-zero grouping switches the separator on, but groups stay three digits wide: the 2 does
    // not lead to "12,34,567".
    settings.grouping = "3;2;0";
    EXPECT_EQ(norvat::moneyText(1234567.0L, norvat::localeFormatFrom(settings)), "1,234,567");
}

} // namespace
