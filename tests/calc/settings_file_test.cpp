/*
 * Checks what is kept in Norvat.ini: gold price and weight, two colours, the calendar, the
 * language and the bodies payments were made to. The write functions change a ProfileFile in
 * memory and save puts it on disk, so each round trip is write, save, then read through a newly
 * built ProfileFile. Several tests compare the whole file text, which fixes key order, number
 * style and CR LF line ends. Unusable numbers and choices fall back to a default, while colour
 * texts are handed on as read.
 */
#include "calc/files/settings_file.h"
#include "tests/locale_formats.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

using namespace norvat;

namespace {

// Builds a new ProfileFile for each call, so the result comes from the disk and not from an object
// still in memory. Numbers are read with the Indonesian format, whose decimal separator is a
// comma.
StoredSettings readFrom(const std::string& path) {
    return readSettings(ProfileFile(path), testing_support::indonesianFormat());
}

TEST(SettingsFile, LiesInTheProgramFolder) {
    EXPECT_EQ(settingsFilePath("/opt/norvat"), "/opt/norvat/Norvat.ini");
}

TEST(SettingsFile, WithoutAFileEverythingIsDefaultAndNoFileAppears) {
    TempFolder folder;
    const std::string path = settingsFilePath(folder.path("."));
    ProfileFile file(path);
    const StoredSettings settings = readSettings(file, testing_support::indonesianFormat());
    // Saving after reads alone must not create the file; the empty folder listing below proves it.
    file.save();
    EXPECT_EQ(settings.goldPrice, 0);
    EXPECT_EQ(settings.goldWeight, 94);
    EXPECT_EQ(settings.labelBg, "clSkyBlue");
    EXPECT_EQ(settings.fontCl, "clBlack");
    EXPECT_TRUE(folder.names().empty());
}

TEST(SettingsFile, WritesTheFourKeysAndReadsThemBackExactly) {
    TempFolder folder;
    const std::string path = folder.path("Norvat.ini");
    ProfileFile file(path);
    // The price is an integer in ten-thousandths: 1500002500 is 150000,25 in the file. A colour
    // with a known name is stored by that name, and 0x00563412 as "$" and eight hex digits.
    writeSettings(file, 1500002500, 93.5, clLime, 0x00563412, testing_support::indonesianFormat());
    file.save();
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\n"
                                      "GoldPrice=150000,25\r\n"
                                      "GoldWeight=93,5\r\n"
                                      "LabelBg=clLime\r\n"
                                      "FontCl=$00563412\r\n");
    const StoredSettings settings = readFrom(path);
    EXPECT_EQ(settings.goldPrice, 1500002500);
    EXPECT_EQ(settings.goldWeight, 93.5);
    EXPECT_EQ(settings.labelBg, "clLime");
    EXPECT_EQ(settings.fontCl, "$00563412");
}

TEST(SettingsFile, BadNumbersGiveTheirDefaultsAndColourTextsStayAsRead) {
    TempFolder folder;
    // Section and key names match in any case. The price fails because of its thousand separator,
    // which is not accepted in the file, and not because of the comma. "CLRED" loses the spaces
    // around it but keeps its capitals.
    const std::string path = folder.write("Norvat.ini", "[norvat]\r\n"
                                                        "goldprice=150.000,25\r\n"
                                                        "GoldWeight=berat\r\n"
                                                        "LabelBg= CLRED \r\n"
                                                        "FontCl=\r\n"
                                                        "[MRUList]\r\n"
                                                        "MRU1=/a.nvt\r\n");
    const StoredSettings settings = readFrom(path);
    EXPECT_EQ(settings.goldPrice, 0);
    EXPECT_EQ(settings.goldWeight, 94);
    EXPECT_EQ(settings.labelBg, "CLRED");
    EXPECT_EQ(settings.fontCl, ""); // empty is not missing: it fails when converted
}

