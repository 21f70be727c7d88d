/*
 * Prints the report of one calculation file. The names are checked first, including whether the
 * output would replace a calculation; then the file is opened, its doubtful keys and payments are
 * told on the error stream, and the record is calculated and written. Wrong arguments end in
 * usageError, and an exception from the later steps in exitFailed.
 */
#include "cli/report_command.h"

#include "calc/files/payment_section.h"
#include "calc/files/utf8_path.h"
#include "calc/report/recap_lines.h"
#include "calc/report/report_lines.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/app_error.h"
#include "calc/text/translated_text.h"
#include "calc/zakat/saved_calculation.h"
#include "cli/output_file.h"
#include "cli/program_settings.h"
#include "cli/usage.h"

#include <QCoreApplication>

#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <system_error>

namespace norvat {

namespace {

// "norvat-report: Kunci yang tidak terbaca: Foods, ZakatRate"; nothing for no keys.
void tellKeys(std::ostream& err, const std::string& title, const std::vector<std::string>& keys,
              const char* between = ", ") {
    // An empty list prints nothing, so the caller can pass each list without testing it.
    if (keys.empty())
        return;
    err << reportProgram << ": " << title << ": ";
    for (std::size_t i = 0; i < keys.size(); ++i)
        err << (i == 0 ? "" : between) << keys[i];
    err << '\n';
}

} // namespace

int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const LocaleFormat& format, const CalculationRecord& start) {
    if (const std::optional<int> answered = answerInformationRequest(args, out, err))
        return *answered;
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        // Only the first "--" ends the options; a second one is a name. A lone "-" is too short to
        // be an option and also counts as a name.
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && arg.size() > 1 && arg[0] == '-')
            return usageError(err, unknownOption(arg));
        else
            names.push_back(arg);
    }
    if (names.empty())
        return usageError(
            err, QCoreApplication::translate("ReportCommand", "FILE.nvt diperlukan").toStdString());
    // names[2] is the first name too many, and the one the message shows.
    if (names.size() > 2)
        return usageError(err, tooManyArguments(names[2]));
    const std::string& input = names[0];
    const std::optional<std::string> output =
        names.size() == 2 ? std::optional<std::string>(names[1]) : std::nullopt;
    // A report written over its own calculation would lose the calculation.
    std::error_code ignored;
    // Compares the files themselves, not their spelling, so "a.nvt" and "./a.nvt" match, as does a
    // link to the input. When the output does not exist yet, the call returns false and the error
    // code keeps it from throwing, so a new file is accepted.
    if (output && *output != standardOutputName &&
        std::filesystem::equivalent(pathFromUtf8(input), pathFromUtf8(*output), ignored))
        return usageError(
            err, QCoreApplication::translate("ReportCommand",
                                             "laporan akan menimpa file kalkulasinya sendiri")
                     .toStdString());
    // Stops the report from replacing some other calculation, which the comparison with the input
    // does not catch.
    if (output && *output != standardOutputName)
        if (const std::optional<std::string> refused = refusedOutput(*output))
            return usageError(err, *refused);

    try {
        const OpenedCalculation opened = openSavedFile(input, format, start);
        // Told before the calculation, so these notices appear even when calculateOpened throws.
        // They do not change the exit status.
        tellKeys(err, translatedText("YearlyRecap", recapKeysNotReadTitle), opened.keysNotRead());
        tellKeys(err, translatedText("OpenedCalculation", valuesToCheckTitle), opened.keysToCheck);
        tellKeys(err, translatedText("PaymentSection", unreadablePaymentsTitle),
                 opened.payments.unreadable, "; ");
        const CalculatedRecord calculated = calculateOpened(opened, format);
        // The text is complete before writeOutput starts, so a calculation that fails leaves an
        // existing output file untouched.
        writeOutput(output, reportFileText(reportValuesOf(calculated), format), out);
    } catch (const std::exception& error) {
        // A name in the message may hold a line break or an escape sequence.
        err << reportProgram << ": " << printable(error.what()) << '\n';
        return exitFailed;
    }
    return exitDone;
}

int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const LocaleFormat format = readSystemLocaleFormat();
    return runReportCommand(args, out, err, format, newCalculationToday(format));
}

} // namespace norvat
