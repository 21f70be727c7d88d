#include "cli/program_settings.h"

#include "calc/new_calculation.h"
#include "calc/profile_file.h"
#include "calc/settings_file.h"

#include <QDate>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace norvat {

namespace {

std::string programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

} // namespace

std::string programSettingsFile() {
    const std::string folder = programFolder();
    const std::string besideProgram = settingsFilePath(folder);
    if (::access(folder.c_str(), W_OK) == 0)
        return besideProgram;
    const std::string userCopy =
        (QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Norvat/") + QString::fromLatin1(settingsFileName))
            .toStdString();
    std::error_code error;
    return std::filesystem::exists(userCopy, error) ? userCopy : besideProgram;
}

CalculationRecord newCalculationToday(const LocaleFormat& format) {
    const StoredSettings settings = readSettings(ProfileFile(programSettingsFile()), format);
    const QDate today = QDate::currentDate();
    return newCalculationRecord(settings, today.year(), today.month());
}

} // namespace norvat