// Settings written under English settings keep their fractions under Indonesian ones.
TEST(SettingsFile, NumbersWrittenWithTheOtherSeparatorRead) {
    TempFolder folder;
    const std::string path =
        folder.write("Norvat.ini", "[Norvat]\r\nGoldPrice=150000.25\r\nGoldWeight=93.5\r\n");
    const StoredSettings settings = readFrom(path);
    EXPECT_EQ(settings.goldPrice, 1500002500);
    EXPECT_EQ(settings.goldWeight, 93.5);
}

// Both values are well-formed numbers that are too large: 1E300 for a currency amount and 1E400
// for a double, which ends near 1.8E308. Each gives its default, not a clipped value.
TEST(SettingsFile, AGoldPriceBeyondTheCurrencyRangeIsIgnored) {
    TempFolder folder;
    const std::string path =
        folder.write("Norvat.ini", "[Norvat]\r\nGoldPrice=1E300\r\nGoldWeight=1E400\r\n");
    const StoredSettings settings = readFrom(path);
    EXPECT_EQ(settings.goldPrice, 0);
    EXPECT_EQ(settings.goldWeight, 94);
}

TEST(SettingsFile, WritingKeepsTheRecentFilesSection) {
    TempFolder folder;
    const std::string path =
        folder.write("Norvat.ini", "[MRUList]\r\nMRU1=/a.nvt\r\n[Norvat]\r\nFontCl=clRed\r\n");
    ProfileFile file(path);
    writeSettings(file, 0, 94, clSkyBlue, clBlack, testing_support::indonesianFormat());
    file.save();
    // FontCl keeps its place and takes the new value; the three keys that were not there follow at
    // the end of the section in the order they are written. The other section is untouched.
    EXPECT_EQ(TempFolder::read(path), "[MRUList]\r\nMRU1=/a.nvt\r\n[Norvat]\r\nFontCl=clBlack\r\n"
                                      "GoldPrice=0\r\nGoldWeight=94\r\nLabelBg=clSkyBlue\r\n");
}

// The bodies offered while a payment is typed: the newest first, a body typed again moves
// up in its new spelling, the list stops at ten, and nothing that would break the file or
// offer a blank is kept.
TEST(SettingsFile, RemembersTheBodiesPaymentsWereMadeTo) {
    TempFolder folder;
    const std::string path = folder.write("Norvat.ini", "[Norvat]\r\nGoldWeight=85\r\n");
    // Loads and saves the file on every call, as separate payments would, so the order has to
    // survive on disk and not just in memory.
    const auto remember = [&path](const std::string& body) {
        ProfileFile file(path);
        rememberPaymentBody(file, body);
        file.save();
    };
    remember("BAZNAS");
    remember("LAZ Dompet Dhuafa");
    remember("baznas");
    remember("   ");
    remember("Masjid\nAl-Ikhlas");
    // Five calls leave two entries: "baznas" replaces "BAZNAS" and moves to the front, while the
    // blank text and the one with a line break are dropped.
    EXPECT_EQ(readPaymentBodies(ProfileFile(path)),
              (std::vector<std::string>{"baznas", "LAZ Dompet Dhuafa"}));
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\nGoldWeight=85\r\n[PaymentBodies]\r\n"
                                      "Body1=baznas\r\nBody2=LAZ Dompet Dhuafa\r\n");

    // Eleven new bodies on top of the two stored ones push out three: both old ones and "Badan 1",
    // so the list runs from "Badan 11" down to "Badan 2".
    for (int i = 1; i <= 11; ++i)
        remember("Badan " + std::to_string(i));
    const std::vector<std::string> bodies = readPaymentBodies(ProfileFile(path));
    ASSERT_EQ(bodies.size(), rememberedPaymentBodies);
    EXPECT_EQ(bodies.front(), "Badan 11");
    EXPECT_EQ(bodies.back(), "Badan 2");
}

} // namespace

