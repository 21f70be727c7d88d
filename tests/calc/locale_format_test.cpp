/*
 * Checks how currency forms and separators are derived from the C library's locale data, and how
 * money text looks when written with them. The first tests pass POSIX placement values straight to
 * the mapping functions and change no process state. The fixture tests cover the whole path: they
 * set LC_ALL, let the reader build a LocaleFormat and hand that to moneyText. Environment and C
 * library locale belong to the whole process, so the fixture saves both before a test and restores
 * them after it.
 */
#include "calc/text/locale_format.h"
#include "calc/text/number_text.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using norvat::LocaleFormat;

// --- POSIX placement to currency forms ---------------------------------------------------

struct PosixCase {
    int csPrecedes;
    int sepBySpace;
    // The index is the POSIX sign position, where 0 means parentheses. With the symbol first and a
    // space (1, 1), position 0 gives form 14, "(Rp 1.234,50)", and position 1 gives form 9, "-Rp
    // 1.234,50".
    int forms[5]; // negative form for sign positions 0..4
    int positive;
};

TEST(CurrencyFormsFromPosix, MapEverySymbolSpaceAndSignPlacement) {
    const PosixCase cases[] = {
        {1, 0, {0, 1, 3, 1, 2}, 0},
        {1, 1, {14, 9, 11, 9, 12}, 2},
        {0, 0, {4, 5, 7, 6, 7}, 1},
        {0, 1, {15, 8, 10, 13, 10}, 3},
        // A space between sign and symbol counts as "with space".
        {1, 2, {14, 9, 11, 9, 12}, 2},
        {0, 2, {15, 8, 10, 13, 10}, 3},
    };
    for (const PosixCase& c : cases) {
        // The positive form depends on two values only, so it is checked once per row and not for
        // each sign position.
        EXPECT_EQ(norvat::positiveFormFromPosix(c.csPrecedes, c.sepBySpace), c.positive)
            << "cs_precedes " << c.csPrecedes << ", sep_by_space " << c.sepBySpace;
        for (int signPosn = 0; signPosn < 5; ++signPosn)
            EXPECT_EQ(norvat::negativeFormFromPosix(c.csPrecedes, c.sepBySpace, signPosn),
                      c.forms[signPosn])
                << "cs_precedes " << c.csPrecedes << ", sep_by_space " << c.sepBySpace
                << ", sign_posn " << signPosn;
    }
}

// CHAR_MAX is how localeconv marks a value as unspecified. One such value is enough to drop the
// others: sign position 0 would mean parentheses, yet with an unspecified space the result is
// still form 1, a leading minus.
TEST(CurrencyFormsFromPosix, UnspecifiedValuesGiveTheCLocaleForms) {
    EXPECT_EQ(norvat::positiveFormFromPosix(CHAR_MAX, CHAR_MAX), 0);
    EXPECT_EQ(norvat::positiveFormFromPosix(0, CHAR_MAX), 0);
    EXPECT_EQ(norvat::positiveFormFromPosix(CHAR_MAX, 1), 0);
    EXPECT_EQ(norvat::negativeFormFromPosix(CHAR_MAX, CHAR_MAX, CHAR_MAX), 1);
    EXPECT_EQ(norvat::negativeFormFromPosix(0, 1, CHAR_MAX), 1);
    EXPECT_EQ(norvat::negativeFormFromPosix(0, CHAR_MAX, 0), 1);
}

TEST(LocaleFormat, CLocaleHasNoSymbolTwoDecimalsAndNoGrouping) {
    const LocaleFormat c = LocaleFormat::cLocale();
    EXPECT_EQ(c.currencySymbol, "");
    EXPECT_EQ(c.currencyDecimals, 2);
    EXPECT_EQ(c.decimalSeparator, ".");
    EXPECT_EQ(c.thousandSeparator, "");
    EXPECT_EQ(c.positiveCurrencyFormat, 0);
    EXPECT_EQ(c.negativeCurrencyFormat, 1);
    // Form 1 puts the sign before the symbol. As the symbol is empty, only the minus remains in
    // front of the number.
    EXPECT_EQ(norvat::moneyText(-1234567.5L, c), "-1234567.50");
}

