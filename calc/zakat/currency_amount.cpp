#include "calc/zakat/currency_amount.h"

#include <cmath>

namespace norvat {

long double currencyToValue(CurrencyAmount amount) {
    // Every 64-bit count is exact in the extended significand, so only the division rounds.
    return static_cast<long double>(amount) / currencyScale;
}

std::optional<CurrencyAmount> currencyFromValue(long double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyintl follows the current rounding mode, which is to nearest with ties to even.
    const long double count = std::nearbyintl(value * currencyScale);
    // 2^63 is exact in long double; the int64 range is [-2^63, 2^63).
    constexpr long double limit = 9223372036854775808.0L;
    if (count < -limit || count >= limit)
        return std::nullopt;
    return static_cast<CurrencyAmount>(count);
}

} // namespace norvat
