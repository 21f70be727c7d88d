#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace norvat {

// The twelve month names the month box offers and the calculation file stores, January
// first: the Indonesian ones, whatever the interface's language.
const std::array<std::string_view, 12>& monthNames();

// The month's place in the year (0 for "Januari") of a month name, without regard to ASCII
// case or to blanks around it; nullopt for any other text. Any language's name counts, so
// a file typed under one interface reads the same under another: the Indonesian names and
// their other usual spellings ("Agustus", "November"), the English and the Malay ones.
std::optional<int> monthIndex(std::string_view text);

// The name of the month at `index` (0 for January) in the interface's language.
std::string shownMonthName(int index);

// The month at `index` as a written date names it ("15 Agustus 2026", the date header and
// the calendar): the shown name, but "Agustus" where the month box says "Augustus".
std::string dateMonthName(int index);

// A month text as the reader sees it: a month name becomes the interface language's name
// where that language names the month otherwise, and any other text stays as it was typed.
// Without a catalogue (the Indonesian interface) every text stays as typed.
std::string shownMonthText(const std::string& text);

// The name of a Hijri month (1 for Muharam ... 12) in the interface's language, empty for
// any other number.
std::string hijriMonthName(int month);

} // namespace norvat
