#include "app/command_line.h"
#include "app/norvat_application.h"

#include "calc/platform/wine_host.h"
#include "calc/text/interface_language.h"
#include "controls/start_trace.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>

int main(int argc, char* argv[]) {
    // The help and the version need no display: no window is made for them.
    if (const auto request = norvat::informationRequest(argc, argv);
        request != norvat::InformationRequest::None) {
        const QCoreApplication application(argc, argv);
        norvat::startInterfaceLanguage();
        return norvat::printInformation(request, std::cout, std::cerr);
    }
    norvat::traceStart("main");
    // Under Wine, Qt's default DirectWrite font engine leaves the text of line edits undrawn:
    // take FreeType there, unless a platform was asked for.
    std::vector<char*> args(argv, argv + argc);
    char platform[] = "-platform";
    char freetype[] = "windows:fontengine=freetype";
    const bool platformGiven = std::any_of(args.begin(), args.end(), [](const char* arg) {
        return std::strcmp(arg, "-platform") == 0;
    });
    if (norvat::runsUnderWine() && !platformGiven) {
        args.insert(args.begin() + 1, {platform, freetype});
        argc = static_cast<int>(args.size());
    }
    args.push_back(nullptr);
    norvat::NorvatApplication app(argc, args.data());
    return app.run();
}
