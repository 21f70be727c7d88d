#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace norvat {

// The twelve month names the month box offers, January first.
const std::array<std::string_view, 12>& monthNames();

// The month's place in the year (0 for "Januari") of a month name or of its other usual
// spelling ("Agustus", "November"), without regard to ASCII case or to blanks around it;
// nullopt for any other text.
std::optional<int> monthIndex(std::string_view text);

} // namespace norvat
