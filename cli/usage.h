#pragma once

#include <iosfwd>
#include <optional>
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
// stands. The same for "--version".
bool asksForHelp(const std::vector<std::string>& args);
bool asksForVersion(const std::vector<std::string>& args);

// Prints the help or the version when the arguments ask for one (the help wins) and returns
// the exit status; nullopt when they ask for neither.
std::optional<int> answerInformationRequest(const std::vector<std::string>& args, std::ostream& out,
                                            std::ostream& err);

// Flushes `out`; exitDone, or exitFailed with a line on `err` when the output could not be
// written (a full disk, a closed pipe).
int finishOutput(std::ostream& out, std::ostream& err);

// The messages of wrong arguments both forms share.
std::string unknownOption(const std::string& option);
std::string tooManyArguments(const std::string& argument);

// One line on `err` for a wrong argument; returns exitUsage.
int usageError(std::ostream& err, const std::string& problem);

} // namespace norvat
