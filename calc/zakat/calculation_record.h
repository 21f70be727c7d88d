#pragma once

#include "calc/zakat/currency_amount.h"

#include <string>

namespace norvat {

// The inputs of one zakat calculation, as the input fields hold them. The values here are
// the start values of the fields (calculation_fields.h lists the fields).
struct CalculationRecord {
    std::string month;
    int year = 0;
    CurrencyAmount goldPrice = 0; // per gram, in ten-thousandths
    long double goldWeight = 94;  // grams
    // The thirteen basic-needs expenses, in the order of the input page.
    long double foods = 0;
    long double clothings = 0;
    long double houseRent = 0;
    long double supports = 0;
    long double educations = 0;
    long double transportations = 0;
    long double medications = 0;
    long double telephone = 0;
    long double water = 0;
    long double gas = 0;
    long double electricity = 0;
    long double trash = 0; // community services
    long double others = 0;
    long double liabilities = 0;
    long double netSalary = 0;
    long double otherIncomes = 0;
    long double zakatRate = 2.5; // percent

    bool operator==(const CalculationRecord&) const = default;
};

} // namespace norvat
