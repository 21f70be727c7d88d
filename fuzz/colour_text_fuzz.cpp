// Colour texts: any text either converts or fails with the program's own error, and every
// colour's text converts back to the same colour.
#include "calc/text/app_error.h"
#include "calc/text/colour_text.h"
#include "fuzz/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace norvat;

void checkRoundTrip(Colour colour) {
    if (colourFromText(colourToText(colour)) != colour)
        fuzz::fail("a colour's text converts to another colour");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        checkRoundTrip(in.ConsumeIntegral<Colour>());
        return 0;
    }
    const std::string text = in.ConsumeRemainingBytesAsString();
    try {
        const Colour colour = colourFromText(text);
        checkRoundTrip(colour);
        (void)spacedColourName(text);
    } catch (const AppError&) {
        // "'<text>' is not a valid integer value": the expected failure.
    }
    return 0;
}
