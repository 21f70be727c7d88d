#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace norvat {

inline constexpr const char* reportProgram = "norvat-report";
inline constexpr int exitDone = 0;
inline constexpr int exitFailed = 1;
inline constexpr int exitUsage = 2;

// The whole help, in the interface's language: both forms of the command, the options and
// the exit statuses.
void printUsage(std::ostream& out);

// Whether "--help" or "-h" stands among the options (before any "--"): help wherever it
// stands.
bool asksForHelp(const std::vector<std::string>& args);

// The messages of wrong arguments both forms share.
std::string unknownOption(const std::string& option);
std::string tooManyArguments(const std::string& argument);

// One line on `err` for a wrong argument; returns exitUsage.
int usageError(std::ostream& err, const std::string& problem);

} // namespace norvat
