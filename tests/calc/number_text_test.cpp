/*
 * Checks both directions between numbers and text: writing money, fixed, percentage and general
 * numbers, and reading typed or stored numbers back. Nearly every test is a table of cases run
 * against a point format and a comma format, so a separator fixed in the code would show up in one
 * of them. The formats are built by hand or taken from the test helpers, which keeps the results
 * independent of the machine's locale. Only the last test changes the C library's locale, and it
 * does so to show that the results stay the same.
 */
#include "calc/text/number_text.h"
#include "tests/locale_formats.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using norvat::LocaleFormat;

// The defaults, positive form 0 and negative form 1, put the symbol directly before the number and
// the minus before the symbol. Fields not set here keep LocaleFormat's own defaults.
LocaleFormat makeFormat(std::string symbol, std::string thousands, std::string decimal,
                        int decimals = 2, int positive = 0, int negative = 1) {
    LocaleFormat format;
    format.currencySymbol = std::move(symbol);
    format.thousandSeparator = std::move(thousands);
    format.decimalSeparator = std::move(decimal);
    format.currencyDecimals = decimals;
    format.positiveCurrencyFormat = positive;
    format.negativeCurrencyFormat = negative;
    return format;
}

// These two are shared by the tests below and are const, so a test that needs another form or
// number of decimals changes a copy.
const LocaleFormat dotFormat = testing_support::englishFormat();
const LocaleFormat commaFormat = testing_support::indonesianFormat();

// --- Money text ------------------------------------------------------------------------

struct FormCase {
    bool negative;
    // The number counts within its own sign: positive forms run from 0 to 3, negative ones from 0
    // to 15. Form 1 is therefore "1.234,50Rp" for a positive amount but "-Rp1.234,50" for a
    // negative one.
    int form;
    const char* expected;
};

TEST(MoneyText, PlacesSymbolSignAndSpaceByEveryCurrencyForm) {
    const FormCase cases[] = {
        {false, 0, "Rp1.234,50"},    {false, 1, "1.234,50Rp"},    {false, 2, "Rp 1.234,50"},
        {false, 3, "1.234,50 Rp"},   {true, 0, "(Rp1.234,50)"},   {true, 1, "-Rp1.234,50"},
        {true, 2, "Rp-1.234,50"},    {true, 3, "Rp1.234,50-"},    {true, 4, "(1.234,50Rp)"},
        {true, 5, "-1.234,50Rp"},    {true, 6, "1.234,50-Rp"},    {true, 7, "1.234,50Rp-"},
        {true, 8, "-1.234,50 Rp"},   {true, 9, "-Rp 1.234,50"},   {true, 10, "1.234,50 Rp-"},
        {true, 11, "Rp 1.234,50-"},  {true, 12, "Rp -1.234,50"},  {true, 13, "1.234,50- Rp"},
        {true, 14, "(Rp 1.234,50)"}, {true, 15, "(1.234,50 Rp)"},
    };
    for (const FormCase& c : cases) {
        // A fresh copy for each case keeps the forms set for one row from reaching the next.
        LocaleFormat format = commaFormat;
        (c.negative ? format.negativeCurrencyFormat : format.positiveCurrencyFormat) = c.form;
        // The other form must not matter.
        (c.negative ? format.positiveCurrencyFormat : format.negativeCurrencyFormat) = 3;
        const long double amount = c.negative ? -1234.5L : 1234.5L;
        EXPECT_EQ(norvat::moneyText(amount, format), c.expected)
            << (c.negative ? "negative" : "positive") << " form " << c.form;
    }
}

struct MoneyCase {
    long double amount;
    int decimals;
    const char* expected;
};

