#include "cli/report_command.h"

#include <iostream>

int main(int argc, char** argv) {
    return norvat::runReportCommand({argv + 1, argv + argc}, std::cout, std::cerr);
}
