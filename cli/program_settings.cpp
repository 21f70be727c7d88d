#include "cli/program_settings.h"

#include "calc/new_calculation.h"
#include "calc/profile_file.h"
#include "calc/program_files.h"
#include "calc/settings_file.h"

#include <QDate>

namespace norvat {

CalculationRecord newCalculationToday(const LocaleFormat& format) {
    const StoredSettings settings =
        readSettings(ProfileFile(settingsFilePath().toStdString()), format);
    const QDate today = QDate::currentDate();
    return newCalculationRecord(settings, today.year(), today.month());
}

} // namespace norvat
