#include "calc/text/pasted_number.h"

#include "tests/locale_formats.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using norvat::LocaleFormat;
using norvat::readPastedNumber;

namespace {

// Symbol after the number, a narrow no-break space between the thousands, and the minus in
// front: "1 500,00 €", "-1 500,00 €".
LocaleFormat euroFormat() {
    LocaleFormat format;
    format.currencySymbol = "\xE2\x82\xAC";
    format.positiveCurrencyFormat = 3;
    format.negativeCurrencyFormat = 8;
    format.thousandSeparator = "\xE2\x80\xAF";
    format.decimalSeparator = ",";
    return format;
}

// Negative amounts in brackets: "(Rp1.500,00)".
LocaleFormat bracketFormat() {
    LocaleFormat format = testing_support::indonesianFormat();
    format.negativeCurrencyFormat = 0;
    return format;
}

struct PasteCase {
    const char* locale;
    LocaleFormat format;
    std::string text;
    std::optional<long double> value;
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.locale << " \"" << c.text << '"';
}

class PastedNumberTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedNumberTest, TakesTheProgramsOwnTextsAndNothingElse) {
    const PasteCase& c = GetParam();
    EXPECT_EQ(readPastedNumber(c.text, c.format), c.value);
}

const LocaleFormat id = testing_support::indonesianFormat();
const LocaleFormat en = testing_support::englishFormat();
const std::nullopt_t refused = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Texts, PastedNumberTest,
    ::testing::Values(
        // Money texts of the result page, each in its own locale.
        PasteCase{"id", id, "Rp1.500.000,00", 1500000.0L},
        PasteCase{"id", id, "-Rp1.500.000,25", -1500000.25L}, PasteCase{"id", id, " Rp0,00 ", 0.0L},
        PasteCase{"en", en, "$1,500,000.50", 1500000.5L}, PasteCase{"en", en, "-$12.00", -12.0L},
        PasteCase{"euro", euroFormat(),
                  "1\xE2\x80\xAF"
                  "500,00 \xE2\x82\xAC",
                  1500.0L},
        PasteCase{"euro", euroFormat(),
                  "-2\xE2\x80\xAF"
                  "000\xE2\x80\xAF"
                  "000,50 \xE2\x82\xAC",
                  -2000000.5L},
        PasteCase{"brackets", bracketFormat(), "(Rp1.500,00)", -1500.0L},
        // Grouped, fixed, percentage and general number texts.
        PasteCase{"id", id, "1.500.000,00", 1500000.0L}, PasteCase{"id", id, "1.500", 1500.0L},
        PasteCase{"id", id, "-12.345,5", -12345.5L}, PasteCase{"id", id, "2,50%", 2.5L},
        PasteCase{"id", id, "9,99999999999999E17", 9.99999999999999E17L},
        PasteCase{"en", en, "1,234.5", 1234.5L},
        // A plain number from elsewhere, with the other decimal mark.
        PasteCase{"id", id, "7.25", 7.25L}, PasteCase{"id", id, "3.5", 3.5L},
        PasteCase{"en", en, "1,5", 1.5L},
        // Three decimals behind a leading zero are never thousands.
        PasteCase{"id", id, "0.500", 0.5L}, PasteCase{"en", en, "0,125", 0.125L},
        // Not numbers: another locale's money, broken grouping, a symbol alone, words.
        PasteCase{"id", id, "$1,500.00", refused}, PasteCase{"id", id, "Rp1.50.000,00", refused},
        PasteCase{"id", id, "1.500.00,00", refused}, PasteCase{"id", id, "Rp", refused},
        PasteCase{"id", id, "1.500,00Rp", refused}, PasteCase{"id", id, "--5", refused},
        PasteCase{"id", id, "%", refused}, PasteCase{"id", id, "", refused},
        PasteCase{"en", en, "Rp1.500,00", refused}, PasteCase{"en", en, "12 apples", refused},
        PasteCase{"euro", euroFormat(),
                  "\xE2\x82\xAC 1\xE2\x80\xAF"
                  "500,00",
                  refused}));

} // namespace
