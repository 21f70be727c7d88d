#pragma once

#include <QString>
#include <QStringList>

#include <iosfwd>

namespace norvat {

// The calculation file named on the command line, as an absolute path, or an empty text.
// `arguments` are the application's arguments after Qt took its own (the program's name
// first). Only a lone argument names a file, as the desktop passes it; anything else, an
// option included, leaves the start as it always is.
QString fileToOpen(const QStringList& arguments);

// What the command line asks for instead of the window: "--help" or "-h" (which wins), or
// "--version", anywhere before a "--".
enum class InformationRequest { None, Help, Version };
InformationRequest informationRequest(int argc, char** argv);

// Prints the help or the version, in the interface's language, and returns the exit
// status: 0, or 1 with a line on `err` when `out` could not be written (a full disk).
int printInformation(InformationRequest request, std::ostream& out, std::ostream& err);

} // namespace norvat
