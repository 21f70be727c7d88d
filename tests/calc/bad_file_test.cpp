// Files that are not what they should be: reading them never crashes or hangs, takes
// memory in proportion to the file, and reads what the reading rules say.
#include "calc/files/calculation_file.h"
#include "calc/files/settings_file.h"
#include "tests/locale_formats.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    for (int i = 0;; ++i) {
        const std::string bytes = piece(i);
        if (written + bytes.size() > size)
            break;
        out << bytes;
        written += bytes.size();
    }
    return path;
}

struct LargeRead {
    long grownKb = -1; // how far the peak memory grew while reading
    int year = 0;
    long double foods = 0;
};

// Reads the file as a calculation and as settings in a child process: its peak memory
// starts from what it holds at the fork, so an earlier test's larger peak hides nothing.
LargeRead readInChild(const std::string& path) {
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const long before = peakResidentKb();
        const CalculationRecord read = readCalculationFile(path);
        (void)readSettings(ProfileFile(path), format);
        const LargeRead result{peakResidentKb() - before, read.year, read.foods};
        const bool sent = write(channel[1], &result, sizeof result) == sizeof result;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    LargeRead result;
    if (child < 0 || read(channel[0], &result, sizeof result) != sizeof result)
        result = {};
    close(channel[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    return result;
}

// Just under the reader's size limit, so the file is read and parsed whole.
constexpr std::size_t nearlyTheLimit = maxReadableFileSize - 4096;

// The peak memory may grow by the content and an index entry for each line, never by a copy
// for every key looked up (some twenty-five of them, 400 MB for a file this size).
void expectReadInProportion(const std::string& path) {
    const std::string bytes = TempFolder::read(path);
    const auto lineBreaks = static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }));
    constexpr std::size_t indexBytesPerLine = 256;
    const std::size_t budgetKb = (2 * bytes.size() + indexBytesPerLine * lineBreaks) / 1024;
    const LargeRead read = readInChild(path);
    ASSERT_GE(read.grownKb, 0) << "the child did not report";
    EXPECT_LE(read.grownKb, static_cast<long>(budgetKb))
        << "peak memory grew " << read.grownKb << " KB for " << lineBreaks << " line breaks";
    EXPECT_EQ(read.year, 2026);
    EXPECT_EQ(read.foods, startingRecord().foods);
}

} // namespace

TEST(BadFile, GarbageJustUnderTheSizeLimitReadsInProportion) {
    TempFolder folder;
    const std::string path = writeLargeFile(
        folder, "[Norvat]\r\nYear=2026\r\n",
        [](int i) { return randomBytes(64 * 1024, static_cast<unsigned>(i)); }, nearlyTheLimit);
    expectReadInProportion(path);
}

// Hundreds of thousands of sections and keys: the most lines to index per byte.
TEST(BadFile, OtherKeysJustUnderTheSizeLimitReadInProportion) {
    TempFolder folder;
    const std::string path = writeLargeFile(
        folder, "[Norvat]\r\nYear=2026\r\n",
        [](int i) {
            std::string section = "[O" + std::to_string(i) + "]\r\n";
            for (int key = 0; key < 100; ++key)
                section += "K" + std::to_string(key) + "=v\r\n";
            return section;
        },
        nearlyTheLimit);
    expectReadInProportion(path);
}
