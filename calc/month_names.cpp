/*
 * Turns month names into zero-based month numbers: monthIndex trims the text, then compares it
 * with the twelve names and after them with a few other spellings.
 */
#include "calc/month_names.h"

#include "calc/ascii_case.h"

namespace norvat {

namespace {

// The other common spellings: the date header and most people write "Agustus", and
// "November" is as usual as the box's "Nopember".
struct OtherSpelling {
    std::string_view text;
    // Counted from 0 like the places in monthNames, so 7 is the eighth month.
    int month;
};
constexpr OtherSpelling otherSpellings[] = {{"Agustus", 7}, {"November", 10}};

std::string_view withoutBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // In " Mei " the first letter is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters stay. The
    // view still points into the caller's text.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

const std::array<std::string_view, 12>& monthNames() {
    static constexpr std::array<std::string_view, 12> names = {
        "Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
        "Juli",    "Augustus", "September", "Oktober", "Nopember", "Desember"};
    return names;
}

std::optional<int> monthIndex(std::string_view text) {
    const std::string_view trimmed = withoutBlanks(text);
    const auto& names = monthNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (equalIgnoringAsciiCase(trimmed, names[i]))
            return static_cast<int>(i);
    for (const OtherSpelling& spelling : otherSpellings)
        if (equalIgnoringAsciiCase(trimmed, spelling.text))
            return spelling.month;
    return std::nullopt;
}

} // namespace norvat
