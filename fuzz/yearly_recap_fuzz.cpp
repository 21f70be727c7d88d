// A year folder of calculation files: any content gives a recap whose text and CSV can be
// made, and whose total is the sum of the amounts of the rows that are due. Each file gets a
// month of its own, so every row counts once.
#include "calc/report/recap_csv.h"
#include "calc/report/recap_lines.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/app_error.h"
#include "calc/text/month_names.h"
#include "fuzz/fuzz_support.h"

#include <cmath>
#include <filesystem>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace norvat;

constexpr int recapYear = 2025;
constexpr int mostFiles = 6;

const std::string& freshFolder() {
    const std::string& folder = fuzz::scratchPath("recap");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const LocaleFormat& format = fuzz::fuzzFormat(in.ConsumeIntegral<std::uint8_t>());
    const std::string& folder = freshFolder();
    const int files = in.ConsumeIntegralInRange<int>(1, mostFiles);
    for (int i = 0; i < files; ++i) {
        // The first Month and Year of a file count: these come before the fuzzed keys.
        const std::string head = "[Norvat]\r\nMonth=" + std::string(monthNames()[i * 2]) +
                                 "\r\nYear=" + std::to_string(recapYear) + "\r\n";
        const std::string keys =
            i + 1 < files ? in.ConsumeRandomLengthString(512) : in.ConsumeRemainingBytesAsString();
        fuzz::writeFile(folder + "/" + std::to_string(i) + ".nvt", head + keys);
    }

    YearlyRecap recap;
    try {
        recap = buildYearlyRecap(folder, recapYear, format);
    } catch (const AppError&) {
        fuzz::fail("a readable folder gave no recap");
    }
    if (recap.rows.size() + recap.unusable.size() != static_cast<std::size_t>(files))
        fuzz::fail("a file is neither a row nor listed as unusable");

    // Each amount is shown rounded to the cent: the total may differ from the sum of the
    // amounts as shown by no more than that rounding, row by row.
    long double sum = 0;
    int dueRows = 0;
    for (const RecapRow& row : recap.rows) {
        if (row.zakatAmount < 0)
            fuzz::fail("a row owes a negative zakat");
        if (row.due()) {
            sum += row.zakatAmount;
            ++dueRows;
        }
    }
    const long double slack = 0.005L * dueRows + std::fabs(sum) * 1e-15L;
    if (!(std::fabs(recap.total - sum) <= slack))
        fuzz::fail("the total is not the sum of the rows that are due");

    (void)recapLines(recap);
    (void)recapCsv(recap, format);
    return 0;
}
