#pragma once

#include <cstdint>
#include <optional>

namespace norvat {

// A currency amount is a signed count of ten-thousandths (four fixed decimals).
using CurrencyAmount = std::int64_t;

inline constexpr CurrencyAmount currencyScale = 10000;

// The amount in currency units: the count divided by 10000 in extended precision.
long double currencyToValue(CurrencyAmount amount);

// value × 10000 rounded to the nearest whole count, ties to even; nullopt when the result
// does not fit (or the value is not finite).
std::optional<CurrencyAmount> currencyFromValue(long double value);

} // namespace norvat
