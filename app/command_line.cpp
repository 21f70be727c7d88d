#include "app/command_line.h"

#include "calc/program_version.h"
#include "calc/text/app_error.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <ostream>
#include <string_view>

namespace norvat {

QString fileToOpen(const QStringList& arguments) {
    if (arguments.size() != 2)
        return {};
    const QString& argument = arguments.at(1);
    // "./-name" still reaches a file whose name starts with a dash.
    if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
        return {};
    return QFileInfo(argument).absoluteFilePath();
}

InformationRequest informationRequest(int argc, char** argv) {
    InformationRequest request = InformationRequest::None;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h")
            return InformationRequest::Help;
        if (arg == "--version")
            request = InformationRequest::Version;
    }
    return request;
}

int printInformation(InformationRequest request, std::ostream& out, std::ostream& err) {
    if (request == InformationRequest::Help)
        //: The help of norvat: keep the options' names and the lines under 80 columns.
        out << QCoreApplication::translate(
                   "CommandLine", "pemakaian: norvat [FILE.nvt]\n"
                                  "\n"
                                  "Kalkulator zakat gaji bulanan. FILE.nvt, bila diberikan, "
                                  "dibuka setelah\njendela tampil.\n\n"
                                  "Pilihan:\n"
                                  "  -h, --help    tampilkan bantuan ini lalu keluar\n"
                                  "  --version     tampilkan versi lalu keluar\n")
                   .toStdString();
    else
        out << "norvat " << programVersion() << '\n';
    // A full disk or a closed pipe would otherwise pass for success.
    out.flush();
    if (out)
        return 0;
    err << "norvat: " << unableToWriteStandardOutput().what() << '\n';
    return 1;
}

} // namespace norvat
