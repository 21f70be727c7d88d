#pragma once

// uutama: the main window TfrmUtama, its two pages, menus, toolbars and commands.

#include "calc/files/payment_section.h"
#include "calc/files/recent_files.h"
#include "calc/report/report_values.h"
#include "calc/text/colour_text.h"
#include "calc/zakat/calculation_record.h"
#include "calc/zakat/zakat_calculation.h"
#include "controls/page_surface.h"
#include "forms/options_target.h"

#include <QDate>
#include <QMainWindow>
#include <QPalette>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QToolBar;

namespace norvat {

class CalcEdit;
class CurrencyEdit;
class FieldError;
class FloatEdit;
class MenuKeys;
class MonthBox;
class PocketCalculator;
class SpinEdit;
struct CalculationField;
struct OpenedCalculation;

// The main window: the input page, the result page, the menus and toolbars, and the
// document the user works on. It owns every lasting piece of state of the program.
class TfrmUtama : public QMainWindow, public OptionsTarget {
    Q_OBJECT
public:
    explicit TfrmUtama(QWidget* parent = nullptr);
    ~TfrmUtama() override;

    // Where today's date comes from; tests fix it.
    void setClock(std::function<QDate()> clock) { clock_ = std::move(clock); }

    // Document state.
    QString CurrentFileName;
    bool HasFileName = false;
    bool Modified = false;
    bool FileOpened = false;

    const ZakatCalculation& calculation() const { return calc_; }
    // The calculation's payments, with what of its file's section could not be read.
    const PaymentSection& payments() const { return payments_; }
    const RecentFiles& recentFiles() const { return MRU; }

    // The calculation record as the input fields hold it now.
    CalculationRecord currentRecord() const;

    // Operations on the fields and labels.
    void UpdateNisab();
    void UpdateTotalExpenses();
    void UpdateTotalIncomes();
    void CalculateZakat();
    // The result page's zakat paid and what remains of the amount owed (or was paid over).
    void UpdatePaymentTotals();
    void CheckNetSalary();
    void CheckZakatRate();
    void ResetCalculation();
    void LoadSettings();
    void SaveCalculation();
    // False, with a message and nothing changed, when the file could not be opened; an
    // overflow in its totals throws before anything changed.
    bool LoadCalculation();
    void LoadRecentFiles();
    void SaveRecentFiles();
    // Saves before New or Open discards the calculation, asking for a name when it has
    // none; false when the user cancelled the save dialog.
    bool AskSaveFileName();

    // Commands.
    void btnHitungZakatClick();
    void btnKembaliClick();
    void btnUlangiClick();
    void tlbNewCalculationClick();
    void tlbOpenClick();
    void tlbSimpanClick();
    void FileSaveAsClick();
    void tlbResetAllClick();
    void PeralatanPilihanClick();
    void ToolsRecapClick();
    // "Pembayaran Zakat...": the payments of the calculation, added, changed and removed.
    void PaymentsClick();
    void MRUClick(const QString& fileName);
    void HelpAboutClick();

    // The report: export to a text file and printing.
    QString ExportFileName;
    void FileEksporClick();
    void ExportReport();
    void FileCetakClick();
    void tlbCetakClick();
    void PrintReport();
    // The export dialog's proposal: the calculation's name with ".txt" beside it, or
    // "Kalkulasi Zakat.txt" while it has none.
    QString proposedExportPath() const;
    void refuseExportOverCalculation(const QString& path);
    // What the report shows, read from the fields and labels as they stand now.
    ReportValues reportValues() const;

    void tlbKalkulatorClick();
    void ToolsCaculatorClick();
    void tlbKalenderClick();
    void ToolsCalendarClick();

    // Opens a calculation file named from elsewhere (the yearly recap, the desktop, the
    // command line) as choosing it from the recent files does, after the save prompt when
    // the calculation is modified; false when the user kept the calculation.
    bool openCalculationFile(const QString& fileName);

    void applyOptions(CurrencyAmount goldPrice, long double goldWeight, Colour labelBg,
                      Colour fontCl) override;

    // The edit actions look at the focused field again (done on idle, before a menu opens
    // and before a shortcut is matched).
    void updateActions();

    // Shows the texts again in the active locale format (after a locale change).
    void refreshLocaleTexts();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Building the window.
    void buildFrame();
    void buildInputPage();
    void buildResultPage();
    void buildActions();
    void buildMenus();
    void buildToolbars();
    void buildHelp();
    QAction* makeCommand(const char* name, const QString& text, int picture,
                         const QKeySequence& shortcut = {});
    // A handler run inside the command guard, ready to connect to a signal.
    std::function<void()> guarded(void (TfrmUtama::*handler)());
    // The item follows the standard action's enabled state and runs it when clicked.
    void linkToAction(QAction* item, QAction* target);
    QLabel* addLabel(QWidget* page, const QString& text, int x, int y);
    QLabel* addSectionHeader(QWidget* page, const char* name, const QString& caption,
                             const QString& icon, int y, int iconX, int iconY);
    void addNisabLabels(QWidget* page);
    // The input fields, one for each of calculationFields(), in its order.
    QWidget* inputFieldOf(const CalculationField& field) const;
    template <typename Edit> Edit* inputField(const CalculationField& field) const {
        return static_cast<Edit*>(inputFieldOf(field));
    }
    void connectInputField(const CalculationField& field, QWidget* widget);
    void setFieldValue(const CalculationField& field, const CalculationRecord& record);