// Exact ties show the rounding rule: 0.125 and 2.5 have exact binary values, and rounding halves
// to even would give 0.12 and 2 instead of 0.13 and 3. The L suffix matters in this table. Without
// it the literal is a double, whose larger error survives the conversion to long double, which is
// why 2.675 goes down to 2.67.
TEST(MoneyText, RoundsHalvesAwayFromZeroOnTheEighteenDigitForm) {
    const MoneyCase cases[] = {
        {1958333.375L, 2, "$1,958,333.38"}, // the monthly nisab of 250,000 x 94
        {0.125L, 2, "$0.13"},
        {-0.125L, 2, "-$0.13"},
        {1.005L, 2, "$1.01"},      // just below 1.005 in binary, 1.00500000000000000 in decimal
        {2.675, 2, "$2.67"},       // the double lies visibly below: 2.67499999999999982
        {999.995, 2, "$1,000.00"}, // the carry opens a new group
        {0.004L, 2, "$0.00"},
        {-0.004L, 2, "$0.00"}, // rounds to zero: positive form, never "-0"
        {-0.0L, 2, "$0.00"},
        {0.0L, 2, "$0.00"},
        {1234.5L, 0, "$1,235"}, // no decimals: no separator
        {-2.5L, 0, "-$3"},
        {999.4L, 0, "$999"},
        {1234.5678L, 3, "$1,234.568"},
        {0.05L, 1, "$0.1"},
        {123456789012.0L, 2, "$123,456,789,012.00"},
        {1e20L, 2, "$100,000,000,000,000,000,000.00"},
        {-16777216.0L, 2, "-$16,777,216.00"},
    };
    for (const MoneyCase& c : cases) {
        // Only the number of decimals varies, so the point, the comma grouping and the "$" stay as
        // in dotFormat.
        LocaleFormat format = dotFormat;
        format.currencyDecimals = c.decimals;
        EXPECT_EQ(norvat::moneyText(c.amount, format), c.expected)
            << static_cast<double>(c.amount) << " at " << c.decimals << " decimals";
    }
}

TEST(MoneyText, UsesMultiByteSeparatorsAndSymbol) {
    // In UTF-8 the euro sign and the narrow space U+202F take three bytes each. Code that treats a
    // separator as a single char, or counts bytes when it groups digits, would break these texts.
    const LocaleFormat french = makeFormat("\u20AC", "\u202F", ",", 2, 3, 8);
    EXPECT_EQ(norvat::moneyText(1234567.5L, french), "1\u202F234\u202F567,50 \u20AC");
    EXPECT_EQ(norvat::moneyText(-1234.5L, french), "-1\u202F234,50 \u20AC");
}

// --- Fixed and percentage text ----------------------------------------------------------

struct FixedCase {
    // A long double holds float and double values exactly, so 0.025f arrives with its float error,
    // slightly above 0.025, and becomes 0.03.
    long double value;
    const char* withDot;
    const char* withComma;
};

