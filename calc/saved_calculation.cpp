#include "calc/saved_calculation.h"

#include "calc/app_error.h"
#include "calc/calculation_file.h"
#include "calc/file_access.h"
#include "calc/file_text.h"
#include "calc/profile_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvat {

namespace {

AppError unableToRead(const std::string& path, const std::string& reason) {
    return AppError("Unable to read " + path + ": " + reason);
}

// The profile reader takes a missing or unreadable file for an empty one; here that
// must be told apart from a calculation. A FIFO or a device is refused before it is
// opened, so nothing waits on it.
void checkReadable(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        throw unableToRead(path, std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        throw unableToRead(path, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode))
        throw unableToRead(path, "not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > maxReadableFileSize)
        throw unableToRead(path, "too large for a calculation file");
    // Root may open any file, but the reader leaves one that nobody may read alone.
    if ((info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0)
        throw unableToRead(path, std::strerror(EACCES));
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw unableToRead(path, std::strerror(errno));
    close(fd);
}

} // namespace

CalculationRecord readCalculationFile(const std::string& path, const LocaleFormat& format,
                                      const CalculationRecord& start) {
    checkReadable(path);
    const ProfileFile file(path);
    if (file.unreadable()) // it changed between the check and the reading
        throw unableToRead(path, "cannot be read");
    CalculationRecord record = start;
    readCalculation(file, record, format);
    return record;
}

CalculatedRecord calculateRecord(const CalculationRecord& record, const LocaleFormat& format) {
    CalculatedRecord out;
    out.record = record;
    ZakatCalculation& working = out.working;
    // Opening the file.
    out.nisab = working.UpdateNisab(record, format);
    out.totalExpenses = working.UpdateTotalExpenses(record, format);
    out.totalIncomes = working.UpdateTotalIncomes(record, format);
    // The calculate command, offered only for a positive salary and percentage.
    if (!(record.netSalary > 0))
        throw AppError("Gaji bersih tidak boleh kosong atau mempunyai nilai nol.");
    if (!(record.zakatRate > 0))
        throw AppError("Persentase zakat tidak boleh kosong atau mempunyai nilai nol.");
    out.nisab = working.UpdateNisab(record, format);
    out.totalExpenses = working.UpdateTotalExpenses(record, format);
    out.result = working.CalculateResult(record, format);
    return out;
}

CalculatedRecord calculateSavedFile(const std::string& path, const LocaleFormat& format) {
    CalculationRecord record = readCalculationFile(path, format);
    // The month as the window shows and exports it.
    record.month = utf8FromFileBytes(record.month);
    return calculateRecord(record, format);
}

ReportValues reportValuesOf(const CalculatedRecord& calculated) {
    ReportValues values;
    values.inputs = calculated.record;
    values.monthYear = calculated.result.monthYear;
    values.nisabYear = calculated.nisab.year;
    values.nisabMonth = calculated.nisab.month;
    values.totalExpenses = calculated.totalExpenses;
    values.zakatObligation = calculated.result.obligation;
    values.remainingNetSalary = calculated.result.remainingIncome;
    values.zakatPortionResult = calculated.result.zakatAmount;
    values.totalIncomesValue = calculated.working.TotalIncomesValue;
    return values;
}

} // namespace norvat
