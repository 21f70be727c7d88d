#include "forms/uutama.h"

#include "calc/files/calculation_file.h"
#include "calc/files/file_access.h"
#include "calc/program_version.h"
#include "calc/report/report_lines.h"
#include "controls/active_locale.h"
#include "forms/dialog_folder.h"
#include "forms/print_text_lines.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>

namespace norvat {

// The calculation report: exported to a text file or printed.

namespace {

const QString jobTitlePrefix = QStringLiteral("Norvat %1 - ").arg(QLatin1String(programRelease()));

std::string textOf(const QLabel* label) {
    return label->text().toStdString();
}

} // namespace

ReportValues TfrmUtama::reportValues() const {
    ReportValues values;
    values.inputs = currentRecord();
    values.monthYear = textOf(MonthYear);
    values.nisabYear = textOf(nisabyear);
    values.nisabMonth = textOf(nisabmonth);
    values.totalExpenses = textOf(TotalExpenses);
    values.zakatObligation = textOf(ZakatObligation);
    values.remainingNetSalary = textOf(RemainingNetSalary);
    values.zakatPortionResult = textOf(ZakatPortionResult);
    values.totalIncomesValue = calc_.TotalIncomesValue;
    return values;
}

QString TfrmUtama::proposedExportPath() const {
    if (HasFileName) {
        const QFileInfo calculation(CurrentFileName);
        return calculation.dir().filePath(calculation.completeBaseName() + QStringLiteral(".txt"));
    }
    return QDir(dialogStartFolder(lastDialogFolder_))
        .filePath(tr("Kalkulasi Zakat") + QStringLiteral(".txt"));
}

void TfrmUtama::FileEksporClick() {
    if (!resultsFollowInputs())
        return;
    prepareSaveDialog(tr("Ekspor Hasil Kalkulasi Zakat"),
                      tr("File Text") + QStringLiteral("|*.txt|") + tr("Semua File") +
                          QStringLiteral("|*.*|"));
    SaveDlg->setDefaultSuffix(QStringLiteral("txt"));
    // The dialog proposes a report beside the calculation rather than the name it last
    // returned, which may be the calculation itself; a cancelled export leaves that name
    // to the next save.
    const QString kept = lastSavePath_;
    lastSavePath_ = proposedExportPath();
    for (;;) {
        if (!confirmSaveDialog()) {
            lastSavePath_ = kept;
            return;
        }
        if (!wouldOverwriteCalculation(lastSavePath_.toStdString(),
                                       HasFileName ? CurrentFileName.toStdString() : ""))
            break;
        refuseExportOverCalculation(lastSavePath_);
    }
    ExportFileName = lastSavePath_;
    ExportReport();
}

void TfrmUtama::refuseExportOverCalculation(const QString& path) {
    QMessageBox box(QMessageBox::Warning, tr("Warning"),
                    tr("Laporan tidak diekspor: \"%1\" adalah file kalkulasi dan akan tertimpa. "
                       "Pilih nama file lain.")
                        .arg(QFileInfo(path).fileName()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("ExportRefused"));
    box.exec();
}

void TfrmUtama::ExportReport() {
    // All or nothing: a failed export leaves an existing file as it was.
    writeFileAtomically(ExportFileName.toStdString(),
                        reportFileText(reportValues(), activeLocaleFormat()));
}

void TfrmUtama::FileCetakClick() {
    tlbCetakClick();
}

void TfrmUtama::tlbCetakClick() {
    if (!resultsFollowInputs())
        return;
    PrintReport();
}

void TfrmUtama::PrintReport() {
    // The job is named after the calculation file only while one is open.
    const QString title =
        jobTitlePrefix + (HasFileName ? QFileInfo(CurrentFileName).fileName() : QString());
    printTextLines(this, title,
                   reportLines(reportValues(), activeLocaleFormat(), ReportVariant::Printer));
}

} // namespace norvat
