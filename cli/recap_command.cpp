/*
 * Runs the command that sums up a folder for one year, as a recap or as a payment statement. The
 * arguments are parsed completely before the folder is read, so a usage error produces no output.
 * The chosen writer then builds its data, makes one text of it, hands that to writeOutput and
 * reports the unusable files on the error stream. The exit status comes from those files or from
 * the exception that ended the work.
 */
#include "cli/recap_command.h"

#include "calc/files/payment_section.h"
#include "calc/report/recap_csv.h"
#include "calc/report/recap_lines.h"
#include "calc/report/year_statement.h"
#include "calc/report/yearly_recap.h"
#include "calc/text/app_error.h"
#include "calc/text/translated_text.h"
#include "cli/output_file.h"
#include "cli/program_settings.h"
#include "cli/usage.h"

#include <QtGlobal>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace norvat {

namespace {

struct RecapArguments {
    int year = 0;
    std::string folder;
    std::optional<std::string> output; // standard output when none
    bool csv = false;
    bool payments = false; // the year statement instead of the recap
};

// Marks what the user typed wrongly, so that runRecapCommand answers it with usageError and not
// with exitFailed.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string message(const char* source) {
    return translatedText("RecapCommand", source);
}

std::optional<int> parseYear(const std::string& text) {
    int year = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, year);
    // The whole text must be the number: "2024x" stops at the "x" and is refused, as are "+2024",
    // " 2024" and a number too large for int.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return year;
}

// Options and names may come in any order: the first name is the folder, the second the output.
// After "--" each argument is a name, even one that starts with a dash. Throws ArgumentError at
// the first argument it cannot accept.
RecapArguments parseArguments(const std::vector<std::string>& args) {
    RecapArguments parsed;
    std::optional<int> year;
    std::optional<std::string> folder;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg == "--csv") {
            parsed.csv = true;
        } else if (!optionsEnded && arg == "--payments") {
            parsed.payments = true;
        } else if (!optionsEnded && arg == "--year") {
            // Two years would leave one of them silently unused.
            if (year)
                throw ArgumentError(
                    message(QT_TRANSLATE_NOOP("RecapCommand", "--year lebih dari sekali")));
            if (i + 1 == args.size())
                throw ArgumentError(
                    message(QT_TRANSLATE_NOOP("RecapCommand", "--year tanpa tahun")));
            // Steps over the value so the loop does not take it for the folder. The next argument
            // is used whatever it is: "--year --csv" fails with "--csv" as the invalid year.
            year = parseYear(args[++i]);
            if (!year)
                throw ArgumentError(filledIn(
                    message(QT_TRANSLATE_NOOP("RecapCommand", "tahun tidak sah: %1")), {args[i]}));
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            throw ArgumentError(unknownOption(arg));
        } else if (!folder) {
            folder = arg;
        } else if (!parsed.output) {
            // Refused while parsing, before time is spent on reading the folder.
            if (const std::optional<std::string> refused = refusedOutput(arg))
                throw ArgumentError(*refused);
            parsed.output = arg;
        } else {
            throw ArgumentError(tooManyArguments(arg));
        }
    }
    // Can be judged only after the loop, since the year and the folder may come last.
    if (!year)
        throw ArgumentError(message(QT_TRANSLATE_NOOP("RecapCommand", "--year TAHUN diperlukan")));
    if (!folder)
        throw ArgumentError(message(QT_TRANSLATE_NOOP("RecapCommand", "FOLDER diperlukan")));
    parsed.year = *year;
    parsed.folder = *folder;
    return parsed;
}

// A line for each file that could not be used, the same in both forms.
void tellUnusable(std::ostream& err, const std::vector<UnusableFile>& unusable) {
    // File names go through printable because they may hold control characters that would disturb
    // the terminal or break the line.
    for (const UnusableFile& file : unusable)
        err << reportProgram << ": " << printable(file.fileName) << ": " << file.reason << '\n';
}

int writeRecap(const RecapArguments& parsed, std::ostream& out, std::ostream& err,
               const LocaleFormat& format, const CalculationRecord& start) {
    const YearlyRecap recap = buildYearlyRecap(parsed.folder, parsed.year, format, start);
    std::string text;
    if (parsed.csv) {
        text = recapCsv(recap, format);
    } else {
        // Each line gets its own line end here; the CSV text is written just as recapCsv returns
        // it.
        for (const std::string& line : recapLines(recap))
            text += line + '\n';
    }
    // The output goes first: if writing throws, the caller reports that error and the unusable
    // files are not listed. With one unusable file among ten, the recap is still written and the
    // status is exitFailed.
    writeOutput(parsed.output, text, out);
    tellUnusable(err, recap.unusable);
    return recap.unusable.empty() ? exitDone : exitFailed;
}

int writeStatement(const RecapArguments& parsed, std::ostream& out, std::ostream& err,
                   const LocaleFormat& format, const CalculationRecord& start) {
    const YearStatement statement = buildYearStatement(parsed.folder, parsed.year, format, start);
    std::string text;
    if (parsed.csv) {
        text = yearStatementCsv(statement, format);
    } else {
        for (const std::string& line : yearStatementLines(statement, format))
            text += line + '\n';
    }
    writeOutput(parsed.output, text, out);
    tellUnusable(err, statement.unusable);
    // As unread keys are named: "norvat-report: a.nvt: Pembayaran yang tidak terbaca: 2: Amount".
    for (const auto& [file, what] : statement.unreadablePayments)
        err << reportProgram << ": " << printable(file) << ": "
            << translatedText("PaymentSection", unreadablePaymentsTitle) << ": " << printable(what)
            << '\n';
    // Payments not read are told as keys not read are: the statement is complete without them
    // as far as the files go.
    return statement.unusable.empty() ? exitDone : exitFailed;
}

} // namespace

int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const LocaleFormat format = readSystemLocaleFormat();
    // The locale and the settings are read before the arguments are looked at, so this happens for
    // a help request too.
    return runRecapCommand(args, out, err, format, newCalculationToday(format));
}

int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const LocaleFormat& format, const CalculationRecord& start) {
    if (const std::optional<int> answered = answerInformationRequest(args, out, err))
        return *answered;
    // Declared outside the try so the second block can use it. The two blocks keep usage errors
    // apart from failures while reading or writing.
    RecapArguments parsed;
    try {
        parsed = parseArguments(args);
    } catch (const ArgumentError& error) {
        return usageError(err, error.what());
    }
    try {
        // Both writers return the status themselves; an exception replaces it with exitFailed
        // below.
        return parsed.payments ? writeStatement(parsed, out, err, format, start)
                               : writeRecap(parsed, out, err, format, start);
    } catch (const std::exception& error) {
        // The folder could not be read, or the output not written.
        err << reportProgram << ": " << printable(error.what()) << '\n';
        return exitFailed;
    }
}

} // namespace norvat
