#include "calc/text/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>

namespace {

// The amounts are long doubles of 64 significant bits. On Windows only the main thread
// starts with the x87 unit at that precision (others get 53 bits), so the program computes
// on the main thread; this checks the unit and the runtime's printing really give 64 bits.
TEST(ExtendedPrecision, TheMainThreadComputesWithSixtyFourBits) {
    volatile long double one = 1.0L;
    volatile long double smallest = LDBL_EPSILON; // 2^-63 with 64 significant bits
    EXPECT_NE(one + smallest, one) << "the x87 unit rounds to fewer than 64 bits";
    volatile long double three = 3.0L;
    char text[64];
    std::snprintf(text, sizeof text, "%.20Le", one / three);
    EXPECT_STREQ(text, "3.33333333333333333342e-01");
}

} // namespace
