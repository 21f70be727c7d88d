// Number texts: any text is read without harm, and every double's text reads back to a
// value with the same text.
#include "calc/text/number_text.h"
#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <limits>

namespace {

using namespace norvat;

void checkTextRoundTrip(double value, const LocaleFormat& format) {
    if (!std::isfinite(value))
        return;
    const std::string text = numberText(value, format);
    const std::optional<long double> read = readNumber(text, format);
    if (!read)
        fuzz::fail("a number's own text does not read");
    // Fifteen digits may round the largest doubles up past the double range: such a text
    // reads (as an extended value) but has no double to show again.
    if (std::fabs(*read) > std::numeric_limits<double>::max())
        return;
    if (numberText(static_cast<double>(*read), format) != text)
        fuzz::fail("a number's text reads back to another text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const LocaleFormat& format = fuzz::fuzzFormat(in.ConsumeIntegral<std::uint8_t>());
    if (in.ConsumeBool()) {
        double value;
        const auto bytes = in.ConsumeBytes<std::uint8_t>(sizeof value);
        if (bytes.size() != sizeof value)
            return 0;
        std::memcpy(&value, bytes.data(), sizeof value);
        checkTextRoundTrip(value, format);
        return 0;
    }
    const std::string text = in.ConsumeRemainingBytesAsString();
    const std::optional<long double> value = readNumber(text, format);
    if (!value || !std::isfinite(*value))
        return 0;
    // Whatever reads must also show in every text form.
    (void)moneyText(*value, format);
    (void)fixedText(*value, format);
    (void)percentText(*value, format);
    if (std::fabs(*value) <= 1e308L)
        checkTextRoundTrip(static_cast<double>(*value), format);
    return 0;
}
