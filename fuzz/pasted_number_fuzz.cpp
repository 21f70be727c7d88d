// Numbers pasted into the calculator: any text is read without harm; a money text the
// program shows reads back as the amount it shows; and a plain number reads the same with
// either decimal mark wherever the mark cannot be taken for a thousands separator.
#include "calc/text/number_text.h"
#include "calc/text/pasted_number.h"
#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace norvat;

// The money text of a value reads back as that value to the currency's decimals, the same
// as its fixed text (two decimals, no grouping, no symbol) reads.
void checkMoneyText(double value, const LocaleFormat& format) {
    if (!std::isfinite(value) || std::fabs(value) > 1e18)
        return;
    const std::string money = moneyText(value, format);
    const std::optional<long double> pasted = readPastedNumber(money, format);
    const std::optional<long double> shown = readNumber(fixedText(value, format), format);
    if (!pasted)
        fuzz::fail("a money text does not read");
    if (!shown || *pasted != *shown)
        fuzz::fail("a money text reads as another amount");
}

// "<digits>.<digits>" and "<digits>,<digits>" are the same number, unless a group of three
// digits after one to three leading ones could be its thousands.
void checkEitherMark(const std::string& integer, const std::string& fraction,
                     const LocaleFormat& format) {
    if (integer.empty() || fraction.empty())
        return;
    const bool couldBeGrouped =
        integer.size() <= 3 && integer.front() != '0' && fraction.size() == 3;
    if (couldBeGrouped)
        return;
    const std::optional<long double> dot = readPastedNumber(integer + "." + fraction, format);
    const std::optional<long double> comma = readPastedNumber(integer + "," + fraction, format);
    if (!dot || !comma)
        fuzz::fail("a plain number with a decimal mark does not read");
    if (*dot != *comma)
        fuzz::fail("a number reads differently under the other decimal mark");
}

std::string digitsFrom(FuzzedDataProvider& in, std::size_t most) {
    std::string digits = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, most));
    for (char& c : digits)
        c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    return digits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const LocaleFormat& format = fuzz::fuzzFormat(in.ConsumeIntegral<std::uint8_t>());
    switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 0: {
        double value;
        const auto bytes = in.ConsumeBytes<std::uint8_t>(sizeof value);
        if (bytes.size() != sizeof value)
            return 0;
        std::memcpy(&value, bytes.data(), sizeof value);
        checkMoneyText(value, format);
        break;
    }
    case 1: {
        const std::string integer = digitsFrom(in, 15);
        checkEitherMark(integer, digitsFrom(in, 8), format);
        break;
    }
    default: {
        const std::optional<long double> value =
            readPastedNumber(in.ConsumeRemainingBytesAsString(), format);
        if (value && std::isnan(*value))
            fuzz::fail("a pasted text reads as no number at all");
    }
    }
    return 0;
}