    // Lifecycle.
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();

    // Field handlers.
    void markModified() { Modified = true; }
    void puregoldpriceExit();
    void foodsExit();
    void liabilitiesExit();
    void netsalaryExit();
    void zakatrateExit();

    // Page flow.
    void showPage(int index);
    void nbZakatPageChanged();
    // The result page's entry check: false, back on the input page at the field with its
    // message, when the net salary or the percentage is not above zero.
    bool passesEntryCheck();
    // Before a report: inputs changed since the last calculation are calculated again, as
    // the calculate command does; false when its check refuses them.
    bool resultsFollowInputs();
    void setCalculateEnabled(bool enabled);
    void scrollInputPageTo(int position);

    // Document helpers.
    enum class PromptAnswer { Yes, No, Cancel };
    PromptAnswer askSavePrompt();
    bool askResetQuestion();
    // Says which keys of the opened file kept their fields' old values, and which values
    // were read but should be checked.
    void tellUnreadValues(const OpenedCalculation& opened);
    // Says why a file could not be opened; for a missing one offers to take it off the
    // recent files.
    void tellNotOpened(const QString& fileName, const OpenedCalculation& opened);
    // The shared file dialogs, built on first use.
    QFileDialog* saveDialog();
    QFileDialog* openDialog();
    void prepareSaveDialog(const QString& title, const QString& filter);
    bool confirmSaveDialog();
    bool confirmOpenDialog();
    // The save prompt when Modified: true when the command may go on.
    bool mayDiscardChanges();
    // The record New starts with now: today's month and year, the settings' gold values.
    CalculationRecord newCalculationRecord() const;
    // New (after the save prompt), then the file at the path's bytes: what the yearly
    // recap's rows open.
    bool openAfterNew(const std::string& path);
    // Saves to a chosen name; the binding moves only when a calculation file was saved.
    void saveAs(const QString& fileName);
    // Writes the calculation into CurrentFileName.
    void writeCalculationFile();
    // The calculation's keys and its payments, into an opened file.
    void writeDocument(ProfileFile& file) const;
    // After a calculation file was written: the document state, caption and recent files.
    void finishSave();
    void setCaptionFor(const QString& fileName);
    // CurrentFileName := fileName and LoadCalculation; the name stays as it was when the
    // file could not be opened.
    bool openNamedFile(const QString& fileName);
    void setRecord(const CalculationRecord& record);
    // The record as it goes into a calculation file.
    CalculationRecord recordForFile() const;
    void setHeaderColour(QLabel* header, QPalette::ColorRole role, Colour colour);
    void setHeaderColours(Colour background, Colour text);
    void setHeaderColoursFromTexts(const std::string& background, const std::string& text);
    void rebuildRecentMenu();
    bool openRecentFile(const QString& path);
    void updateSeparators();
    // Hides a toolbar's chevron that stayed up although every button fits again.
    void hideIdleChevron(QToolBar* bar);

    void setLabelText(QLabel* label, const QString& text);
    // Keeps the columns of a row of captions and values apart after their texts change.
    void spreadRow(QScrollArea* box, const std::vector<PageSurface::Column>& row);

    std::function<QDate()> clock_;
    bool shownOnce_ = false;
    ZakatCalculation calc_;
    PaymentSection payments_;
    // The inputs that gave the result labels their texts.
    CalculationRecord calculatedRecord_;
    RecentFiles MRU;
    QString lastSavePath_;
    QString lastOpenPath_;
    QString lastDialogFolder_; // where any of the file dialogs was last confirmed
    // The calculation file that was there when it was opened or last saved.
    QString existingBoundFile_;
    // Whether writing the recent files failed once in this run, and the user was told.
    bool recentFilesUnwritable_ = false;
    // The month as the last opened file held it, so that bytes that are not UTF-8 are
    // saved as they were.
    std::string loadedMonthBytes_;
    std::vector<QWidget*> inputFields_;

    MenuKeys* menuKeys_ = nullptr;
    // The nisab row of the input page and the top row of the result page.
    std::vector<PageSurface::Column> nisabRow_;
    std::vector<PageSurface::Column> resultRow_;
    // The two checks' messages, spoken when they appear.
    std::unique_ptr<FieldError> netSalaryError_;
    std::unique_ptr<FieldError> zakatRateError_;

public:
    // Frame.
    QToolBar* TBToolbar2 = nullptr;
    QToolBar* TBToolbar3 = nullptr;
    QStackedWidget* nbZakat = nullptr;
    QScrollArea* ScrollBox1 = nullptr; // the scrolling holder of the input page
    QScrollArea* ScrollBox2 = nullptr; // the scrolling holder of the result page
    QFileDialog* SaveDlg = nullptr;    // built on first use
    QFileDialog* opendlg = nullptr;    // built on first use

