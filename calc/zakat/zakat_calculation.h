#pragma once

#include "calc/text/locale_format.h"
#include "calc/zakat/calculation_record.h"

#include <QtGlobal>

#include <string>

namespace norvat {

// Rounds an extended intermediate to a single-precision working value (nearest, ties to
// even). A result outside the single range, an infinite one included, throws "Floating
// point overflow".
float storeSingle(long double value);

// The label colour of the nisab texts.
enum class TextTone { WindowText, Grey };

struct NisabTexts {
    std::string year;
    std::string month;
    TextTone tone = TextTone::WindowText;
};

// The nine texts of the result page, in the order they are placed, in the interface's
// language.
struct ResultTexts {
    std::string obligation;      // shownResultWord of obligationText
    std::string monthYear;       // shownMonthText of the month text, a space, the year
    std::string nisabMonth;      // money text, or the shown "Tidak diketahui"
    std::string zakatRate;       // percentage text
    std::string netIncome;       // money text
    std::string expenses;        // "(" money text ")"
    std::string liabilities;     // "(" money text ")"
    std::string remainingIncome; // money text, may be negative
    std::string zakatAmount;     // money text, never negative
};

// The result words as the program compares and files them; shownResultWord gives them in
// the interface's language.
inline constexpr const char* textUnknown = QT_TRANSLATE_NOOP("ZakatResult", "Tidak diketahui");
inline constexpr const char* textYes = QT_TRANSLATE_NOOP("ZakatResult", "Ya");
inline constexpr const char* textNo = QT_TRANSLATE_NOOP("ZakatResult", "Tidak");

// The obligation for a remaining income R and monthly nisab N, both as stored: a nisab
// not above zero is unknown; otherwise reaching it makes zakat due.
// Always the Indonesian word.
std::string obligationText(float remainingIncome, float nisabMonth);

// A result word as the reader sees it, in the interface's language.
std::string shownResultWord(const char* word);

// The working values kept beside the input fields, and the rules that update them. Each
// operation stores its values in order, so an overflow part-way leaves the earlier ones
// updated and the later ones as they were.
class ZakatCalculation {
public:
    float GoldPriceValue = 0;
    float GoldWeightValue = 0;
    float NisabYearValue = 0;
    float NisabMonthValue = 0;
    float FoodsValue = 0;
    float ClothingsValue = 0;
    float HouseRentValue = 0;
    float EducationsValue = 0;
    float TransportationsValue = 0;
    float MedicationsValue = 0;
    float SupportsValue = 0;
    float TelephoneValue = 0;
    float WaterValue = 0;
    float GasValue = 0;
    float ElectricityValue = 0;
    float TrashValue = 0;
    float OthersValue = 0;
    float TotalExpensesValue = 0;
    float LiabilitiesValue = 0;
    float NetIncomeValue = 0;
    float OtherIncomesValue = 0;
    float TotalIncomesValue = 0;
    float ZakatRateValue = 0;
    float RemainingNetIncomeValue = 0;
    float ZakatAmountValue = 0;
    bool Calculated = false;

    // Gold price and weight to the yearly and monthly nisab; ends with ShowNisabUnknown.
    NisabTexts UpdateNisab(const CalculationRecord& inputs, const LocaleFormat& format);
    // Replaces both texts by the shown "Tidak diketahui" in grey when the yearly nisab is not > 0.
    void ShowNisabUnknown(NisabTexts& texts) const;
    // The thirteen expenses and their total; returns the total's money text.
    std::string UpdateTotalExpenses(const CalculationRecord& inputs, const LocaleFormat& format);
    // Leaving the debts field: stores the debts, shows nothing.
    void StoreLiabilities(long double liabilities);
    // Net salary plus other income, added at full precision; returns the money text.
    std::string UpdateTotalIncomes(const CalculationRecord& inputs, const LocaleFormat& format);
    // The calculation proper, after the window has run UpdateNisab, UpdateTotalExpenses and
    // its two checks: stores the income, rate, debts, remaining income and zakat amount,
    // returns the nine result texts and sets Calculated.
    ResultTexts CalculateResult(const CalculationRecord& inputs, const LocaleFormat& format);
};

} // namespace norvat
