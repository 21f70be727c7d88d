#include "calc/month_names.h"

#include "calc/ascii_case.h"

namespace norvat {

const std::array<std::string_view, 12>& monthNames() {
    static constexpr std::array<std::string_view, 12> names = {
        "Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
        "Juli",    "Augustus", "September", "Oktober", "Nopember", "Desember"};
    return names;
}

std::optional<int> monthIndex(std::string_view text) {
    const auto& names = monthNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (equalIgnoringAsciiCase(text, names[i]))
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace norvat