    // Input page.
    QLabel* DayToday = nullptr;
    MonthBox* Month = nullptr;
    SpinEdit* year = nullptr;
    CurrencyEdit* puregoldprice = nullptr;
    FloatEdit* goldweight = nullptr;
    CalcEdit* foods = nullptr;
    CalcEdit* clothings = nullptr;
    CalcEdit* houserent = nullptr;
    CalcEdit* supports = nullptr;
    CalcEdit* educations = nullptr;
    CalcEdit* transportations = nullptr;
    CalcEdit* medications = nullptr;
    CalcEdit* telephone = nullptr;
    CalcEdit* water = nullptr;
    CalcEdit* gas = nullptr;
    CalcEdit* electricity = nullptr;
    CalcEdit* trash = nullptr;
    CalcEdit* others = nullptr;
    CalcEdit* liabilities = nullptr;
    CalcEdit* netsalary = nullptr;
    CalcEdit* OtherIncomes = nullptr;
    FloatEdit* zakatrate = nullptr;
    QLabel* nisabyear = nullptr;
    QLabel* nisabmonth = nullptr;
    QLabel* TotalExpenses = nullptr;
    QLabel* TotalIncomes = nullptr;
    QLabel* NetSalaryError = nullptr;
    QLabel* ZakatRateError = nullptr;
    QPushButton* btnHitungZakat = nullptr;

    // Result page.
    QLabel* MonthYear = nullptr;
    QLabel* NisabMonthResult = nullptr;
    QLabel* ZakatRateResult = nullptr;
    QLabel* ZakatObligation = nullptr;
    QLabel* NetSalaryResult = nullptr;
    QLabel* LessTotalExpenses = nullptr;
    QLabel* LessTotalLiabilities = nullptr;
    QLabel* RemainingNetSalary = nullptr;
    QLabel* ZakatPortionResult = nullptr;
    QLabel* ZakatPaidResult = nullptr;
    // "Sisa kewajiban", or "Kelebihan bayar" when more than the amount owed was paid.
    QLabel* RemainingCaption = nullptr;
    QLabel* RemainingObligation = nullptr;
    QPushButton* btnPembayaran = nullptr;
    QPushButton* btnUlangi = nullptr;
    QPushButton* btnKembali = nullptr;

    // The seven section headers whose colours come from the settings.
    std::vector<QLabel*> sectionHeaders;

    // Commands: menus, menu items, toolbar buttons and the standard actions.
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* toolsMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QAction *FileNewCalc = nullptr, *FileSave = nullptr, *FileSaveAs = nullptr,
            *FileEkspor = nullptr, *FileCetak = nullptr, *TBMRUListItem1 = nullptr,
            *FileExit = nullptr;
    QAction* TBItem1 = nullptr; // File > "Buka..." (Ctrl+O): open a calculation file
    QAction *EditUndo = nullptr, *EditCut = nullptr, *EditCopy = nullptr, *EditPaste = nullptr,
            *EditResetAll = nullptr, *EditKembali = nullptr, *EditHitungZakat = nullptr;
    QAction *ToolsCaculator = nullptr, *ToolsCalendar = nullptr, *PeralatanPilihan = nullptr;
    QAction* ToolsRecap = nullptr;
    QAction* ToolsPayments = nullptr;
    QAction *HelpContents = nullptr, *HelpHomepage = nullptr, *HelpAbout = nullptr;
    QAction *tlbNewCalculation = nullptr, *tlbOpen = nullptr, *tlbSimpan = nullptr,
            *tlbCetak = nullptr, *tlbResetAll = nullptr, *tlbKalkulator = nullptr,
            *tlbKalender = nullptr, *TlbPrevious = nullptr, *tlbNext = nullptr;
    QAction* TBItem18 = nullptr; // toolbar button "Cut" of the standard toolbar
    QAction* TBItem19 = nullptr; // toolbar button "Copy" of the standard toolbar
    QAction* TBItem20 = nullptr; // toolbar button "Paste" of the standard toolbar
    QAction* TBItem25 = nullptr; // toolbar button "Bantuan Norvat": the help's contents
    QAction *EditCut1 = nullptr, *EditCopy1 = nullptr, *EditPaste1 = nullptr, *EditUndo1 = nullptr,
            *HelpContents1 = nullptr, *BrowseURL1 = nullptr;
    std::vector<QAction*> recentFileItems;

    // The calculator of the Tools menu; its result and memory last for the run.
    PocketCalculator* Kalkulator = nullptr;
};

} // namespace norvat
