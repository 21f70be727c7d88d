/*
 * Checks the conversions between colour values and their text against the table that
 * namedColours() returns. The first test pins the table's size, uniqueness and order, and the
 * round trip then walks that same table through colourToText, colourFromText and colourName. The
 * remaining tests cover spaced display names, the hexadecimal form for values without a name, and
 * which integer spellings are read or refused with an AppError.
 */
#include "calc/text/colour_text.h"

#include "calc/text/app_error.h"

#include <gtest/gtest.h>

#include <set>

using namespace norvat;

namespace {

TEST(ColourText, TheTableHoldsFiftyTwoDistinctNamesAndValuesInItsOrder) {
    const auto& colours = namedColours();
    std::set<std::string> names;
    std::set<Colour> values;
    for (const NamedColour& named : colours) {
        names.insert(named.name);
        values.insert(named.value);
    }
    // Sets drop repeats, so one duplicated name or value would leave 51 here. Distinct values also
    // matter to the round trip below, since two names sharing a value could not both come back
    // from colourToText.
    EXPECT_EQ(names.size(), 52u);
    EXPECT_EQ(values.size(), 52u);
    // The seams of the table: standard, extended, system colours.
    EXPECT_STREQ(colours[0].name, "clBlack");
    EXPECT_STREQ(colours[15].name, "clWhite");
    EXPECT_STREQ(colours[16].name, "clMoneyGreen");
    EXPECT_STREQ(colours[19].name, "clMedGray");
    EXPECT_STREQ(colours[20].name, "clActiveBorder");
    EXPECT_STREQ(colours[25].name, "clBtnHighlight");
    EXPECT_STREQ(colours[26].name, "clBtnShadow");
    EXPECT_STREQ(colours[51].name, "clWindowText");
    EXPECT_EQ(colours[17].value, clSkyBlue);
    EXPECT_EQ(colours[29].value, clDefault);
    EXPECT_EQ(colours[45].value, clNone);
    EXPECT_EQ(colours[46].value, systemColourBase); // clScrollBar
}

TEST(ColourText, EveryNameRoundTrips) {
    for (const NamedColour& named : namedColours()) {
        SCOPED_TRACE(named.name);
        EXPECT_EQ(colourToText(named.value), named.name);
        EXPECT_EQ(colourFromText(named.name), named.value);
        EXPECT_EQ(colourName(named.value), named.name);
    }
}

TEST(ColourText, SpacedNamesForTheColourLists) {
    EXPECT_EQ(spacedColourName("clSkyBlue"), "Sky Blue");
    EXPECT_EQ(spacedColourName("clBtnFace"), "Btn Face");
    // The "cl" prefix goes and every later capital gets a space before it, so "3DDkShadow" splits
    // even between its two Ds.
    EXPECT_EQ(spacedColourName("cl3DDkShadow"), "3 D Dk Shadow");
    EXPECT_EQ(spacedColourName("clBlack"), "Black");
    EXPECT_EQ(spacedColourName("clGradientInactiveCaption"), "Gradient Inactive Caption");
}

TEST(ColourText, UnnamedColoursAreWrittenInEightHexDigits) {
    EXPECT_EQ(colourToText(0x00563412), "$00563412");
    EXPECT_EQ(colourToText(0xFFFFFFFF), "$FFFFFFFF");
    EXPECT_EQ(colourName(0x00563412), std::nullopt);
}

TEST(ColourText, ReadsNamesInAnyCaseAndIntegers) {
    // Red is the low byte, so $ff and 255 are both clRed. Negative decimals wrap to 32 bits: -1
    // becomes 0xFFFFFFFF.
    const std::pair<const char*, Colour> cases[] = {
        {"CLRED", clRed},
        {"clskyblue", clSkyBlue},
        {"$0000FF00", clLime},
        {"$ff", clRed},
        {"$FFFFFFFF", 0xFFFFFFFF},
        {"255", clRed},
        {"+255", clRed},
        {"0", clBlack},
        {"-1", 0xFFFFFFFF},
        {"2147483647", 0x7FFFFFFF},
        {"-2147483648", 0x80000000},
    };
    for (const auto& [text, colour] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(colourFromText(text), colour);
    }
}

TEST(ColourText, OtherTextIsNotAValidInteger) {
    // Decimals must fit a signed 32-bit integer, so 2147483648 fails although $FFFFFFFF is read.
    for (const char* text : {"", "abc", "$", "$123456789", "99999999999", "2147483648",
                             "-2147483649", "-", "12 ", " 12", "$-1", "-$1", "sky blue", "0x10"}) {
        SCOPED_TRACE(text);
        try {
            colourFromText(text);
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

} // namespace
