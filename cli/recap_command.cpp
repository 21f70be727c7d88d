#include "cli/recap_command.h"

#include "calc/recap_csv.h"
#include "calc/recap_lines.h"
#include "calc/yearly_recap.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace norvat {

namespace {

constexpr const char* programName = "norvat-report";
constexpr const char* usage = "pemakaian: norvat-report --year TAHUN [--csv] FOLDER";

struct RecapArguments {
    int year = 0;
    std::string folder;
    bool csv = false;
};

class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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
            if (i + 1 == args.size())
                throw ArgumentError("--year tanpa tahun");
            year = parseYear(args[++i]);
            if (!year)
                throw ArgumentError("tahun tidak sah: " + args[i]);
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            throw ArgumentError("pilihan tidak dikenal: " + arg);
        } else if (folder) {
            throw ArgumentError("terlalu banyak argumen: " + arg);
        } else {
            folder = arg;
        }
    }
    if (!year)
        throw ArgumentError("--year TAHUN diperlukan");
    if (!folder)
        throw ArgumentError("FOLDER diperlukan");
    parsed.year = *year;
    parsed.folder = *folder;
    return parsed;
}

} // namespace

int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runRecapCommand(args, out, err, readSystemLocaleFormat());
}

int runRecapCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const LocaleFormat& format) {
    RecapArguments parsed;
    try {
        parsed = parseArguments(args);
    } catch (const ArgumentError& error) {
        err << programName << ": " << error.what() << " (" << usage << ")\n";
        return 2; // as norvat-report's own argument errors
    }
    YearlyRecap recap;
    try {
        recap = buildYearlyRecap(parsed.folder, parsed.year, format);
    } catch (const std::exception& error) {
        err << programName << ": " << error.what() << '\n';
        return 1;
    }
    if (parsed.csv) {
        out << recapCsv(recap, format);
        for (const UnusableFile& file : recap.unusable)
            err << programName << ": " << file.fileName << ": " << file.reason << '\n';
    } else {
        for (const std::string& line : recapLines(recap))
            out << line << '\n';
    }
    out.flush();
    if (!out) {
        err << programName << ": Unable to write to standard output\n";
        return 1;
    }
    return recap.unusable.empty() ? 0 : 1;
}

} // namespace norvat
