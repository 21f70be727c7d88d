#include "cli/report_command.h"

#include "calc/file_access.h"
#include "calc/report_lines.h"
#include "calc/saved_calculation.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>

namespace norvat {

namespace {

constexpr const char* program = "norvat-report";
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;

void printUsage(std::ostream& out) {
    out << "Usage: " << program << " FILE.nvt [REPORT.txt]\n"
        << "       " << program << " --year YEAR [--csv] FOLDER\n"
        << "Writes the zakat report of a saved Norvat calculation, as the program exports\n"
        << "it, to standard output or to REPORT.txt. With --year, writes the yearly recap of\n"
        << "the calculation files in FOLDER, as text or as CSV. Amounts follow the user's\n"
        << "locale.\n";
}

int usageError(std::ostream& err, const std::string& problem) {
    err << program << ": " << problem << " (try '" << program << " --help')\n";
    return exitUsage;
}

} // namespace

int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const LocaleFormat& format) {
    std::vector<std::string> names;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            printUsage(out);
            return 0;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            return usageError(err, "unknown option " + arg);
        } else {
            names.push_back(arg);
        }
    }
    if (names.empty())
        return usageError(err, "no calculation file given");
    if (names.size() > 2)
        return usageError(err, "too many arguments");
    const std::string& input = names[0];
    const std::optional<std::string> output =
        names.size() == 2 ? std::optional<std::string>(names[1]) : std::nullopt;
    // A report written over its own calculation would lose the calculation.
    std::error_code ignored;
    if (output && std::filesystem::equivalent(input, *output, ignored))
        return usageError(err, "the report would replace its own calculation file");

    try {
        const CalculatedRecord calculated = calculateSavedFile(input, format);
        const std::string report = reportFileText(reportValuesOf(calculated), format);
        if (output) {
            writeFileAtomically(*output, report);
        } else {
            out.write(report.data(), static_cast<std::streamsize>(report.size()));
            out.flush();
            if (!out) {
                err << program << ": Unable to write to standard output\n";
                return exitFailed;
            }
        }
    } catch (const std::exception& error) {
        err << program << ": " << error.what() << '\n';
        return exitFailed;
    }
    return 0;
}

int runReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runReportCommand(args, out, err, readSystemLocaleFormat());
}

} // namespace norvat
