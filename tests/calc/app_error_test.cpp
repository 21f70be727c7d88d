/*
 * Compares the exact text of three errors, two of which carry a path or value in their message.
 */
#include "calc/text/app_error.h"

#include <gtest/gtest.h>

TEST(AppError, MessagesCarryTheirSubject) {
    EXPECT_STREQ(norvat::unableToWrite("/tmp/a.nvt").what(), "Unable to write to /tmp/a.nvt");
    EXPECT_STREQ(norvat::notAValidInteger("x").what(), "'x' is not a valid integer value");
    EXPECT_STREQ(norvat::floatingPointOverflow().what(), "Floating point overflow");
}
