/*
 * Supplies what norvat-report says about itself and the exit status that goes with it: the help,
 * the version line and the messages of wrong arguments. A request for help or version is looked
 * for in the raw argument list, answered on `out`, and ended through finishOutput, so a failed
 * write turns into a failure status. The message builders only return text, and usageError is what
 * writes it as one line on `err`. Nothing is kept between calls; both streams come from the
 * caller.
 */
#include "cli/usage.h"

#include "calc/program_version.h"
#include "calc/report/recap_lines.h"
#include "calc/text/app_error.h"
#include "calc/text/translated_text.h"

#include <QCoreApplication>

#include <initializer_list>
#include <ostream>
#include <string_view>

namespace norvat {

namespace {

// Whether one of `names` stands among the options (before any "--").
bool asksFor(const std::vector<std::string>& args, std::initializer_list<std::string_view> names) {
    // Compares whole arguments and knows nothing of options that take a value: in {"--year",
    // "--help"} the second one still counts as a request for help. With {"a.nvt", "--", "--help"}
    // the search ends at "--" and the answer is false, so a file may bear such a name.
    for (const std::string& arg : args) {
        if (arg == "--")
            return false;
        for (const std::string_view name : names)
            if (arg == name)
                return true;
    }
    return false;
}

} // namespace

// The adjacent literals join into one source string, which is also the key the translation is
// looked up by. Changing a single character of it leaves existing translations unmatched, and the
// text below is then shown as it stands. toStdString gives UTF-8.
void printUsage(std::ostream& out) {
    //: The help of norvat-report: keep the options' names, the lines under 80 columns and
    //: the names in capitals the same as in the messages of wrong arguments.
    out << QCoreApplication::translate(
               "Usage",
               "pemakaian: norvat-report FILE.nvt [LAPORAN.txt]\n"
               "           norvat-report --year TAHUN [--csv] FOLDER [KELUARAN]\n"
               "           norvat-report --year TAHUN --payments [--csv] FOLDER [KELUARAN]\n"
               "\n"
               "Menulis laporan zakat dari kalkulasi Norvat yang tersimpan, seperti yang\n"
               "diekspor Norvat, ke keluaran standar atau ke LAPORAN.txt. Dengan --year,\n"
               "menulis rekap tahunan file kalkulasi di FOLDER sebagai teks atau CSV, ke\n"
               "keluaran standar atau ke KELUARAN; dengan --payments, laporan pembayaran zakat\n"
               "yang bertanggal TAHUN dari semua file di FOLDER, per kelompok untuk SPT. File\n"
               "keluaran ditulis seluruhnya atau tidak sama sekali, dan tidak pernah ke file\n"
               ".nvt; \"-\" berarti keluaran standar. Kunci yang tidak ada di file diambil dari\n"
               "kalkulasi baru (harga dan berat emas dari pilihan Norvat). Angka dan jumlah\n"
               "uang mengikuti locale pengguna.\n"
               "\n"
               "Pilihan:\n"
               "  --year TAHUN  rekap tahunan untuk TAHUN\n"
               "  --payments    laporan pembayaran zakat, bukan rekap (bersama --year)\n"
               "  --csv         rekap atau laporan sebagai CSV (bersama --year)\n"
               "  -h, --help    tampilkan bantuan ini lalu keluar\n"
               "  --version     tampilkan versi lalu keluar\n"
               "  --            argumen sesudahnya bukan pilihan\n"
               "\n"
               "Status keluar:\n"
               "  0  berhasil\n"
               "  1  file atau folder tidak dapat dibaca atau ditulis, gaji bersih atau "
               "persentase\n"
               "     zakat nol, \"Floating point overflow\", atau ada file rekap yang tidak dapat\n"
               "     dipakai (satu baris di keluaran galat untuk tiap file)\n"
               "  2  argumen salah\n")
               .toStdString();
}

bool asksForHelp(const std::vector<std::string>& args) {
    return asksFor(args, {"--help", "-h"});
}

bool asksForVersion(const std::vector<std::string>& args) {
    return asksFor(args, {"--version"});
}

// Help is tested before version, so {"--version", "-h"} prints the help. When neither is asked
// for, nullopt is returned with nothing written to either stream, and the caller can go on with
// its own work.
std::optional<int> answerInformationRequest(const std::vector<std::string>& args, std::ostream& out,
                                            std::ostream& err) {
    if (asksForHelp(args))
        printUsage(out);
    else if (asksForVersion(args))
        out << reportProgram << ' ' << programVersion() << '\n';
    else
        return std::nullopt;
    return finishOutput(out, err);
}

// Call it after the last write to `out`. Buffered text may fail only when it is flushed, and a
// stream's error state stays set, so this one test also catches a write that failed earlier.
int finishOutput(std::ostream& out, std::ostream& err) {
    // A full disk or a closed pipe would otherwise pass for success.
    out.flush();
    if (out)
        return exitDone;
    err << reportProgram << ": " << unableToWriteStandardOutput().what() << '\n';
    return exitFailed;
}

// The option is put in as typed. Control characters are dealt with in usageError, so a message
// built here should reach the terminal through it.
std::string unknownOption(const std::string& option) {
    return filledIn(QCoreApplication::translate("Usage", "pilihan tidak dikenal: %1").toStdString(),
                    {option});
}

std::string tooManyArguments(const std::string& argument) {
    return filledIn(
        QCoreApplication::translate("Usage", "terlalu banyak argumen: %1").toStdString(),
        {argument});
}

// Only the problem goes through printable; the rest is the program's own text. For an unknown
// option -x the untranslated line reads: norvat-report: pilihan tidak dikenal: -x (coba
// 'norvat-report --help').
int usageError(std::ostream& err, const std::string& problem) {
    // The problem may quote an argument, control characters and all.
    //: After a wrong argument; %1 is the program's name.
    err << reportProgram << ": " << printable(problem)
        << filledIn(QCoreApplication::translate("Usage", " (coba '%1 --help')").toStdString(),
                    {reportProgram})
        << '\n';
    return exitUsage;
}

} // namespace norvat
