#include "app/command_line.h"

#include <QFileInfo>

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

} // namespace norvat
