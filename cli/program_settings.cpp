/*
 * Builds the starting record for a new calculation from the stored settings and the current date.
 */
#include "cli/program_settings.h"

#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "calc/files/settings_file.h"
#include "calc/zakat/new_calculation.h"

#include <QDate>

namespace norvat {

CalculationRecord newCalculationToday(const LocaleFormat& format) {
    const StoredSettings settings =
        readSettings(ProfileFile(settingsFilePath().toStdString()), format);
    // Read once, so year and month belong to the same day.
    const QDate today = QDate::currentDate();
    return newCalculationRecord(settings, today.year(), today.month());
}

} // namespace norvat
