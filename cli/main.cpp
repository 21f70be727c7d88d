#include "calc/files/file_access.h"
#include "calc/platform/standard_streams.h"
#include "calc/text/interface_language.h"
#include "cli/recap_command.h"
#include "cli/report_command.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>

int main(int argc, char** argv) {
    norvat::failWritesBeyondTheFileSizeLimit(); // standard output may be a file too
    norvat::writeStandardStreamsAsBytes();
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The catalogues are looked up through the application object: the report and the
    // messages speak the language the window speaks.
    const QCoreApplication application(argc, argv);
    norvat::startInterfaceLanguage();
    // The recap's options pick the recap; everything else is the report of one file. After
    // "--" come names only.
    const auto options = std::find(args.begin(), args.end(), "--");
    const bool recap = std::any_of(args.begin(), options, [](const std::string& arg) {
        return arg == "--year" || arg == "--csv" || arg == "--payments";
    });
    if (recap)
        return norvat::runRecapCommand(args, std::cout, std::cerr);
    return norvat::runReportCommand(args, std::cout, std::cerr);
}
