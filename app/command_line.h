#pragma once

#include <QString>
#include <QStringList>

namespace norvat {

// The calculation file named on the command line, as an absolute path, or an empty text.
// `arguments` are the application's arguments after Qt took its own (the program's name
// first). Only a lone argument names a file, as the desktop passes it; anything else, an
// option included, leaves the start as it always is.
QString fileToOpen(const QStringList& arguments);

} // namespace norvat
