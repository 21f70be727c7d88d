/*
 * Checks the zakat arithmetic at its precision limits: values are summed or multiplied in long
 * double and then stored as single-precision floats, and the displayed texts show the stored,
 * rounded values. The free functions for storing and deciding are tested first with tables of
 * cases. The fixture then drives one ZakatCalculation through its update steps and the final
 * result. Its working values persist between calls within a test, and the overflow tests at the
 * end depend on this to see which values a failed step had already replaced.
 */
#include "calc/zakat/zakat_calculation.h"
#include "tests/locale_formats.h"

#include "calc/text/app_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

namespace {

using norvat::CalculationRecord;
using norvat::LocaleFormat;
using norvat::ResultTexts;
using norvat::TextTone;
using norvat::ZakatCalculation;

// Only the symbol and its placement differ from the Indonesian format; the separators stay the
// same. Patterns 3 and 8 put the symbol after the number, so minus 500,000 reads "-500.000,00 €"
// instead of "-Rp500.000,00".
LocaleFormat german() {
    LocaleFormat format = testing_support::indonesianFormat();
    format.currencySymbol = "\u20AC";
    format.positiveCurrencyFormat = 3;
    format.negativeCurrencyFormat = 8;
    return format;
}

// Currency amounts are integers scaled by currencyScale, so the tests can write whole units here
// and still pass the record the scaled form it expects.
norvat::CurrencyAmount price(long long units) {
    return units * norvat::currencyScale;
}

// Passes only if the action throws an AppError with exactly this message. Returning normally is
// recorded as a failure, and an exception of another type is not caught here, so it fails the test
// through the framework.
void expectThrowsMessage(const std::function<void()>& action, const char* message) {
    try {
        action();
        ADD_FAILURE() << "expected \"" << message << "\"";
    } catch (const norvat::AppError& error) {
        EXPECT_STREQ(error.what(), message);
    }
}

// --- Storing and deciding ----------------------------------------------------------------

struct StoreCase {
    // Held in long double so that a case such as 25000001 reaches storeSingle unrounded; a float
    // member would already have rounded it.
    long double value;
    float stored;
};

TEST(StoreSingle, RoundsToNearestSingleTiesToEven) {
    // Between 2^24 and 2^25 singles lie 2 apart, so 25000001 is also a tie, halfway between
    // 25000000 and 25000002, and goes to the even significand. Near 1,958,333 they lie 0.125
    // apart, so 1,958,333.333 becomes 1,958,333.375, the nisab used throughout the tests below.
    const StoreCase cases[] = {
        {25000001.0L, 25000000.0f},
        {16777217.0L, 16777216.0f}, // tie: to the even significand
        {16777219.0L, 16777220.0f}, // tie: to the even significand, upwards
        {23500000.0L / 12, 1958333.375f},
        {-25000001.0L, -25000000.0f},
        {1e-50L, 0.0f}, // underflow is no error
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
    };
    for (const StoreCase& c : cases)
        EXPECT_EQ(norvat::storeSingle(c.value), c.stored) << static_cast<double>(c.value);
}

TEST(StoreSingle, OutOfRangeAndInvalidThrow) {
    // The largest single is about 3.4e38, so 1e39 is representable in the argument but not in the
    // result.
    expectThrowsMessage([] { norvat::storeSingle(1e39L); }, "Floating point overflow");
    expectThrowsMessage([] { norvat::storeSingle(-1e39L); }, "Floating point overflow");
    // An intermediate that already overflowed the extended range is no exception.
    expectThrowsMessage([] { norvat::storeSingle(HUGE_VALL); }, "Floating point overflow");
    expectThrowsMessage([] { norvat::storeSingle(-HUGE_VALL); }, "Floating point overflow");
    // NaN compares false with any bound, so a range check alone would not tell it from a valid
    // value; it has a message of its own.
    expectThrowsMessage([] { norvat::storeSingle(std::nanl("")); },
                        "Invalid floating point operation");
}

struct ObligationCase {
    float remaining;
    float nisab;
    const char* expected;
};

// The sign of the nisab is decided before the comparison. With a remaining income of -5 and a
// nisab of -10, a bare "remaining >= nisab" would answer "Ya".
TEST(ObligationText, ComparesWithANisabAboveZeroOnly) {
    const ObligationCase cases[] = {
        {2000000, 1958333.375f, "Ya"},
        {1000000, 1958333.375f, "Tidak"},
        {1958333.375f, 1958333.375f, "Ya"}, // reaching the nisab is enough
        {0, 1958333.375f, "Tidak"},
        {-500000, 1958333.375f, "Tidak"},
        {2000000, 0, "Tidak diketahui"},
        {0, 0, "Tidak diketahui"},
        {-5, 0, "Tidak diketahui"},
        // A negative nisab is as unknown as a zero one: never "Ya" beside it.
        {5, -10, "Tidak diketahui"},
        {-5, -10, "Tidak diketahui"},
        {-20, -10, "Tidak diketahui"},
        {0, -10, "Tidak diketahui"},
    };
    for (const ObligationCase& c : cases)
        EXPECT_EQ(norvat::obligationText(c.remaining, c.nisab), c.expected)
            << "R " << c.remaining << ", N " << c.nisab;
}

// --- The operations ----------------------------------------------------------------------

class ZakatCalculationTest : public ::testing::Test {
protected:
    // These inputs give a yearly nisab of 250,000 * 94 = 23,500,000 and a monthly one of
    // 1,958,333.375 after rounding. Incomes, expenses and liabilities are left at their defaults,
    // which the tests count on being zero.
    void SetUp() override {
        inputs.month = "Januari";
        inputs.year = 2024;
        inputs.goldPrice = price(250000);
        inputs.goldWeight = 94;
        inputs.zakatRate = 2.5;
    }

