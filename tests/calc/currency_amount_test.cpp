/*
 * Checks the conversion between amounts and 64-bit counts of ten-thousandths, in both directions.
 * Counts divide by 10000 into a long double; values round back to a count, or give nullopt when
 * none fits.
 */
#include "calc/zakat/currency_amount.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(CurrencyAmount, CountToValueDividesInExtendedPrecision) {
    EXPECT_EQ(norvat::currencyToValue(2'500'000'000), 250000.0L);
    EXPECT_EQ(norvat::currencyToValue(-12'345), -1.2345L);
    // The largest count needs 63 significant bits, so a division done in double would round it
    // first.
    EXPECT_EQ(norvat::currencyToValue(std::numeric_limits<std::int64_t>::max()),
              9223372036854775807.0L / 10000);
}

struct FromValueCase {
    long double value;
    std::optional<norvat::CurrencyAmount> expected;
};

TEST(CurrencyAmount, ValueToCountRoundsTiesToEvenAndRefusesWhatDoesNotFit) {
    const long double infinity = std::numeric_limits<long double>::infinity();
    // Both 0.03125 and 0.09375 are exact in binary, so their ties are real: rounding halves up
    // would give 313, truncating 937.
    const FromValueCase cases[] = {
        {250000.0L, 2'500'000'000},
        {1.2345L, 12'345},
        {0.03125L, 312}, // 312.5: ties go to the even count
        {0.09375L, 938}, // 937.5
        {-0.03125L, -312},
        {0.00004L, 0},
        {922337203685477.0L, 9'223'372'036'854'770'000},
        {-922337203685477.0L, -9'223'372'036'854'770'000},
        {922337203685478.0L, std::nullopt}, // beyond 2^63 - 1 counts
        {1e15L, std::nullopt},
        {-1e300L, std::nullopt},
        {infinity, std::nullopt},
        {-infinity, std::nullopt},
        {std::numeric_limits<long double>::quiet_NaN(), std::nullopt},
    };
    for (const FromValueCase& c : cases)
        EXPECT_EQ(norvat::currencyFromValue(c.value), c.expected) << static_cast<double>(c.value);
}

} // namespace
