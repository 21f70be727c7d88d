#include "calc/calculator/calculator_engine.h"

#include "tests/locale_formats.h"

#include <gtest/gtest.h>

#include <string>

using norvat::CalculatorEngine;
using Key = CalculatorEngine::Key;

namespace {

// One character per key: digits, "." the decimal key, "+-*/=%" the operators, "n" sign
// change, "q" square root, "r" reciprocal, "<" backspace, "c" clear, and the memory keys
// "P" (MP), "S" (MS), "R" (MR), "M" (MC).
Key keyFor(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0'));
    switch (c) {
    case '.':
        return Key::Decimal;
    case '+':
        return Key::Add;
    case '-':
        return Key::Subtract;
    case '*':
        return Key::Multiply;
    case '/':
        return Key::Divide;
    case '=':
        return Key::Equals;
    case '%':
        return Key::Percent;
    case 'n':
        return Key::ChangeSign;
    case 'q':
        return Key::SquareRoot;
    case 'r':
        return Key::Reciprocal;
    case '<':
        return Key::Backspace;
    case 'c':
        return Key::Clear;
    case 'P':
        return Key::MemoryPlus;
    case 'S':
        return Key::MemoryStore;
    case 'R':
        return Key::MemoryRecall;
    case 'M':
        return Key::MemoryClear;
    }
    ADD_FAILURE() << "no key for " << c;
    return Key::Clear;
}

// Presses the keys; returns how many of them were refused (each a beep).
int press(CalculatorEngine& engine, const std::string& keys) {
    int refused = 0;
    for (char c : keys)
        if (!engine.press(keyFor(c)))
            ++refused;
    return refused;
}

struct Case {
    const char* keys;
    const char* display;
    int beeps = 0;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.keys << '"';
}

class CalculatorEngineTest : public ::testing::TestWithParam<Case> {};

TEST_P(CalculatorEngineTest, ShowsTheDisplayAfterTheKeys) {
    const Case& c = GetParam();
    CalculatorEngine engine(testing_support::englishFormat());
    EXPECT_EQ(press(engine, c.keys), c.beeps) << c.keys;
    EXPECT_EQ(engine.display(), c.display) << c.keys;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CalculatorEngineTest,
    ::testing::Values(
        // Left to right, without precedence.
        Case{"12*3=", "36"}, Case{"2+3*4=", "20"}, Case{"10-4/3=", "2"}, Case{"7/2=", "3.5"},
        Case{"1/3=", "0.333333333333333"},
        // An operator shows the running result at once.
        Case{"2+3*", "5"},
        // A second operator in a row only replaces the first.
        Case{"6+*2=", "12"},
        // Percent: of the left operand with + and -, hundredths with * and /.
        Case{"200+10%", "220"}, Case{"200-10%", "180"}, Case{"200*10%", "20"},
        Case{"200/10%", "2000"}, Case{"50%", "0.5"},
        // After "=" a digit starts a new number, an operator goes on from the result.
        Case{"2+3=7", "7"}, Case{"2+3=*2=", "10"},
        // Sign change, square root, reciprocal.
        Case{"5n", "-5"}, Case{"5nn", "5"}, Case{"0n", "0"}, Case{"3-5n=", "8"}, Case{"9q", "3"},
        Case{"9q+1=", "4"}, Case{"4r", "0.25"}, Case{"2q", "1.4142135623731"},
        // Backspace takes back typed characters only.
        Case{"123<", "12"}, Case{"1.5<<", "1"}, Case{"5n<", "0"}, Case{"2+3=<", "5"},
        Case{"1..5", "1.5", 1}, Case{".5+1=", "1.5"},
        // The error state: a beep, "Error", every key but C refused.
        Case{"0r", "Error", 1}, Case{"5/0=", "Error", 1}, Case{"4nq", "Error", 1},
        Case{"0r12+", "Error", 4}, Case{"0rc", "0", 1}, Case{"0rc2+3=", "5", 1},
        Case{"5/0=S", "Error", 2},
        // 15 characters at most, the decimal separator counted, a minus sign not.
        Case{"123456789012345", "123456789012345"}, Case{"1234567890123456", "123456789012345", 1},
        Case{"12345678901234.5", "12345678901234.", 1}, Case{"1234567.8901234", "1234567.8901234"},
        Case{"1234567.89012345", "1234567.8901234", 1},
        Case{"12345678901234n5", "-123456789012345"},
        // Results in the general form with 15 significant digits.
        Case{"999999999999999*1000=", "9.99999999999999E17"}, Case{"1/3*3=", "1"},
        Case{"0.1+0.2=", "0.3"},
        // An overflow is an error, not an endless number.
        Case{"999999999999999*999999999999999=*=*=*=*=", "Error", 1},
        // Memory keys.
        Case{"5ScR", "5"}, Case{"5S2PcR", "7"}, Case{"5SMR", "0"}, Case{"5S3", "3"},
        Case{"5SR+1=", "6"}, Case{"2+5S=", "7"}));

} // namespace

