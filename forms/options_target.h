#pragma once

#include "calc/text/colour_text.h"
#include "calc/zakat/currency_amount.h"

namespace norvat {

// What the options dialog applies its values to (the main window).
class OptionsTarget {
public:
    virtual ~OptionsTarget() = default;
    // Gold price and weight into the fields, the nisab recomputed, then the section
    // headers take the background and text colours.
    virtual void applyOptions(CurrencyAmount goldPrice, long double goldWeight, Colour labelBg,
                              Colour fontCl) = 0;
};

} // namespace norvat
