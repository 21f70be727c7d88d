/*
 * Opens a saved calculation, runs it and gathers the figures for the report, throwing an AppError
 * with a readable message where it refuses. calculateSavedFile chains openSavedFile,
 * calculateOpened and calculateRecord; reportValuesOf then flattens the outcome. The steps of
 * calculateRecord share one ZakatCalculation, which travels on in the result. readCalculationFile
 * stands apart: it reads over the start record without going through openCalculation.
 */
#include "calc/zakat/saved_calculation.h"

#include "calc/files/calculation_file.h"
#include "calc/files/file_access.h"
#include "calc/files/file_text.h"
#include "calc/files/profile_file.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/app_error.h"
#include "calc/text/translated_text.h"
#include "calc/zakat/calculation_fields.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace norvat {

namespace {

// Only builds the error; the throw stays with the caller.
AppError unableToRead(const std::string& path, const std::string& reason) {
    //: %1 is the file, %2 why it could not be read.
    return AppError(filledIn(
        QCoreApplication::translate("SavedCalculation", "Unable to read %1: %2").toStdString(),
        {path, reason}));
}

// Why a calculation file could not be read, in the system's own words where it has them and
// in the program's language where it has none (as the recap lists such files).
std::string reasonOf(const FileRead& read) {
    switch (read.problem) {
    // The codes for a folder and a missing permission are fixed here, so their text does not
    // depend on read.error.
    case ReadProblem::Folder:
        return std::strerror(EISDIR);
    case ReadProblem::NotAFile:
        return translatedText("YearlyRecap", reasonNotAFile);
    case ReadProblem::TooLarge:
        return QCoreApplication::translate("SavedCalculation", "Terlalu besar untuk file kalkulasi")
            .toStdString();
    case ReadProblem::NoPermission:
        return std::strerror(EACCES);
    case ReadProblem::None:
    case ReadProblem::Failed:
        break;
    }
    // None and Failed end here. Error number 0 means no error and would give a misleading text, so
    // EIO is used for it.
    return std::strerror(read.error != 0 ? read.error : EIO);
}

} // namespace

OpenedCalculation openSavedFile(const std::string& path, const LocaleFormat& format,
                                const CalculationRecord& start) {
    OpenedCalculation opened = openCalculation(path, start, format);
    // Tested before the failure because it gives the more precise reason: a folder counts as
    // NotACalculation, but here it gets the system's own words. Past this test only text that does
    // not start with a section is left to refuse.
    if (opened.howRead.status != ReadStatus::Read)
        throw unableToRead(path, reasonOf(opened.howRead));
    if (opened.failure != OpenFailure::None)
        throw unableToRead(path, failureReason(opened.failure));
    return opened;
}

CalculationRecord readCalculationFile(const std::string& path, const LocaleFormat& format,
                                      const CalculationRecord& start) {
    // The window opens what it is given; here there must be a calculation to read.
    const ProfileFile file(path);
    if (file.howRead().status != ReadStatus::Read)
        throw unableToRead(path, reasonOf(file.howRead()));
    // Reading goes over a copy of start, so a value that is not replaced keeps its start value.
    CalculationRecord record = start;
    readCalculation(file, record, format);
    return record;
}

// The three updates of opening come before the checks, so an overflow in the totals is thrown
// before a missing salary or percentage is reported.
CalculatedRecord calculateRecord(const CalculationRecord& record, const LocaleFormat& format) {
    CalculatedRecord out;
    out.record = record;
    // A reference into the result, not a copy: reportValuesOf later reads TotalIncomesValue from
    // it.
    ZakatCalculation& working = out.working;
    // Opening the file.
    out.nisab = working.UpdateNisab(record, format);
    out.totalExpenses = working.UpdateTotalExpenses(record, format);
    out.totalIncomes = working.UpdateTotalIncomes(record, format);
    // The calculate command, offered only for a positive salary and percentage.
    if (!(record.netSalary > 0))
        throw AppError(
            QCoreApplication::translate("SavedCalculation",
                                        "Gaji bersih tidak boleh kosong atau mempunyai nilai nol.")
                .toStdString());
    // Negated, like the salary test, so that NaN is refused too: NaN > 0 is false, but so is NaN
    // <= 0.
    if (!(record.zakatRate > 0))
        throw AppError(
            QCoreApplication::translate(
                "SavedCalculation", "Persentase zakat tidak boleh kosong atau mempunyai nilai nol.")
                .toStdString());
    // The command renews nisab and expenses only; totalIncomes stays as opening computed it.
    out.nisab = working.UpdateNisab(record, format);
    out.totalExpenses = working.UpdateTotalExpenses(record, format);
    out.result = working.CalculateResult(record, format);
    return out;
}

CalculatedRecord calculateOpened(const OpenedCalculation& opened, const LocaleFormat& format) {
    const std::vector<std::string> notRead = opened.keysNotRead();
    // An unread salary stops the calculation only if the start value it fell back to is not
    // positive. With a start salary of 5000 the run goes on with 5000; with 0 it is refused below.
    const bool salaryNotRead =
        std::find(notRead.begin(), notRead.end(),
                  fieldOfNumber(&CalculationRecord::netSalary).key) != notRead.end();
    // Not "empty or zero": the file may hold a salary that nobody could read.
    if (salaryNotRead && !(opened.record.netSalary > 0))
        throw AppError(QCoreApplication::translate("SavedCalculation",
                                                   "Gaji bersih dalam file tidak dapat dibaca.")
                           .toStdString());
    return calculateRecord(opened.record, format);
}

CalculatedRecord calculateSavedFile(const std::string& path, const LocaleFormat& format,
                                    const CalculationRecord& start) {
    // calculateOpened does not look at the failure itself; openSavedFile has thrown by then.
    return calculateOpened(openSavedFile(path, format, start), format);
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
    // Read from the working values, whereas the expenses above are what UpdateTotalExpenses
    // returned.
    values.totalIncomesValue = calculated.working.TotalIncomesValue;
    return values;
}

} // namespace norvat
