#include "forms/uutama.h"

#include "calc/files/file_access.h"
#include "calc/program_version.h"
#include "calc/report/report_lines.h"
#include "controls/active_locale.h"
#include "forms/print_text_lines.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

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

void TfrmUtama::FileEksporClick() {
    if (!resultsFollowInputs())
        return;
    prepareSaveDialog(tr("Ekspor Hasil Kalkulasi Zakat"),
                      tr("File Text") + QStringLiteral("|*.txt|") + tr("Semua File") +
                          QStringLiteral("|*.*|"));
    SaveDlg->setDefaultSuffix(QStringLiteral("txt"));
    if (!confirmSaveDialog())
        return;
    ExportFileName = lastSavePath_;
    ExportReport();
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
