#include "forms/uutama.h"

#include "controls/spin_edit.h"
#include "forms/urecap.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>

namespace norvat {

// The yearly recap, opened from the Tools menu.

namespace {

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

} // namespace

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
