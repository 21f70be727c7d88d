#include "cli/usage.h"

#include "calc/report/recap_lines.h"
#include "calc/text/translated_text.h"

#include <QCoreApplication>

#include <ostream>

namespace norvat {

void printUsage(std::ostream& out) {
    //: The help of norvat-report: keep the options' names, the lines under 80 columns and
    //: the names in capitals the same as in the messages of wrong arguments.
    out << QCoreApplication::translate(
               "Usage",
               "pemakaian: norvat-report FILE.nvt [LAPORAN.txt]\n"
               "           norvat-report --year TAHUN [--csv] FOLDER\n"
               "\n"
               "Menulis laporan zakat dari kalkulasi Norvat yang tersimpan, seperti yang diekspor\n"
               "Norvat, ke keluaran standar atau ke LAPORAN.txt (seluruhnya atau tidak sama\n"
               "sekali; \"-\" berarti keluaran standar). Dengan --year, menulis rekap tahunan "
               "file\n"
               "kalkulasi di FOLDER sebagai teks atau CSV. Kunci yang tidak ada di file diambil\n"
               "dari kalkulasi baru (harga dan berat emas dari pilihan Norvat). Angka dan jumlah\n"
               "uang mengikuti locale pengguna.\n"
               "\n"
               "Pilihan:\n"
               "  --year TAHUN  rekap tahunan untuk TAHUN\n"
               "  --csv         rekap sebagai CSV (bersama --year)\n"
               "  -h, --help    tampilkan bantuan ini lalu keluar\n"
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
    for (const std::string& arg : args) {
        if (arg == "--")
            return false;
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

std::string unknownOption(const std::string& option) {
    return filledIn(QCoreApplication::translate("Usage", "pilihan tidak dikenal: %1").toStdString(),
                    {option});
}

std::string tooManyArguments(const std::string& argument) {
    return filledIn(
        QCoreApplication::translate("Usage", "terlalu banyak argumen: %1").toStdString(),
        {argument});
}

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
