#include "calc/report/year_glance.h"

#include <gtest/gtest.h>

using namespace norvat;

namespace {

Payment payment(CurrencyAmount amount, PaymentKind kind = PaymentKind::Zakat) {
    Payment made;
    made.date = QDate(2025, 6, 1);
    made.amount = amount * currencyScale;
    made.body = "BAZNAS";
    made.kind = kind;
    return made;
}

RecapRow row(int month, const char* obligation, float zakat, std::vector<Payment> payments,
             bool counted = true) {
    RecapRow made;
    made.monthIndex = month;
    made.obligation = obligation;
    made.zakatAmount = zakat;
    made.nisabMonth = 7000000;
    made.remainingIncome = 9000000 + 1000 * month;
    made.payments = std::move(payments);
    made.counted = counted;
    return made;
}

} // namespace

// Each month speaks through the file the year's total counts; only zakat owed and zakat paid
// go into the bars, whatever else the month's files hold.
TEST(YearGlance, TakesEachMonthFromItsCountedRow) {
    YearlyRecap recap;
    recap.year = 2025;
    recap.rows = {
        row(0, textYes, 300000, {payment(300000)}),
        // Below the nisab: nothing owed, yet what was paid shows.
        row(1, textNo, 125000, {payment(50000)}),
        // March twice: the older copy (left out of the total) must not speak for it.
        row(2, textYes, 999999, {payment(999999)}, false),
        row(2, textYes, 200000, {payment(120000), payment(80000)}),
        // Infaq is no zakat paid.
        row(4, textYes, 250000, {payment(100000), payment(40000, PaymentKind::OtherGiving)}),
        row(6, textUnknown, 0, {}),
    };

    const YearGlance glance = yearGlance(recap);

    const struct {
        int month;
        bool hasCalculation;
        long double owed;
        long double paid;
    } expected[] = {
        {0, true, 300000, 300000}, {1, true, 0, 50000},       {2, true, 200000, 200000},
        {3, false, 0, 0},          {4, true, 250000, 100000}, {5, false, 0, 0},
        {6, true, 0, 0},           {11, false, 0, 0},
    };
    for (const auto& month : expected) {
        SCOPED_TRACE(month.month);
        const GlanceMonth& shown = glance[static_cast<std::size_t>(month.month)];
        EXPECT_EQ(shown.hasCalculation, month.hasCalculation);
        EXPECT_EQ(shown.zakatOwed, month.owed);
        EXPECT_EQ(shown.zakatPaid, month.paid);
        EXPECT_EQ(shown.nisabMonth, month.hasCalculation ? 7000000 : 0);
        EXPECT_EQ(shown.remainingIncome, month.hasCalculation ? 9000000 + 1000 * month.month : 0);
    }
}

// A row whose month the recap could not place in the year stays out of the twelve.
TEST(YearGlance, IgnoresARowOutsideTheTwelveMonths) {
    YearlyRecap recap;
    recap.rows = {row(12, textYes, 100, {}), row(-1, textYes, 100, {})};
    for (const GlanceMonth& month : yearGlance(recap))
        EXPECT_FALSE(month.hasCalculation);
}
