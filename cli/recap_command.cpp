#include "cli/recap_command.h"

#include "calc/report/recap_csv.h"
#include "calc/report/recap_lines.h"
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
};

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
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return year;
}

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
        } else if (!optionsEnded && arg == "--year") {
            // Two years would leave one of them silently unused.
            if (year)
                throw ArgumentError(
                    message(QT_TRANSLATE_NOOP("RecapCommand", "--year lebih dari sekali")));
            if (i + 1 == args.size())
                throw ArgumentError(
                    message(QT_TRANSLATE_NOOP("RecapCommand", "--year tanpa tahun")));
            year = parseYear(args[++i]);
            if (!year)
                throw ArgumentError(filledIn(
                    message(QT_TRANSLATE_NOOP("RecapCommand", "tahun tidak sah: %1")), {args[i]}));
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            throw ArgumentError(unknownOption(arg));
        } else if (!folder) {
            folder = arg;
        } else if (!parsed.output) {
            if (const std::optional<std::string> refused = refusedOutput(arg))
                throw ArgumentError(*refused);
            parsed.output = arg;
        } else {
            throw ArgumentError(tooManyArguments(arg));
        }
    }
    if (!year)
        throw ArgumentError(message(QT_TRANSLATE_NOOP("RecapCommand", "--year TAHUN diperlukan")));
    if (!folder)
        throw ArgumentError(message(QT_TRANSLATE_NOOP("RecapCommand", "FOLDER diperlukan")));
    parsed.year = *year;
    parsed.folder = *folder;
    return parsed;
}

} // namespace

int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const LocaleFormat format = readSystemLocaleFormat();
    return runRecapCommand(args, out, err, format, newCalculationToday(format));
}

int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const LocaleFormat& format, const CalculationRecord& start) {
    if (const std::optional<int> answered = answerInformationRequest(args, out, err))
        return *answered;
    RecapArguments parsed;
    try {
        parsed = parseArguments(args);
    } catch (const ArgumentError& error) {
        return usageError(err, error.what());
    }
    YearlyRecap recap;
    try {
        recap = buildYearlyRecap(parsed.folder, parsed.year, format, start);
    } catch (const std::exception& error) {
        err << reportProgram << ": " << printable(error.what()) << '\n';
        return exitFailed;
    }
    std::string text;
    if (parsed.csv) {
        text = recapCsv(recap, format);
    } else {
        for (const std::string& line : recapLines(recap))
            text += line + '\n';
    }
    try {
        writeOutput(parsed.output, text, out);
    } catch (const std::exception& error) {
        err << reportProgram << ": " << printable(error.what()) << '\n';
        return exitFailed;
    }
    // The same in both forms: a line for each file that could not be used.
    for (const UnusableFile& file : recap.unusable)
        err << reportProgram << ": " << printable(file.fileName) << ": " << file.reason << '\n';
    return recap.unusable.empty() ? exitDone : exitFailed;
}

} // namespace norvat
