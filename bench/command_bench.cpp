// Times the file commands' core paths many times in one process, for a calculation file as
// the program writes it and for files that carry more and more other keys in other
// sections (the writer keeps them), and prints the medians and the time per key so the
// growth with the file's size shows.
//   command_bench [RUNS]   (default 200 runs per case; fewer for a case once it has
//                           taken two seconds, and never fewer than 5)
//
// Each command is a named case in commandCases(): to time another command, add a case
// whose run() does one whole command on the prepared file. The report's export and its
// printing to a PDF file start from the opened file, as a user does: open it, then export
// or print; the report itself has the same 64 lines whatever the file carries.
#include "calc/files/calculation_file.h"
#include "calc/files/file_access.h"
#include "calc/files/profile_file.h"
#include "calc/program_version.h"
#include "calc/report/report_lines.h"
#include "calc/text/locale_format.h"
#include "calc/text/month_names.h"
#include "forms/print_text_lines.h"

#include <QApplication>
#include <QPrinter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace norvat;
namespace fs = std::filesystem;

const LocaleFormat& format() {
    // Indonesian: "Rp", "." groups and "," before the decimals.
    static const LocaleFormat id{.currencySymbol = "Rp",
                                 .positiveCurrencyFormat = 0,
                                 .negativeCurrencyFormat = 1,
                                 .currencyDecimals = 2,
                                 .thousandSeparator = ".",
                                 .decimalSeparator = ",",
                                 .firstDayOfWeek = 1};
    return id;
}

CalculationRecord sampleRecord(int variant) {
    CalculationRecord record;
    record.month = std::string(monthNames()[7]);
    record.year = 2026;
    record.goldPrice = CurrencyAmount(1'250'000) * 10'000;
    record.foods = 2'500'000;
    record.houseRent = 3'000'000;
    record.electricity = 450'000.5L;
    record.liabilities = 1'000'000;
    // Two variants, so every save really changes the file.
    record.netSalary = 15'000'000 + variant;
    record.otherIncomes = 1'750'000.25L;
    return record;
}

// A calculation file with otherKeys keys in other sections, half before the calculation's
// section and half after it, 100 keys a section.
void writeSampleFile(const fs::path& path, int otherKeys) {
    std::ofstream out(path, std::ios::binary);
    const auto others = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) {
            if (i % 100 == 0)
                out << "[Other" << i / 100 << "]\r\n";
            out << "Key" << i << "=Some value of key " << i << "\r\n";
        }
    };
    others(0, otherKeys / 2);
    out.close();
    ProfileFile file(path.string());
    writeCalculation(file, sampleRecord(0), format());
    file.save();
    out.open(path, std::ios::binary | std::ios::app);
    others(otherKeys / 2, otherKeys - otherKeys / 2);
}

CalculationRecord loadRecord(const fs::path& file) {
    const ProfileFile profile(file.string());
    CalculationRecord record;
    readCalculation(profile, record, format());
    if (record.year != 2026)
        std::abort(); // the bench would time the wrong thing
    return record;
}

// The report of the loaded calculation, with result texts as the window shows them.
ReportValues reportValuesOf(const CalculationRecord& record) {
    ReportValues values;
    values.inputs = record;
    values.monthYear = record.month + " 2026";
    values.nisabYear = "Rp106.250.000.000,00";
    values.nisabMonth = "Rp8.854.166.666,67";
    values.totalExpenses = "Rp6.950.000,50";
    values.zakatObligation = "Belum wajib zakat";
    values.remainingNetSalary = "Rp9.800.000,25";
    values.zakatPortionResult = "Rp0,00";
    values.totalIncomesValue = 16'750'000.25f;
    return values;
}

// The printer that prints to a PDF file beside the calculation file, made once as the
// program keeps its printer for the whole run.
QPrinter& pdfPrinter(const fs::path& file) {
    static QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(fs::path(file).replace_extension(".pdf")));
    return printer;
}

struct CommandCase {
    const char* name;
    std::function<void(const fs::path& file, int run)> run;
};

std::vector<CommandCase> commandCases() {
    return {
        {"SaveCalculation",
         [](const fs::path& file, int run) {
             ProfileFile profile(file.string());
             writeCalculation(profile, sampleRecord(run % 2), format());
             profile.save();
         }},
        {"LoadCalculation",
         [](const fs::path& file, int) {
             loadRecord(file);
         }},
        {"Open+ExportReport",
         [](const fs::path& file, int) {
             const ReportValues values = reportValuesOf(loadRecord(file));
             writeFileAtomically(fs::path(file).replace_extension(".txt").string(),
                                 reportFileText(values, format()));
         }},
        {"Open+PrintReport",
         [](const fs::path& file, int) {
             const ReportValues values = reportValuesOf(loadRecord(file));
             printLines(pdfPrinter(file),
                        QStringLiteral("Norvat %1 - bench.nvt")
                            .arg(QLatin1String(norvat::programRelease())),
                        reportLines(values, format(), ReportVariant::Printer));
         }},
    };
}

double medianMicroseconds(const CommandCase& command, const fs::path& file, int runs) {
    std::vector<double> times;
    times.reserve(runs);
    double total = 0;
    for (int run = 0; run < runs && (run < 5 || total < 2e6); ++run) {
        const auto start = std::chrono::steady_clock::now();
        command.run(file, run);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        total += times.back();
    }
    const auto middle = times.begin() + times.size() / 2;
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

} // namespace

int main(int argc, char* argv[]) {
    // Printing needs the application's font and paint machinery, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const fs::path folder = fs::temp_directory_path() /
                            ("norvat-bench-" + std::to_string(QCoreApplication::applicationPid()));
    fs::create_directories(folder);
    const int sizes[] = {0, 1'000, 10'000, 100'000};

    std::printf("Median of %d runs per case; other keys lie in other sections. The last\n"
                "column is the time the other keys add, per 1000 of them: steady where the time\n"
                "grows linearly with the file. Saving and exporting wait for the disk's sync,\n"
                "which varies by a few hundred microseconds.\n\n",
                runs);
    std::printf("| %-17s | %10s | %9s | %12s | %14s |\n", "command", "other keys", "file", "median",
                "per 1000 keys");
    std::printf("|-------------------|------------|-----------|--------------|----------------|\n");
    for (const CommandCase& command : commandCases()) {
        double plainFile = 0;
        for (const int otherKeys : sizes) {
            const fs::path file = folder / ("calc-" + std::to_string(otherKeys) + ".nvt");
            writeSampleFile(file, otherKeys);
            const double micro = medianMicroseconds(command, file, runs);
            const double kb = fs::file_size(file) / 1024.0;
            std::printf("| %-17s | %10d | %6.1f KB | %9.1f us |", command.name, otherKeys, kb,
                        micro);
            if (otherKeys == 0) {
                plainFile = micro;
                std::printf(" %14s |\n", "");
            } else {
                std::printf(" %11.1f us |\n", (micro - plainFile) / (otherKeys / 1000.0));
            }
        }
    }
    fs::remove_all(folder);
    return 0;
}