    // What the window does on the calculate command before the calculation proper.
    ResultTexts calculate() {
        // An exception from one of these steps leaves calculate() at once: the later steps do not
        // run and no texts are returned.
        calc.UpdateNisab(inputs, format);
        calc.UpdateTotalExpenses(inputs, format);
        return calc.CalculateResult(inputs, format);
    }

    // The framework builds a new fixture for each test, so working values never carry over from
    // one test to the next.
    ZakatCalculation calc;
    CalculationRecord inputs;
    LocaleFormat format = testing_support::indonesianFormat();
};

TEST_F(ZakatCalculationTest, NisabOfGoldPriceAndWeight) {
    const norvat::NisabTexts texts = calc.UpdateNisab(inputs, format);
    EXPECT_EQ(calc.GoldPriceValue, 250000.0f);
    EXPECT_EQ(calc.GoldWeightValue, 94.0f);
    EXPECT_EQ(calc.NisabYearValue, 23500000.0f);
    EXPECT_EQ(calc.NisabMonthValue, 1958333.375f); // not 1,958,333.33
    EXPECT_EQ(texts.year, "Rp23.500.000,00");
    // The text is made from the stored single: 1,958,333.375 gives ",38", while the unrounded
    // quotient would give ",33".
    EXPECT_EQ(texts.month, "Rp1.958.333,38");
    EXPECT_EQ(texts.tone, TextTone::WindowText);
}

TEST_F(ZakatCalculationTest, NisabIsUnknownForZeroOrNegativeGoldPrice) {
    // Zero and negative prices are both tried because a test for zero alone would let a negative
    // nisab through as an ordinary amount.
    for (const long long units : {0LL, -250000LL}) {
        SCOPED_TRACE(units);
        inputs.goldPrice = price(units);
        const norvat::NisabTexts texts = calc.UpdateNisab(inputs, format);
        EXPECT_EQ(texts.year, "Tidak diketahui");
        EXPECT_EQ(texts.month, "Tidak diketahui");
        EXPECT_EQ(texts.tone, TextTone::Grey);
    }
}

TEST_F(ZakatCalculationTest, ExpensesStoredInOrderAndSummedInExtendedPrecision) {
    // Every field gets its own power of two, so a swapped field shows in the values.
    inputs.foods = 1;
    inputs.clothings = 2;
    inputs.houseRent = 4;
    inputs.supports = 8;
    inputs.educations = 16;
    inputs.transportations = 32;
    inputs.medications = 64;
    inputs.telephone = 128;
    inputs.water = 256;
    inputs.gas = 512;
    inputs.electricity = 1024;
    inputs.trash = 2048;
    inputs.others = 4096;
    // The sum of the powers from 2^0 to 2^12 is 2^13 - 1 = 8,191, so a field left out or counted
    // twice changes the total.
    EXPECT_EQ(calc.UpdateTotalExpenses(inputs, format), "Rp8.191,00");
    const float stored[] = {calc.FoodsValue,       calc.ClothingsValue,   calc.HouseRentValue,
                            calc.SupportsValue,    calc.EducationsValue,  calc.TransportationsValue,
                            calc.MedicationsValue, calc.TelephoneValue,   calc.WaterValue,
                            calc.GasValue,         calc.ElectricityValue, calc.TrashValue,
                            calc.OthersValue};
    // The array lists the fields in the order they were assigned above, so the element at index i
    // must hold 2^i.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(stored[i], std::ldexp(1.0f, i)) << "expense " << i;

    // Single-precision adding would lose both ones against 2^24.
    inputs = CalculationRecord{};
    // In single precision 16,777,216 + 1 is a tie that falls back to 16,777,216, and it would do
    // so for both ones. The extended sum, 16,777,218, is even and so fits a single exactly.
    inputs.foods = 16777216;
    inputs.clothings = 1;
    inputs.houseRent = 1;
    EXPECT_EQ(calc.UpdateTotalExpenses(inputs, format), "Rp16.777.218,00");
    EXPECT_EQ(calc.TotalExpensesValue, 16777218.0f);
}

TEST_F(ZakatCalculationTest, TotalIncomesAddsTheFieldsBeforeRounding) {
    // Rounding the salary first would give 16,777,216, and adding 1 would tie back to the same
    // number. Adding first gives 16,777,218.
    inputs.netSalary = 16777217;
    inputs.otherIncomes = 1;
    EXPECT_EQ(calc.UpdateTotalIncomes(inputs, format), "Rp16.777.218,00");
    EXPECT_EQ(calc.TotalIncomesValue, 16777218.0f);
}

// Two incomes each within the extended range whose sum is not: an overflow, never "INF".
TEST_F(ZakatCalculationTest, TotalIncomesBeyondTheExtendedRangeOverflow) {
    // The 80-bit extended maximum is about 1.19e4932, so each income is finite but their sum is
    // infinity, which storing as a single reports as an overflow.
    inputs.netSalary = 1e4932L;
    inputs.otherIncomes = 1e4932L;
    expectThrowsMessage([&] { calc.UpdateTotalIncomes(inputs, format); },
                        "Floating point overflow");
}

TEST_F(ZakatCalculationTest, StoreLiabilitiesRoundsToSingle) {
    calc.StoreLiabilities(25000001);
    EXPECT_EQ(calc.LiabilitiesValue, 25000000.0f);
}

TEST_F(ZakatCalculationTest, WorkedCalculationGivesAllNineTexts) {
    // Incomes of 6,000,000 less expenses of 1,900,000 and liabilities of 100,000 leave 4,000,000,
    // which is above the monthly nisab of 1,958,333.375.
    inputs.netSalary = 5000000;
    inputs.otherIncomes = 1000000;
    inputs.foods = 1500000;
    inputs.houseRent = 400000;
    inputs.liabilities = 100000;
    const ResultTexts texts = calculate();
    EXPECT_EQ(calc.RemainingNetIncomeValue, 4000000.0f);
    // The rate's hundredth is itself stored as a single, about 0.0250000004, so the product is
    // near 100,000.0015. Singles here lie 1/128 apart, so the result still rounds to 100,000.
    EXPECT_EQ(calc.ZakatAmountValue, 100000.0f); // 2.5 % of 4,000,000, exactly
    EXPECT_EQ(texts.obligation, "Ya");
    EXPECT_EQ(texts.monthYear, "Januari 2024");
    EXPECT_EQ(texts.nisabMonth, "Rp1.958.333,38");
    EXPECT_EQ(texts.zakatRate, "2,50%");
    EXPECT_EQ(texts.netIncome, "Rp6.000.000,00");
    // Expenses and liabilities stand in parentheses as deductions although their values are
    // positive. This is separate from the locale's negative format, which writes a minus sign.
    EXPECT_EQ(texts.expenses, "(Rp1.900.000,00)");
    EXPECT_EQ(texts.liabilities, "(Rp100.000,00)");
    EXPECT_EQ(texts.remainingIncome, "Rp4.000.000,00");
    EXPECT_EQ(texts.zakatAmount, "Rp100.000,00");
    EXPECT_TRUE(calc.Calculated);
}

struct SalaryCase {
    long double netSalary;
    float carried;
    const char* text;
};

TEST_F(ZakatCalculationTest, SalaryIsCarriedAsSingle) {
    const SalaryCase cases[] = {
        {25000001, 25000000.0f, "Rp25.000.000,00"},
        {16777217, 16777216.0f, "Rp16.777.216,00"},
    };
    for (const SalaryCase& c : cases) {
        // With no expenses or liabilities the remaining income equals the stored salary, so both
        // values and both texts must show the same rounding.
        inputs.netSalary = c.netSalary;
        const ResultTexts texts = calculate();
        EXPECT_EQ(calc.NetIncomeValue, c.carried);
        EXPECT_EQ(calc.RemainingNetIncomeValue, c.carried);
        EXPECT_EQ(texts.netIncome, c.text);
        EXPECT_EQ(texts.remainingIncome, c.text);
    }
}

TEST_F(ZakatCalculationTest, DeductionsAreSubtractedUnrounded) {
    // 33,554,432 - 16,777,217 = 16,777,215, which a single holds exactly. Rounding the deductions
    // to a single first would make them 16,777,216 and leave 16,777,216.
    inputs.netSalary = 33554432;
    inputs.foods = 16777216;
    inputs.liabilities = 1; // expenses + debts = 16,777,217, not held in single
    calculate();
    EXPECT_EQ(calc.RemainingNetIncomeValue, 16777215.0f);
}

struct ObligationFlowCase {
    const char* name;
    long long goldPrice;
    long double goldWeight;
    long double netSalary;
    long double foods;
    const char* obligation;
    const char* nisabMonth;
};

TEST_F(ZakatCalculationTest, ObligationAndNisabTextsThroughTheCalculation) {
    // The third row leaves an income of 0 against a negative nisab, where a plain comparison would
    // say "Ya". The last row gives 12 * 1 / 12 = 1 against an income of 1, so equality is reached
    // without rounding.
    const ObligationFlowCase cases[] = {
        {"zero gold price", 0, 94, 5000000, 0, "Tidak diketahui", "Tidak diketahui"},
        {"negative gold price", -250000, 94, 5000000, 0, "Tidak diketahui", "Tidak diketahui"},
        {"negative gold price, nothing left", -250000, 94, 5000000, 5000000, "Tidak diketahui",
         "Tidak diketahui"},
        {"nothing left", 250000, 94, 5000000, 5000000, "Tidak", "Rp1.958.333,38"},
        {"remaining income equals the nisab", 12, 1, 1, 0, "Ya", "Rp1,00"},
    };
    for (const ObligationFlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The inputs persist from row to row, so each row sets the four fields that vary.
        inputs.goldPrice = price(c.goldPrice);
        inputs.goldWeight = c.goldWeight;
        inputs.netSalary = c.netSalary;
        inputs.foods = c.foods;
        const ResultTexts texts = calculate();
        EXPECT_EQ(texts.obligation, c.obligation);
        EXPECT_EQ(texts.nisabMonth, c.nisabMonth);
    }
}

// A shortfall shows as a negative remaining income, but owes no zakat: the amount is 0.
TEST_F(ZakatCalculationTest, NegativeRemainingIncomeOwesNothing) {
    // 1,000,000 - 1,200,000 - 300,000 = -500,000; 2.5 % of that would be -12,500 if the amount
    // were not held at zero.
    inputs.netSalary = 1000000;
    inputs.foods = 1200000;
    inputs.liabilities = 300000;
    for (const auto& [localeFormat, remaining, zakat] :
         {std::tuple{testing_support::indonesianFormat(), "-Rp500.000,00", "Rp0,00"},
          std::tuple{german(), "-500.000,00 \u20AC", "0,00 \u20AC"}}) {
        format = localeFormat;
        const ResultTexts texts = calculate();
        EXPECT_EQ(calc.RemainingNetIncomeValue, -500000.0f);
        EXPECT_EQ(calc.ZakatAmountValue, 0.0f);
        // Negative zero compares equal to 0.0f, so the line above would accept it; the sign bit is
        // checked as well because a negative zero could be shown with a minus sign.
        EXPECT_FALSE(std::signbit(calc.ZakatAmountValue));
        EXPECT_EQ(texts.obligation, "Tidak");
        EXPECT_EQ(texts.remainingIncome, remaining);
        EXPECT_EQ(texts.zakatAmount, zakat);
    }
}

// A rate below zero (the toolbar calculates before the check refuses the page) owes nothing
// either.
TEST_F(ZakatCalculationTest, NegativeRateOwesNothing) {
    // The remaining income is positive here, so the negative product comes from the rate alone:
    // 4,000,000 * -0.025 = -100,000, which must become zero.
    inputs.netSalary = 4000000;
    inputs.zakatRate = -2.5;
    EXPECT_EQ(calculate().zakatAmount, "Rp0,00");
    EXPECT_EQ(calc.ZakatAmountValue, 0.0f);
}

TEST_F(ZakatCalculationTest, MonthAndYearText) {
    // The separating space stays even when the month is empty.
    inputs.month = "";
    EXPECT_EQ(calculate().monthYear, " 2024");
    inputs.month = "Desember";
    inputs.year = 1999;
    EXPECT_EQ(calculate().monthYear, "Desember 1999");
}

// --- Overflow part-way -------------------------------------------------------------------

// Working values stored before the failing step keep their new values, the rest their old.
TEST_F(ZakatCalculationTest, OverflowInNisabStopsAtTheProduct) {
    // A successful run first leaves known old values behind. Then each factor fits a single, but
    // 1e10 * 1e30 = 1e40 does not, so only the two factors are replaced.
    calc.UpdateNisab(inputs, format);
    inputs.goldPrice = price(10'000'000'000);
    inputs.goldWeight = 1e30L;
    expectThrowsMessage([&] { calc.UpdateNisab(inputs, format); }, "Floating point overflow");
    EXPECT_EQ(calc.GoldPriceValue, 1e10f);
    EXPECT_EQ(calc.GoldWeightValue, 1e30f);
    EXPECT_EQ(calc.NisabYearValue, 23500000.0f);
    EXPECT_EQ(calc.NisabMonthValue, 1958333.375f);
}

TEST_F(ZakatCalculationTest, OverflowInExpensesStopsAtTheField) {
    // The sevens mark values that the failing call must leave alone; they differ from the inputs
    // given below.
    calc.EducationsValue = 7;
    calc.OthersValue = 7;
    calc.TotalExpensesValue = 7;
    inputs.foods = 1;
    inputs.clothings = 2;
    inputs.houseRent = 3;
    // Educations is the fifth field to be stored, so the ones before it are already replaced,
    // while others keeps its 7 instead of taking the 5.
    inputs.educations = 1e39L;
    inputs.others = 5;
    expectThrowsMessage([&] { calc.UpdateTotalExpenses(inputs, format); },
                        "Floating point overflow");
    EXPECT_EQ(calc.FoodsValue, 1.0f);
    EXPECT_EQ(calc.ClothingsValue, 2.0f);
    EXPECT_EQ(calc.HouseRentValue, 3.0f);
    EXPECT_EQ(calc.EducationsValue, 7.0f);
    EXPECT_EQ(calc.OthersValue, 7.0f);
    EXPECT_EQ(calc.TotalExpensesValue, 7.0f);
}

TEST_F(ZakatCalculationTest, OverflowInCalculationStopsAtTheSumOfIncomes) {
    inputs.netSalary = 4000000;
    // This complete run supplies the old results, 4,000,000 remaining and 100,000 zakat, that must
    // survive the failure below.
    calculate();
    inputs.netSalary = 3e38L;
    inputs.otherIncomes = 3e38L;
    inputs.zakatRate = 5;
    inputs.liabilities = 10;
    // Reset by hand, so that the last expectation shows the failing run did not set it.
    calc.Calculated = false;
    expectThrowsMessage([&] { calculate(); }, "Floating point overflow");
    // Each income fits a single but their sum, 6e38, does not. The rate and liabilities already
    // hold their new values, so they are stored before the incomes are summed.
    EXPECT_EQ(calc.NetIncomeValue, 3e38f);
    EXPECT_EQ(calc.OtherIncomesValue, 3e38f);
    EXPECT_EQ(calc.ZakatRateValue, 5.0f);
    EXPECT_EQ(calc.LiabilitiesValue, 10.0f);
    EXPECT_EQ(calc.RemainingNetIncomeValue, 4000000.0f);
    EXPECT_EQ(calc.ZakatAmountValue, 100000.0f);
    EXPECT_FALSE(calc.Calculated);
}

TEST_F(ZakatCalculationTest, OverflowInZakatAmountKeepsTheStoredRateFactor) {
    inputs.netSalary = 1e30L;
    inputs.zakatRate = 1e12L;
    // ZakatAmountValue first takes the rate's hundredth and is then multiplied by the remaining
    // income. 1e10 * 1e30 = 1e40 cannot be stored, so the factor is what stays in the field.
    expectThrowsMessage([&] { calculate(); }, "Floating point overflow");
    EXPECT_EQ(calc.RemainingNetIncomeValue, 1e30f);
    // 1e12 is held as 999,999,995,904; its hundredth rounds to the single 1e10.
    EXPECT_EQ(calc.ZakatAmountValue, 10000000000.0f);
    EXPECT_FALSE(calc.Calculated);
}

} // namespace
