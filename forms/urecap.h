#pragma once

// urecap: the yearly recap window TfrmRecap ("Rekap Tahunan...").

#include "calc/report/year_statement.h"
#include "calc/report/yearly_recap.h"

#include <QDialog>
#include <functional>

class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace norvat {

class SpinEdit;
class YearGlanceChart;

// "Rekap Tahunan": the calculation files of one folder and year side by side, with the
// year's total, the months without a file or with more than one, and the files that could
// not be used. Of a month with more than one file every file is a row, the older ones in
// italics, and a note says which file the total counts. A double-click (or Enter) opens a
// row's file in the main window; the recap can be exported as CSV and printed. Tab leaves
// the table, the arrows move within it.
// Beside the recap, on tabs of their own (Ctrl+Tab goes from one to the next): the year's
// payment statement for the tax return, and the year at a glance, a chart of zakat owed
// against zakat paid with the same figures as a table. The CSV export writes what the tab
// shows (the statement on its tab, the recap elsewhere); the print holds all three.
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
    const YearStatement& statement() const { return statement_; }

    // Reads the folder again for the year in the fields.
    void refresh();
    // "...": chooses the folder.
    void btnFolderClick();
    // "Ekspor CSV...": the recap, or on its tab the statement, as CSV, all or nothing.
    void btnEksporCsvClick();
    // "Cetak...": the recap's and the statement's text lines on the printer, then the chart.
    void btnCetakClick();
    // "Ekspor PNG..." and "Ekspor SVG...": the chart as a picture, all or nothing.
    void btnEksporPngClick();
    void btnEksporSvgClick();
    // Opens the file of a table row; the recap closes once it is open.
    void RecapTableDoubleClick(int row);

    QLabel* JudulRekap = nullptr;
    QTabWidget* Tabs = nullptr;
    QLineEdit* edtFolder = nullptr;
    QPushButton* btnFolder = nullptr;
    SpinEdit* edtYear = nullptr;
    QTableWidget* RecapTable = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblMonths = nullptr;
    QLabel* lblUnusable = nullptr;
    QListWidget* lstUnusable = nullptr;
    // "Laporan Pembayaran"
    QTableWidget* StatementTable = nullptr;
    QLabel* lblStatementTotals = nullptr;
    QLabel* lblStatementProblems = nullptr;
    QListWidget* lstStatementProblems = nullptr;
    // "Sekilas Setahun"
    YearGlanceChart* GlanceChart = nullptr;
    QTableWidget* GlanceTable = nullptr;
    QPushButton* btnEksporPng = nullptr;
    QPushButton* btnEksporSvg = nullptr;

    QPushButton* btnEksporCsv = nullptr;
    QPushButton* btnCetak = nullptr;
    QPushButton* btnTutup = nullptr;
    QFileDialog* FolderDlg = nullptr;
    QFileDialog* CsvDlg = nullptr;
    QFileDialog* PngDlg = nullptr;
    QFileDialog* SvgDlg = nullptr;

protected:
    // Enter on a table row opens its file, as a double-click does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    QFileDialog* folderDialog();
    QFileDialog* csvDialog();
    QFileDialog* pngDialog();
    QFileDialog* svgDialog();
    QWidget* createRecapPage();
    QWidget* createStatementPage();
    QWidget* createGlancePage();
    void connectControls();
    void showRecap();
    void showStatement();
    void showGlance();
    void exportChart(QFileDialog* dialog, QString& lastPath, const QString& suggestedName,
                     const QByteArray& bytes);
    int widthForColumns() const;
    void showFolderError(const QString& message);

    FileOpener openFile_;
    CalculationRecord start_;
    YearlyRecap recap_;
    bool recapValid_ = false;
    YearStatement statement_;
    QString lastCsvPath_;
    QString lastStatementCsvPath_;
    QString lastPngPath_;
    QString lastSvgPath_;
};

} // namespace norvat
