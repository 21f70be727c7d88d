#pragma once

#include "calc/text/locale_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace norvat {

// An amount in the locale's currency form: rounded at the currency decimals (halves away
// from zero, judged on the 18-significant-digit decimal form of the value), grouped by
// threes, symbol placed by the positive or negative currency form.
std::string moneyText(long double amount, const LocaleFormat& format);

// The amount its money text shows: rounded at the currency decimals by the same rule.
// Amounts added up for a total are these, so the total agrees with the amounts on show.
long double shownMoney(long double amount, const LocaleFormat& format);

// Exactly two decimals, no grouping, leading "-" when negative.
std::string fixedText(long double value, const LocaleFormat& format);

// The fixed text followed directly by "%".
std::string percentText(long double value, const LocaleFormat& format);

// The general form: at most 15 significant digits, trailing zeros dropped, no grouping,
// fixed notation from 0.0001 up to below 10^15, else "1E15" / "1,5E-5" style. Used for
// the profile files, the year and the decimal fields.
std::string numberText(double value, const LocaleFormat& format);

// The same fifteen significant digits in plain positional form, never with an exponent:
// 1E20 is "100000000000000000000", 1E-5 is "0,00001". For the decimal fields, whose typing
// rules know no exponent.
std::string positionalNumberText(double value, const LocaleFormat& format);

// Reads a number text by the locale's rules: optional blanks, optional sign, digits,
// optionally the locale's decimal separator and digits, optionally "E"/"e" and a signed
// exponent, optional blanks. Anything else is no value (nullopt), never 0 by accident.
std::optional<long double> readNumber(std::string_view text, const LocaleFormat& format);

// Reads a number text from a file that may have been written under another locale: by the
// locale's rules, else, when the locale's own decimal separator does not occur in it, with
// the other one ("," or "."). Norvat writes no thousands separators, so its own files are
// never misread: "450000,5" is 450000.5 under either separator.
std::optional<long double> readStoredNumber(std::string_view text, const LocaleFormat& format);

// True for a number text that readStoredNumber reads with the other decimal separator
// where that separator is followed by exactly three digits ending in 0 ("1.500", "12.000"
// under a comma locale): Norvat never writes a trailing zero, so a person wrote it, and may
// have meant thousands.
bool readAsThousandsByPerson(std::string_view text, const LocaleFormat& format);

} // namespace norvat
