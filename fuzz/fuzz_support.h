#pragma once

#include "calc/text/locale_format.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace norvat::fuzz {

// Stops the run as a finding: libFuzzer saves the input that led here.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The readers take a path: a target writes its inputs to one file (named at the first
// call) in $NORVAT_FUZZ_SCRATCH, which tools/fuzz.sh makes in memory and removes after the
// run (saving syncs the file to its disk), else in /tmp.
inline const std::string& scratchPath(const char* name) {
    static const std::string path = [name] {
        const char* folder = std::getenv("NORVAT_FUZZ_SCRATCH");
        return std::string(folder && *folder ? folder : "/tmp") + "/norvat-fuzz-" +
               std::to_string(QCoreApplication::applicationPid()) + "-" + name;
    }();
    return path;
}

inline void writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Locales whose texts differ: the C locale, "," before the decimals with "." groups, and
// a multi-byte group separator (U+202F).
inline const LocaleFormat& fuzzFormat(std::uint8_t pick) {
    static const LocaleFormat formats[] = {
        LocaleFormat::cLocale(),
        LocaleFormat{.currencySymbol = "Rp",
                     .positiveCurrencyFormat = 0,
                     .negativeCurrencyFormat = 1,
                     .currencyDecimals = 2,
                     .thousandSeparator = ".",
                     .decimalSeparator = ",",
                     .firstDayOfWeek = 1},
        LocaleFormat{.currencySymbol = "€",
                     .positiveCurrencyFormat = 3,
                     .negativeCurrencyFormat = 8,
                     .currencyDecimals = 2,
                     .thousandSeparator = "\u202f",
                     .decimalSeparator = ",",
                     .firstDayOfWeek = 1},
    };
    return formats[pick % 3];
}

} // namespace norvat::fuzz