// The stored word matches in any case, and a word that is not known counts as Computed, so a
// mistyped setting does not stop the program from reading its file.
TEST(SettingsFile, TheHijriCalendarIsComputedUnlessTabularIsStored) {
    struct Case {
        const char* stored; // nullptr: no key
        HijriCalendar calendar;
    };
    const Case cases[] = {
        {nullptr, HijriCalendar::Computed},      {"Computed", HijriCalendar::Computed},
        {"Tabular", HijriCalendar::Tabular},     {"TABULAR", HijriCalendar::Tabular},
        {"aritmetika", HijriCalendar::Computed}, {"", HijriCalendar::Computed},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // A null entry leaves the key out altogether, which is a different case from a key with
        // nothing after the equals sign.
        const std::string contents =
            std::string("[Norvat]\r\nGoldWeight=85\r\n") +
            (c.stored ? std::string("HijriCalendar=") + c.stored + "\r\n" : std::string());
        const std::string path = folder.write("Norvat.ini", contents);
        EXPECT_EQ(readHijriCalendar(ProfileFile(path)), c.calendar)
            << (c.stored ? c.stored : "(none)");
    }
}

TEST(SettingsFile, WritesTheHijriCalendarAfterTheOtherKeys) {
    TempFolder folder;
    const std::string path = folder.path("Norvat.ini");
    ProfileFile file(path);
    writeSettings(file, 0, 94, clSkyBlue, clBlack, testing_support::indonesianFormat());
    // Called after writeSettings because new keys are appended: the order of the two calls is the
    // order of the lines expected below.
    writeHijriCalendar(file, HijriCalendar::Tabular);
    file.save();
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\n"
                                      "GoldPrice=0\r\n"
                                      "GoldWeight=94\r\n"
                                      "LabelBg=clSkyBlue\r\n"
                                      "FontCl=clBlack\r\n"
                                      "HijriCalendar=Tabular\r\n");
    // Goes back to Computed over a stored Tabular, so the default must replace the old value and
    // not merely be skipped as needless.
    ProfileFile again(path);
    writeHijriCalendar(again, HijriCalendar::Computed);
    again.save();
    EXPECT_EQ(readHijriCalendar(ProfileFile(path)), HijriCalendar::Computed);
}

// The setting comes back in one fixed spelling, "MS" as "ms" and "AUTO" as "Auto", so callers can
// compare it directly. Only the listed codes count: "fr" and the full word "English" both give
// "Auto".
TEST(SettingsFile, TheLanguageIsAutomaticUnlessALanguageIsStored) {
    struct Case {
        const char* stored; // nullptr: no key
        const char* setting;
    };
    const Case cases[] = {
        {nullptr, "Auto"}, {"Auto", "Auto"}, {"AUTO", "Auto"}, {"id", "id"},        {"en", "en"},
        {"MS", "ms"},      {"", "Auto"},     {"fr", "Auto"},   {"English", "Auto"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string contents =
            std::string("[Norvat]\r\nGoldWeight=85\r\n") +
            (c.stored ? std::string("Language=") + c.stored + "\r\n" : std::string());
        const std::string path = folder.write("Norvat.ini", contents);
        EXPECT_EQ(readLanguageSetting(ProfileFile(path)), c.setting)
            << (c.stored ? c.stored : "(none)");
    }
}

TEST(SettingsFile, WritesTheLanguageInPlaceAndNeverAnUnknownOne) {
    TempFolder folder;
    const std::string path =
        folder.write("Norvat.ini", "[Norvat]\r\nLanguage=en\r\nGoldWeight=85\r\n");
    ProfileFile file(path);
    // Language stands before GoldWeight in the file and must stay there: an existing key is
    // changed where it is, not removed and appended.
    writeLanguageSetting(file, "ms");
    file.save();
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\nLanguage=ms\r\nGoldWeight=85\r\n");
    ProfileFile again(path);
    // An unknown name is turned into "Auto" while writing. The comparison of the file text matters
    // here, since reading alone would give "Auto" even if "Klingon" had been stored.
    writeLanguageSetting(again, "Klingon");
    again.save();
    EXPECT_EQ(readLanguageSetting(ProfileFile(path)), "Auto");
    EXPECT_EQ(TempFolder::read(path), "[Norvat]\r\nLanguage=Auto\r\nGoldWeight=85\r\n");
}