// --- Reading the environment -------------------------------------------------------------

// Runs the reader under a given LC_ALL and puts environment and C library back afterwards.
class SystemLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("LC_ALL"))
            savedLcAll = value;
        // A null name only queries the locale. The result is copied because a later setlocale call
        // may overwrite the string it points to.
        savedLocale = std::setlocale(LC_ALL, nullptr);
    }
    void TearDown() override {
        // An LC_ALL that was unset must be removed again, not set to an empty text, so the
        // optional keeps the two cases apart.
        if (savedLcAll)
            qputenv("LC_ALL", QByteArray(savedLcAll->c_str()));
        else
            qunsetenv("LC_ALL");
        std::setlocale(LC_ALL, savedLocale.c_str());
    }

    static bool localeExists(const char* name) {
        const std::string current = std::setlocale(LC_ALL, nullptr);
        // A successful setlocale also switches the locale, so the lookup has to switch back before
        // returning.
        const bool exists = std::setlocale(LC_ALL, name) != nullptr;
        std::setlocale(LC_ALL, current.c_str());
        return exists;
    }

    static LocaleFormat readUnder(const char* name) {
        // LC_ALL outranks LANG and the other LC_ variables, so the result does not depend on the
        // desktop the tests run on. The variable stays set until TearDown.
        qputenv("LC_ALL", QByteArray(name));
        return norvat::readSystemLocaleFormat();
    }

private:
    std::optional<std::string> savedLcAll;
    std::string savedLocale;
};

struct SystemCase {
    const char* locale;
    const char* symbol;
    int positive;
    int negative;
    const char* thousands;
    const char* decimal;
    const char* positiveText; // 1234.5
    const char* negativeText; // -1234.5
};

TEST_F(SystemLocale, ReadsSymbolFormsAndSeparators) {
    const SystemCase cases[] = {
        {"C", "", 0, 1, "", ".", "1234.50", "-1234.50"},
        {"id_ID.UTF-8", "Rp", 0, 1, ".", ",", "Rp1.234,50", "-Rp1.234,50"},
        {"en_US.UTF-8", "$", 0, 1, ",", ".", "$1,234.50", "-$1,234.50"},
        {"de_DE.UTF-8", "\u20AC", 3, 8, ".", ",", "1.234,50 \u20AC", "-1.234,50 \u20AC"},
        {"fr_FR.UTF-8", "\u20AC", 3, 8, "\u202F", ",", "1\u202F234,50 \u20AC",
         "-1\u202F234,50 \u20AC"},
    };
    for (const SystemCase& c : cases) {
        SCOPED_TRACE(c.locale);
        // A missing locale fails the test here, before the reader could return the values of some
        // other locale.
        ASSERT_TRUE(localeExists(c.locale));
        const LocaleFormat format = readUnder(c.locale);
        EXPECT_EQ(format.currencySymbol, c.symbol);
        EXPECT_EQ(format.positiveCurrencyFormat, c.positive);
        EXPECT_EQ(format.negativeCurrencyFormat, c.negative);
        EXPECT_EQ(format.currencyDecimals, 2);
        EXPECT_EQ(format.thousandSeparator, c.thousands);
        EXPECT_EQ(format.decimalSeparator, c.decimal);
        // The table holds no expected weekday, so only the range 1 to 7 is checked.
        EXPECT_GE(format.firstDayOfWeek, 1);
        EXPECT_LE(format.firstDayOfWeek, 7);
        EXPECT_EQ(norvat::moneyText(1234.5L, format), c.positiveText);
        EXPECT_EQ(norvat::moneyText(-1234.5L, format), c.negativeText);
        // Nothing else in the program may see the locale's decimal comma.
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    }
}

TEST_F(SystemLocale, ParenthesesForNegativeAmountsInMalaysia) {
    if (!localeExists("ms_MY.UTF-8"))
        GTEST_SKIP() << "ms_MY.UTF-8 is not generated on this machine";
    const LocaleFormat format = readUnder("ms_MY.UTF-8");
    EXPECT_EQ(format.negativeCurrencyFormat, 0);
    EXPECT_EQ(norvat::moneyText(-1234.5L, format), "(RM1,234.50)");
}

} // namespace
