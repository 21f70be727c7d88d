// Files that are not what they should be: reading them never crashes or hangs, takes
// memory in proportion to the file, and reads what the reading rules say.
#include "calc/files/calculation_file.h"
#include "calc/files/settings_file.h"
#include "tests/locale_formats.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sys/resource.h>

using namespace norvat;

namespace {

const LocaleFormat format = testing_support::indonesianFormat();

// The fields a load starts from; a key that does not read leaves its field so.
CalculationRecord startingRecord() {
    CalculationRecord record;
    record.month = "Syawal";
    record.year = 2000;
    record.foods = 101;
    record.netSalary = 105;
    record.zakatRate = 3;
    return record;
}

CalculationRecord readCalculationFile(const std::string& path) {
    CalculationRecord record = startingRecord();
    readCalculation(ProfileFile(path), record, format);
    return record;
}

std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

struct BadFileCase {
    const char* name;
    std::string bytes;
    // What the record holds afterwards; fields not named stay as they started.
    std::function<void(CalculationRecord&)> expected;
    bool anyNewMonth = false; // the month is read, in whatever form
};

std::vector<BadFileCase> badFileCases() {
    using namespace std::string_literals;
    return {
        {"binary garbage", randomBytes(64 * 1024, 1),
         [](CalculationRecord&) {
         }},
        {"NUL bytes inside values and on lines of their own",
         "[Norvat]\r\nYear=2026\r\nFoods=12\0 34\r\n\0\0\0\r\nNetSalary=\0\r\nZakatRate=2,5\r\n"s,
         [](CalculationRecord& r) {
             r.year = 2026;
             r.zakatRate = 2.5L;
         }},
        {"NUL bytes in a section name", "[Nor\0vat]\r\nYear=2026\r\n"s,
         [](CalculationRecord&) {
         }},
        {"invalid UTF-8",
         "[Norvat]\r\nMonth=Ag\xC3\x28ustus\r\nYear=2026\r\nFoods=\xFF\xFE"
         "5\r\n"
         "NetSalary=7\xC0\r\nZakatRate=2,5\r\n",
         [](CalculationRecord& r) {
             r.year = 2026;
             r.zakatRate = 2.5L;
         },
         // Which text the month shows depends on how the file's encoding is read.
         true},
        {"section repeated: the first counts",
         "[Norvat]\r\nYear=2026\r\n[Other]\r\nFoods=1\r\n[NORVAT]\r\nYear=1999\r\nFoods=5\r\n",
         [](CalculationRecord& r) {
             r.year = 2026;
         }},
        {"key repeated: the first counts",
         "[Norvat]\r\nYear=2026\r\nYEAR=1999\r\n year =2000\r\nFoods=7\r\nFoods=8\r\n",
         [](CalculationRecord& r) {
             r.year = 2026;
             r.foods = 7;
         }},
        {"a line of ten million characters",
         "[Norvat]\r\nMonth=" + std::string(10'000'000, 'x') + "\r\nYear=2026\r\n",
         [](CalculationRecord& r) {
             r.month = std::string(10'000'000, 'x');
             r.year = 2026;
         }},
        {"a number of ten million digits does not fit",
         "[Norvat]\r\nYear=2026\r\nFoods=" + std::string(10'000'000, '9'),
         [](CalculationRecord& r) {
             r.year = 2026;
         }},
        {"ten million characters and no line break", std::string(10'000'000, '['),
         [](CalculationRecord&) {
         }},
    };
}

} // namespace

TEST(BadFile, CalculationAndSettingsReadWhatTheRulesSay) {
    TempFolder folder;
    for (BadFileCase& bad : badFileCases()) {
        SCOPED_TRACE(bad.name);
        const std::string path = folder.write("bad.nvt", bad.bytes);
        const CalculationRecord read = readCalculationFile(path);
        CalculationRecord expected = startingRecord();
        bad.expected(expected);
        EXPECT_EQ(read.year, expected.year);
        EXPECT_EQ(read.goldPrice, expected.goldPrice);
        EXPECT_EQ(read.foods, expected.foods);
        EXPECT_EQ(read.netSalary, expected.netSalary);
        EXPECT_EQ(read.zakatRate, expected.zakatRate);
        if (bad.anyNewMonth)
            EXPECT_NE(read.month, expected.month);
        else
            EXPECT_EQ(read.month, expected.month);

        // None of these holds a setting: every one keeps its default.
        const StoredSettings settings = readSettings(ProfileFile(path), format);
        EXPECT_EQ(settings.goldPrice, 0);
        EXPECT_EQ(settings.goldWeight, 94);
        EXPECT_EQ(settings.labelBg, "clSkyBlue");
        EXPECT_EQ(settings.fontCl, "clBlack");
    }
}

namespace {

long peakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Writes a file of about the given size piece by piece, so the test itself holds little.
std::string writeLargeFile(const TempFolder& folder, const std::string& head,
                           const std::function<std::string(int)>& piece, std::size_t size) {
    const std::string path = folder.path("large.nvt");
    std::ofstream out(path, std::ios::binary);
    out << head;
    std::size_t written = head.size();
    for (int i = 0; written < size; ++i) {
        const std::string bytes = piece(i);
        out << bytes;
        written += bytes.size();
    }
    return path;
}

// Reads the file as a calculation and as settings; the peak memory may grow by no more
// than a few times the file's size (the content, and an index of its lines), never by a
// copy for every key looked up.
void expectReadInProportion(const std::string& path, std::size_t size) {
    const long before = peakResidentKb();
    const CalculationRecord read = readCalculationFile(path);
    (void)readSettings(ProfileFile(path), format);
    const long grownKb = peakResidentKb() - before;
    EXPECT_LE(grownKb, static_cast<long>(8 * size / 1024))
        << "peak memory grew " << grownKb << " KB";
    // A file beyond the reader's size limit reads as empty; else the key is read.
    EXPECT_TRUE(read.year == 2026 || read.year == startingRecord().year) << read.year;
    EXPECT_EQ(read.foods, startingRecord().foods);
}

constexpr std::size_t fiftyMegabytes = 50u * 1024 * 1024;

} // namespace

TEST(BadFile, FiftyMegabytesOfGarbageReadInProportion) {
    TempFolder folder;
    const std::string path = writeLargeFile(
        folder, "[Norvat]\r\nYear=2026\r\n",
        [](int i) { return randomBytes(64 * 1024, static_cast<unsigned>(i)); }, fiftyMegabytes);
    expectReadInProportion(path, fiftyMegabytes);
}

TEST(BadFile, FiftyMegabytesOfOtherKeysReadInProportion) {
    TempFolder folder;
    const std::string path = writeLargeFile(
        folder, "[Norvat]\r\nYear=2026\r\n",
        [](int i) {
            std::string section = "[Other" + std::to_string(i) + "]\r\n";
            for (int key = 0; key < 100; ++key)
                section += "Key" + std::to_string(key) + "=Some value of a key\r\n";
            return section;
        },
        fiftyMegabytes);
    expectReadInProportion(path, fiftyMegabytes);
}
