#pragma once

// urecap: the yearly recap window TfrmRecap ("Rekap Tahunan...").

#include "calc/report/yearly_recap.h"

#include <QDialog>
#include <functional>

class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace norvat {

class SpinEdit;

// "Rekap Tahunan": the calculation files of one folder and year side by side, with the
// year's total, the months without a file or with more than one, and the files that could
// not be used. Of a month with more than one file every file is a row, the older ones in
// italics, and a note says which file the total counts. A double-click (or Enter) opens a
// row's file in the main window; the recap can be exported as CSV and printed. Tab leaves
// the table, the arrows move within it.
class TfrmRecap : public QDialog {
    Q_OBJECT
public:
    // Opens a calculation file (its path's bytes, as the folder listed them) in the main
    // window, after the save prompt when the current calculation is modified; false when
    // the user chose to stay with it.
    using FileOpener = std::function<bool(const std::string& path)>;

    // `start` is the record a new calculation starts with: a key a file lacks takes its
    // value, as when the file is opened after New.
    TfrmRecap(QWidget* parent, const QString& folder, int year, FileOpener openFile,
              const CalculationRecord& start = {});

    // The section-header colours of the main window, for the title bar.
    void setHeaderPalette(const QPalette& palette);

    const YearlyRecap& recap() const { return recap_; }

    // Reads the folder again for the year in the fields.
    void refresh();
    // "...": chooses the folder.
    void btnFolderClick();
    // "Ekspor CSV...": the recap as CSV, all or nothing.
    void btnEksporCsvClick();
    // "Cetak...": the recap's text lines on the printer.
    void btnCetakClick();
    // Opens the file of a table row; the recap closes once it is open.
    void RecapTableDoubleClick(int row);

    QLabel* JudulRekap = nullptr;
    QLineEdit* edtFolder = nullptr;
    QPushButton* btnFolder = nullptr;
    SpinEdit* edtYear = nullptr;
    QTableWidget* RecapTable = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblMonths = nullptr;
    QLabel* lblUnusable = nullptr;
    QListWidget* lstUnusable = nullptr;
    QPushButton* btnEksporCsv = nullptr;
    QPushButton* btnCetak = nullptr;
    QPushButton* btnTutup = nullptr;
    QFileDialog* FolderDlg = nullptr;
    QFileDialog* CsvDlg = nullptr;

protected:
    // Enter on a table row opens its file, as a double-click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    QFileDialog* folderDialog();
    QFileDialog* csvDialog();
    void connectControls();
    void showRecap();
    void fitColumns();
    int widthForColumns() const;
    void showFolderError(const QString& message);

    FileOpener openFile_;
    CalculationRecord start_;
    YearlyRecap recap_;
    bool recapValid_ = false;
    QString lastCsvPath_;
};

} // namespace norvat
