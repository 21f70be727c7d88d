// The calculator pressed and pasted into at random: its display is always either the
// error text or a finite number that reads back as the value it shows, and the error state
// and the display agree.
#include "calc/calculator/calculator_engine.h"
#include "calc/text/number_text.h"
#include "fuzz/fuzz_support.h"

#include <cmath>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace norvat;

constexpr int keyCount = static_cast<int>(CalculatorEngine::Key::MemoryClear) + 1;

void checkDisplay(const CalculatorEngine& calculator) {
    const std::string& display = calculator.display();
    if (calculator.hasError()) {
        if (display != CalculatorEngine::errorText())
            fuzz::fail("the error state shows a number");
        return;
    }
    if (display == CalculatorEngine::errorText())
        fuzz::fail("the error text shows outside the error state");
    // A number being typed may still end in its decimal mark ("12.").
    std::string number = display;
    const std::string& mark = calculator.format().decimalSeparator;
    if (!mark.empty() && number.ends_with(mark))
        number.resize(number.size() - mark.size());
    const std::optional<long double> read = readNumber(number, calculator.format());
    if (!read || !std::isfinite(*read))
        fuzz::fail("the display is no finite number");
    if (!std::isfinite(calculator.value()) || !std::isfinite(calculator.memory()))
        fuzz::fail("the calculator holds a value that is not finite");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    CalculatorEngine calculator(fuzz::fuzzFormat(in.ConsumeIntegral<std::uint8_t>()));
    while (in.remaining_bytes() > 0) {
        const std::uint8_t step = in.ConsumeIntegral<std::uint8_t>();
        if (step == 0xFF)
            calculator.paste(in.ConsumeRandomLengthString(40));
        else
            calculator.press(static_cast<CalculatorEngine::Key>(step % keyCount));
        checkDisplay(calculator);
    }
    return 0;
}
