// Loading a calculation file into the core: any file is read into the record and the
// rules run on it; an absurd number may only end in the program's own error. The file is
// also read as a settings file.
#include "calc/files/calculation_file.h"
#include "calc/files/settings_file.h"
#include "calc/text/app_error.h"
#include "calc/zakat/zakat_calculation.h"
#include "fuzz/fuzz_support.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace norvat;
    FuzzedDataProvider in(data, size);
    const LocaleFormat& format = fuzz::fuzzFormat(in.ConsumeIntegral<std::uint8_t>());
    const std::string& path = fuzz::scratchPath("calculation.nvt");
    fuzz::writeFile(path, in.ConsumeRemainingBytesAsString());

    ProfileFile file(path);
    CalculationRecord record;
    readCalculation(file, record, format);
    ZakatCalculation calculation;
    try {
        calculation.UpdateNisab(record, format);
        calculation.UpdateTotalExpenses(record, format);
        calculation.StoreLiabilities(record.liabilities);
        calculation.UpdateTotalIncomes(record, format);
        calculation.CalculateResult(record, format);
    } catch (const AppError&) {
        // "Floating point overflow" and the like: the command stops there.
    }

    // Saved and loaded again, the month and the year are the same. A value keeps no line
    // break: a lone CR read inside a line ends the month when it is written.
    writeCalculation(file, record, format);
    file.save();
    CalculationRecord again;
    readCalculation(ProfileFile(path), again, format);
    const std::string month = record.month.substr(0, record.month.find_first_of("\r\n"));
    if (again.month != month || again.year != record.year)
        fuzz::fail("month or year changed on saving and loading");

    const StoredSettings settings = readSettings(ProfileFile(path), format);
    for (const std::string& colour : {settings.labelBg, settings.fontCl}) {
        try {
            (void)colourFromText(colour);
        } catch (const AppError&) {
        }
    }
    return 0;
}