namespace {

TEST(CalculatorEngine, TypesAndReadsTheLocaleDecimalSeparator) {
    CalculatorEngine engine(testing_support::indonesianFormat());
    press(engine, "1.5*2=");
    EXPECT_EQ(engine.display(), "3");
    press(engine, "c12.");
    EXPECT_EQ(engine.display(), "12,");
    EXPECT_EQ(engine.value(), 12);
    press(engine, "25/2=");
    EXPECT_EQ(engine.display(), "6,125");
}

TEST(CalculatorEngine, AShownResultIsReplacedByTheNextDigit) {
    CalculatorEngine engine;
    engine.showResult(36);
    EXPECT_EQ(engine.display(), "36");
    EXPECT_EQ(engine.value(), 36);
    press(engine, "5");
    EXPECT_EQ(engine.display(), "5");
    engine.showResult(36);
    press(engine, "+4=");
    EXPECT_EQ(engine.display(), "40");
}

TEST(CalculatorEngine, KeepsTheFullValueOfAResultBehindItsDisplay) {
    CalculatorEngine engine;
    press(engine, "2q");
    EXPECT_DOUBLE_EQ(engine.value() * engine.value(), 2.0);
    press(engine, "*=");
    EXPECT_EQ(engine.display(), "2");
}

TEST(CalculatorEngine, MemorySurvivesClearingButNotMC) {
    CalculatorEngine engine;
    engine.setMemory(10);
    press(engine, "5Pc");
    EXPECT_EQ(engine.memory(), 15);
    press(engine, "0r");
    EXPECT_FALSE(engine.press(Key::MemoryPlus));
    EXPECT_EQ(engine.memory(), 15);
    press(engine, "cM");
    EXPECT_EQ(engine.memory(), 0);
}

TEST(CalculatorEngine, AMemorySumBeyondTheNumberRangeIsAnErrorAndKeepsTheMemory) {
    CalculatorEngine engine;
    engine.showResult(1.5e308);
    press(engine, "S");
    EXPECT_FALSE(engine.press(Key::MemoryPlus));
    EXPECT_EQ(engine.display(), "Error");
    EXPECT_EQ(engine.memory(), 1.5e308);
    // The memory is still a number after clearing.
    press(engine, "cR");
    EXPECT_EQ(engine.display(), "1.5E308");
    press(engine, "nP");
    EXPECT_EQ(engine.memory(), 0);
}

TEST(CalculatorEngine, PastesTheResultPagesMoneyText) {
    CalculatorEngine engine(testing_support::indonesianFormat());
    EXPECT_TRUE(engine.paste("Rp1.500.000,00"));
    EXPECT_EQ(engine.display(), "1500000");
    press(engine, "*2=");
    EXPECT_EQ(engine.display(), "3000000");
}

TEST(CalculatorEngine, PastesNumbersOnly) {
    CalculatorEngine engine(testing_support::indonesianFormat());
    EXPECT_TRUE(engine.paste("12,5"));
    EXPECT_EQ(engine.display(), "12,5");
    EXPECT_TRUE(engine.paste(" 7.25 "));
    EXPECT_EQ(engine.display(), "7,25");
    press(engine, "*2=");
    EXPECT_EQ(engine.display(), "14,5");
    EXPECT_FALSE(engine.paste("dua belas"));
    EXPECT_FALSE(engine.paste(""));
    EXPECT_EQ(engine.display(), "14,5");
    press(engine, "0r");
    EXPECT_FALSE(engine.paste("3"));
    EXPECT_TRUE(engine.hasError());
}

} // namespace
