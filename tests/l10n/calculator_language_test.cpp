#include "calc/calculator/calculator_engine.h"
#include "core_catalogue.h"

#include <gtest/gtest.h>

namespace {

// A division by zero reads in the interface's language, not in the English of old.
TEST(CalculatorInEachLanguage, TheErrorStateReadsInTheLanguage) {
    const struct {
        const char* language;
        const char* shown;
    } cases[] = {{"id", "Error"}, {"en", "Error"}, {"ms", "Ralat"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const CoreCatalogue catalogue(c.language);
        norvat::CalculatorEngine engine;
        using Key = norvat::CalculatorEngine::Key;
        for (const Key key : {Key::Digit5, Key::Divide, Key::Digit0, Key::Equals})
            engine.press(key);
        EXPECT_TRUE(engine.hasError());
        EXPECT_EQ(engine.display(), c.shown);
    }
}

} // namespace
