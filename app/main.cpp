#include "app/command_line.h"
#include "app/norvat_application.h"

#include "calc/text/interface_language.h"
#include "controls/start_trace.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    // The help and the version need no display: no window is made for them.
    if (const auto request = norvat::informationRequest(argc, argv);
        request != norvat::InformationRequest::None) {
        const QCoreApplication application(argc, argv);
        norvat::startInterfaceLanguage();
        return norvat::printInformation(request, std::cout, std::cerr);
    }
    norvat::traceStart("main");
    norvat::NorvatApplication app(argc, argv);
    return app.run();
}