// The value -0.001 rounds to zero and must lose its minus, as money does. The value 1234567.125 is
// an exact tie and goes up to .13, with no thousands separator even though both formats have one.
TEST(FixedText, TwoDecimalsNoGroupingLeadingMinus) {
    const FixedCase cases[] = {
        {2.5L, "2.50", "2,50"},
        {1234567.125L, "1234567.13", "1234567,13"},
        {-1234.5L, "-1234.50", "-1234,50"},
        {0.0L, "0.00", "0,00"},
        {-0.001L, "0.00", "0,00"},
        {1.005L, "1.01", "1,01"},
        {0.025f, "0.03", "0,03"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(norvat::fixedText(c.value, dotFormat), c.withDot);
        EXPECT_EQ(norvat::fixedText(c.value, commaFormat), c.withComma);
    }
}

TEST(PercentText, FixedTextFollowedByPercentSign) {
    // The value is taken as a percentage already: 2.5 gives "2,50%", with no multiplication by
    // 100.
    EXPECT_EQ(norvat::percentText(2.5f, commaFormat), "2,50%");
    EXPECT_EQ(norvat::percentText(-10, dotFormat), "-10.00%");
}

// --- General number text ----------------------------------------------------------------

struct NumberCase {
    double value;
    const char* withDot;
    const char* withComma;
};

// Fifteen significant digits are what a double can carry faithfully from decimal text. Rounding to
// them hides binary noise, and trailing zeros are then dropped. The choice between plain and
// scientific form comes after rounding: 999999999999999.9 becomes 10^15 and is written "1E15",
// while 0.000099999999999999999 becomes 0.0001 and stays plain.
TEST(NumberText, ShortestFormUpToFifteenDigits) {
    const NumberCase cases[] = {
        {1500000, "1500000", "1500000"},
        {2.5, "2.5", "2,5"},
        {-2.5, "-2.5", "-2,5"},
        {2024, "2024", "2024"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {94, "94", "94"},
        {0.1 + 0.2, "0.3", "0,3"}, // 0.30000000000000004 to 15 digits
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {2.0 / 3, "0.666666666666667", "0,666666666666667"},
        {100000000000000.5, "100000000000001", "100000000000001"},
        {123456.78901234567, "123456.789012346", "123456,789012346"},
        {0.0001, "0.0001", "0,0001"},
        {0.00012345, "0.00012345", "0,00012345"},
        {999999999999999, "999999999999999", "999999999999999"},
        // Scientific below 0.0001 and from 10^15 on, judged after rounding.
        {1e15, "1E15", "1E15"},
        {999999999999999.9, "1E15", "1E15"},
        {1e-5, "1E-5", "1E-5"},
        {1.5e-5, "1.5E-5", "1,5E-5"},
        {-1.5e-5, "-1.5E-5", "-1,5E-5"},
        {0.000099999999999999999, "0.0001", "0,0001"},
        {123456789012345678.0, "1.23456789012346E17", "1,23456789012346E17"},
        {1e100, "1E100", "1E100"},
        {2.5e-300, "2.5E-300", "2,5E-300"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(norvat::numberText(c.value, dotFormat), c.withDot) << c.withDot;
        EXPECT_EQ(norvat::numberText(c.value, commaFormat), c.withComma) << c.withDot;
    }
}

// The same fifteen digits apply, but zeros fill the places an exponent would cover:
// 123456789012345678 rounds to 123456789012346 and gets three zeros, "123456789012346000". Small
// values get leading zeros instead, so 1.5e-5 is "0.000015".
TEST(NumberText, PositionalFormNeverHasAnExponent) {
    const NumberCase cases[] = {
        {1e15, "1000000000000000", "1000000000000000"},
        {1e20, "100000000000000000000", "100000000000000000000"},
        {123456789012345678.0, "123456789012346000", "123456789012346000"},
        {1e-5, "0.00001", "0,00001"},
        {-1.5e-5, "-0.000015", "-0,000015"},
        {2.5, "2.5", "2,5"},
        {94, "94", "94"},
        {0, "0", "0"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(norvat::positionalNumberText(c.value, dotFormat), c.withDot) << c.withDot;
        EXPECT_EQ(norvat::positionalNumberText(c.value, commaFormat), c.withComma) << c.withDot;
    }
}

// --- Reading numbers --------------------------------------------------------------------

struct ReadCase {
    const char* text;
    // An empty optional means that the text must be refused, which differs from reading it as
    // zero.
    std::optional<long double> expected;
};

void expectReads(const LocaleFormat& format, std::initializer_list<ReadCase> cases) {
    for (const ReadCase& c : cases) {
        const std::optional<long double> read = norvat::readNumber(c.text, format);
        // Whether a value came back is compared first, and the values only if both sides have one,
        // since reading an empty optional is undefined.
        EXPECT_EQ(read.has_value(), c.expected.has_value())
            << "\"" << c.text << "\" with separator \"" << format.decimalSeparator << "\"";
        if (read && c.expected) {
            // The comparison is exact, so "1.005" must give the nearest long double; a detour
            // through double would fail. Zero and negative zero compare equal, so the "-0" case
            // does not check the sign.
            EXPECT_EQ(*read, *c.expected) << "\"" << c.text << "\"";
        }
    }
}

// Blanks around the number, a leading plus, leading zeros and an exponent in either case are
// accepted. Digits may be missing on one side of the separator, as in "+.5" and "5.", but not on
// both.
TEST(ReadNumber, AcceptsTheLocaleNumberForm) {
    expectReads(dotFormat, {
                               {"12", 12.0L},
                               {"  -12.5  ", -12.5L},
                               {"\t7\t", 7.0L},
                               {"+.5", 0.5L},
                               {"5.", 5.0L},
                               {"0012", 12.0L},
                               {"1e3", 1000.0L},
                               {"1E-3", 0.001L},
                               {"2.5e+2", 250.0L},
                               {"-0", 0.0L},
                               {"1.005", 1.005L},
                               {"1e-5000", 0.0L}, // too small to hold: zero
                           });
    expectReads(commaFormat, {
                                 {"2,5", 2.5L},
                                 {"1500000", 1500000.0L},
                                 {"-1,5E-5", -1.5e-5L},
                             });
    // The Arabic decimal separator U+066B takes two bytes in UTF-8, so the reader has to match it
    // as a whole text.
    const LocaleFormat arabic = makeFormat("", "", "\u066B");
    expectReads(arabic, {{"2\u066B5", 2.5L}, {"\u066B25", 0.25L}});
}

// The whole text must be a number: "12abc" is not read as 12, nor "1e" as 1. The forms "0x10",
// "inf" and "nan", which the C library's strtold accepts, are refused too.
TEST(ReadNumber, RefusesAnythingElse) {
    expectReads(dotFormat,
                {
                    {"", std::nullopt},      {"   ", std::nullopt},
                    {".", std::nullopt},     {"-", std::nullopt},
                    {"- 5", std::nullopt},   {"++1", std::nullopt},
                    {"1.2.3", std::nullopt}, {"1,5", std::nullopt},
                    {"1 000", std::nullopt}, {"1e", std::nullopt},
                    {"1e+", std::nullopt},   {"e5", std::nullopt},
                    {"12abc", std::nullopt}, {"abc", std::nullopt},
                    {"0x10", std::nullopt},  {"inf", std::nullopt},
                    {"nan", std::nullopt},   {"1e5000", std::nullopt}, // beyond the extended range
                    {"$5", std::nullopt},
                });
    // Under the comma format a point is neither decimal nor grouping, so "2.5" is refused here
    // although readStoredNumber takes it.
    expectReads(commaFormat, {{"2.5", std::nullopt}, {"1.500.000", std::nullopt}});
    const LocaleFormat arabic = makeFormat("", "", "\u066B");
    // Only the first byte of the separator: not a separator.
    expectReads(arabic, {{"2\xD9"
                          "5",
                          std::nullopt},
                         {"2.5", std::nullopt}});
}

// A file written under a locale with the other decimal separator reads the same; text
// that holds the reader's own separator where it does not fit is no number.
TEST(ReadStoredNumber, TakesTheOtherSeparatorOnlyWhereTheOwnOneIsAbsent) {
    struct StoredCase {
        // The member is a reference, so each format must outlive the table. The two shared ones
        // do, and the Arabic one is declared before it for that reason.
        const LocaleFormat& format;
        const char* text;
        std::optional<long double> expected;
    };
    const LocaleFormat arabic = makeFormat("", "", "\u066B");
    // With the point format, "1.500,5" already holds a point, so its comma may not stand in as the
    // decimal separator. "1,500,000" holds none, but two commas cannot both be decimal. Under the
    // Arabic format point and comma both count as the other separator.
    const StoredCase cases[] = {
        {dotFormat, "450000,5", 450000.5L},
        {dotFormat, "1750000,25", 1750000.25L},
        {dotFormat, "-1,5E-5", -1.5e-5L},
        {dotFormat, "2.5", 2.5L},
        {dotFormat, "1500000", 1500000.0L},
        {commaFormat, "450000.5", 450000.5L},
        {commaFormat, "2,5", 2.5L},
        {arabic, "2.5", 2.5L},
        {arabic, "2,5", 2.5L},
        {arabic, "2\u066B5", 2.5L},
        // Grouped texts are not Norvat's: never guessed at.
        {dotFormat, "1.500,5", std::nullopt},
        {commaFormat, "1.500,5", std::nullopt},
        {commaFormat, "1,500.5", std::nullopt},
        {dotFormat, "1,500,000", std::nullopt},
        {dotFormat, "abc", std::nullopt},
        {commaFormat, "", std::nullopt},
    };
    for (const StoredCase& c : cases) {
        const std::optional<long double> read = norvat::readStoredNumber(c.text, c.format);
        // Comparing the optionals as a whole checks presence and value together.
        EXPECT_EQ(read, c.expected)
            << "\"" << c.text << "\" with separator \"" << c.format.decimalSeparator << "\"";
    }
}

// The C library's own decimal point must not leak into the texts or the reading.
TEST(NumberText, IgnoresTheCLibraryLocale) {
    // The name is copied before the locale changes, as the C library may reuse the string it
    // returned.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // A German decimal comma makes any use of the C library's own number conversion visible. If
    // the locale is missing the test must stop, because the checks would prove nothing.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(norvat::readNumber("2.5", dotFormat), 2.5L);
    EXPECT_EQ(norvat::readNumber("2,5", commaFormat), 2.5L);
    EXPECT_EQ(norvat::numberText(2.5, dotFormat), "2.5");
    EXPECT_EQ(norvat::moneyText(1234.5L, dotFormat), "$1,234.50");
    // The checks above are EXPECT, not ASSERT, so a failing one still reaches this line and later
    // tests do not inherit the comma.
    std::setlocale(LC_NUMERIC, previous.c_str());
}

} // namespace
