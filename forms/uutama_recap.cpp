#include "forms/uutama.h"

#include "calc/files/path_text.h"
#include "calc/files/program_files.h"
#include "calc/files/settings_file.h"
#include "calc/zakat/new_calculation.h"
#include "controls/active_locale.h"
#include "controls/spin_edit.h"
#include "forms/dialog_folder.h"
#include "forms/urecap.h"

#include <QFileInfo>
#include <QLabel>

namespace norvat {

// The yearly recap, opened from the Tools menu.

CalculationRecord TfrmUtama::newCalculationRecord() const {
    const QDate today = clock_();
    const StoredSettings settings = readSettings(openSettingsFile(), activeLocaleFormat());
    return norvat::newCalculationRecord(settings, today.year(), today.month());
}

bool TfrmUtama::openAfterNew(const std::string& path) {
    // New first (with its save prompt), so that a key the file lacks shows what the
    // recap's row shows, not what the window held before.
    if (!mayDiscardChanges())
        return false;
    ResetCalculation();
    LoadSettings();
    return openRecentFile(pathText(path));
}

void TfrmUtama::ToolsRecapClick() {
    const QString folder =
        CurrentFileName.isEmpty() ? documentsFolder() : QFileInfo(CurrentFileName).absolutePath();
    TfrmRecap recap(
        this, folder, year->value(), [this](const std::string& path) { return openAfterNew(path); },
        newCalculationRecord());
    if (!sectionHeaders.empty())
        recap.setHeaderPalette(sectionHeaders.front()->palette());
    recap.exec();
}

} // namespace norvat
