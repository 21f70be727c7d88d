#include "forms/uutama.h"

#include "controls/spin_edit.h"
#include "forms/dialog_folder.h"
#include "forms/urecap.h"

#include <QFileInfo>
#include <QLabel>

namespace norvat {

// The yearly recap, opened from the Tools menu.

void TfrmUtama::ToolsRecapClick() {
    const QString folder =
        CurrentFileName.isEmpty() ? documentsFolder() : QFileInfo(CurrentFileName).absolutePath();
    TfrmRecap recap(this, folder, year->value(),
                    [this](const QString& path) { return openCalculationFile(path); });
    if (!sectionHeaders.empty())
        recap.setHeaderPalette(sectionHeaders.front()->palette());
    recap.exec();
}

} // namespace norvat
