/*
 * Turns the amounts of a calculation record into single-precision working values and the texts
 * shown for them. storeSingle rounds and range-checks what is stored, while the arithmetic between
 * two stores runs in long double. The object carries state from step to step: UpdateNisab leaves
 * NisabMonthValue and UpdateTotalExpenses leaves TotalExpensesValue, and CalculateResult reads
 * both from the object, not from its inputs. If the record changes, those two must run again
 * first, or the result mixes new income with old expenses and nisab.
 */
#include "calc/zakat/zakat_calculation.h"

#include "calc/text/app_error.h"
#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "calc/text/translated_text.h"

#include <cmath>
#include <utility>

namespace norvat {

namespace {

// Applied to the stored rate: the rate is multiplied, never divided by 100.
constexpr long double percentFactor = 0.01L;

std::string inParentheses(const std::string& text) {
    return "(" + text + ")";
}

} // namespace

float storeSingle(long double value) {
    // NaN has to be caught here: it would pass the infinity test below and make later "> 0" tests
    // false.
    if (std::isnan(value))
        throw invalidFloatingPointOperation();
    // Whatever the intermediate was, also an infinite one, a result beyond the single
    // range is an overflow: it is never shown as "INF".
    const float stored = static_cast<float>(value);
    // 1e39 is above the largest single, about 3.4e38, so it arrives here as infinity and throws. A
    // value too small for a single becomes zero without an error.
    if (std::isinf(stored))
        throw floatingPointOverflow();
    return stored;
}

std::string obligationText(float remainingIncome, float nisabMonth) {
    // Without a nisab above zero nothing can be compared, as the nisab texts say.
    if (!(nisabMonth > 0))
        return textUnknown;
    // Reaching the nisab is enough: a tie counts as due. A zero remaining income is
    // always below a nisab above zero.
    return remainingIncome < nisabMonth ? textNo : textYes;
}

std::string shownResultWord(const char* word) {
    return translatedText("ZakatResult", word);
}

NisabTexts ZakatCalculation::UpdateNisab(const CalculationRecord& inputs,
                                         const LocaleFormat& format) {
    GoldPriceValue = storeSingle(currencyToValue(inputs.goldPrice));
    GoldWeightValue = storeSingle(inputs.goldWeight);
    // The product is taken from the rounded singles, and the month from the rounded year. A price
    // of 1,000,000 and a weight of 85 give 85,000,000 a year; a twelfth is 7,083,333.33, stored as
    // 7,083,333.5, the nearest single.
    NisabYearValue = storeSingle(static_cast<long double>(GoldPriceValue) * GoldWeightValue);
    NisabMonthValue = storeSingle(static_cast<long double>(NisabYearValue) / 12);

    NisabTexts texts;
    texts.year = moneyText(NisabYearValue, format);
    texts.month = moneyText(NisabMonthValue, format);
    texts.tone = TextTone::WindowText;
    // Comes last because it overwrites the texts and the tone set above.
    ShowNisabUnknown(texts);
    return texts;
}

void ZakatCalculation::ShowNisabUnknown(NisabTexts& texts) const {
    if (NisabYearValue > 0)
        return;
    texts.year = shownResultWord(textUnknown);
    texts.month = shownResultWord(textUnknown);
    texts.tone = TextTone::Grey;
}

std::string ZakatCalculation::UpdateTotalExpenses(const CalculationRecord& inputs,
                                                  const LocaleFormat& format) {
    // The storage order is also the order of the sum.
    const std::pair<float*, long double> expenses[] = {
        {&FoodsValue, inputs.foods},
        {&ClothingsValue, inputs.clothings},
        {&HouseRentValue, inputs.houseRent},
        {&EducationsValue, inputs.educations},
        {&TransportationsValue, inputs.transportations},
        {&MedicationsValue, inputs.medications},
        {&SupportsValue, inputs.supports},
        {&TelephoneValue, inputs.telephone},
        {&WaterValue, inputs.water},
        {&GasValue, inputs.gas},
        {&ElectricityValue, inputs.electricity},
        {&TrashValue, inputs.trash},
        {&OthersValue, inputs.others},
    };
    // The inputs are stored before anything is summed, so an overflow in one of them leaves
    // TotalExpensesValue at its former value.
    for (const auto& [value, input] : expenses)
        *value = storeSingle(input);

    // Sums the stored singles, not the inputs, in long double so that small amounts survive beside
    // large ones: 16,777,216 + 1 + 1 gives 16,777,218, where a float sum would stay at 16,777,216.
    long double total = 0;
    for (const auto& expense : expenses)
        total += *expense.first;
    TotalExpensesValue = storeSingle(total);
    return moneyText(TotalExpensesValue, format);
}

void ZakatCalculation::StoreLiabilities(long double liabilities) {
    // CalculateResult stores this field again from its own inputs, so the result does not depend
    // on this call.
    LiabilitiesValue = storeSingle(liabilities);
}

std::string ZakatCalculation::UpdateTotalIncomes(const CalculationRecord& inputs,
                                                 const LocaleFormat& format) {
    // Adds the inputs before rounding, whereas CalculateResult adds two values already rounded, so
    // the two totals can differ slightly. CalculateResult does not read TotalIncomesValue.
    TotalIncomesValue = storeSingle(inputs.netSalary + inputs.otherIncomes);
    return moneyText(TotalIncomesValue, format);
}

ResultTexts ZakatCalculation::CalculateResult(const CalculationRecord& inputs,
                                              const LocaleFormat& format) {
    NetIncomeValue = storeSingle(inputs.netSalary);
    OtherIncomesValue = storeSingle(inputs.otherIncomes);
    ZakatRateValue = storeSingle(inputs.zakatRate);
    LiabilitiesValue = storeSingle(inputs.liabilities);
    // Until this line NetIncomeValue holds the net salary alone; from here on it includes the
    // other income.
    NetIncomeValue = storeSingle(static_cast<long double>(NetIncomeValue) + OtherIncomesValue);
    const long double deductions = static_cast<long double>(TotalExpensesValue) + LiabilitiesValue;
    RemainingNetIncomeValue = storeSingle(NetIncomeValue - deductions);

    ResultTexts texts;
    texts.obligation =
        shownResultWord(obligationText(RemainingNetIncomeValue, NisabMonthValue).c_str());
    texts.monthYear = shownMonthText(inputs.month) + " " + numberText(inputs.year, format);
    texts.nisabMonth =
        NisabMonthValue > 0 ? moneyText(NisabMonthValue, format) : shownResultWord(textUnknown);
    texts.zakatRate = percentText(ZakatRateValue, format);
    texts.netIncome = moneyText(NetIncomeValue, format);
    texts.expenses = inParentheses(moneyText(TotalExpensesValue, format));
    texts.liabilities = inParentheses(moneyText(LiabilitiesValue, format));
    texts.remainingIncome = moneyText(RemainingNetIncomeValue, format);

    // The rate becomes a fraction, rounded to a single, before it meets the income. With income
    // 10,000,000, expenses 4,000,000 and liabilities 1,000,000, 5,000,000 remains; a rate of 2.5
    // gives 0.025 and an amount of 125,000.
    ZakatAmountValue = storeSingle(ZakatRateValue * percentFactor);
    ZakatAmountValue =
        storeSingle(static_cast<long double>(ZakatAmountValue) * RemainingNetIncomeValue);
    // Zakat is never negative: a shortfall (or a rate below zero) owes nothing.
    if (!(ZakatAmountValue > 0))
        ZakatAmountValue = 0;
    texts.zakatAmount = moneyText(ZakatAmountValue, format);

    // Set last, so an overflow above leaves the flag as it was.
    Calculated = true;
    return texts;
}

} // namespace norvat
