/*
 * Resolves the program's folder, a settable override before the application's own directory, and
 * derives the settings path from it anew on each call.
 */
#include "forms/program_files.h"

#include "calc/settings_file.h"

#include <QCoreApplication>

namespace norvat {

namespace {
// Empty means no override, so setting an empty string brings the application's directory back.
QString& directoryOverride() {
    static QString directory;
    return directory;
}
} // namespace

QString applicationTitle() {
    return QStringLiteral("Norvat 2.0 - Kalkulator Zakat Gaji");
}

QString programDirectory() {
    if (!directoryOverride().isEmpty())
        return directoryOverride();
    return QCoreApplication::applicationDirPath();
}

void setProgramDirectory(const QString& directory) {
    directoryOverride() = directory;
}

QString settingsFilePath() {
    return QString::fromStdString(norvat::settingsFilePath(programDirectory().toStdString()));
}

} // namespace norvat
