/*
 * Shows a year of zakat calculations from one folder as a recap table, a payment statement and a
 * chart with its figures, and exports or prints them. A change of folder or year leads to
 * refresh(), which builds recap_ and statement_ together and hands them to showRecap(),
 * showStatement() and showGlance(), or to showFolderError() when the building throws. The export
 * and print handlers read nothing again: they work from these stored results and return at once
 * while recapValid_ is false. The cells of each table are matched by index with an array of
 * TableColumn entries, so a column and its text have to change together. Button clicks and the
 * opening of a row run through runCommand(), while a refresh catches its own errors and shows them
 * in the window.
 */
#include "forms/urecap.h"

#include "calc/files/file_access.h"
#include "calc/files/file_text.h"
#include "calc/files/path_text.h"
#include "calc/files/payment_section.h"
#include "calc/program_version.h"
#include "calc/report/recap_csv.h"
#include "calc/report/recap_lines.h"
#include "calc/report/year_glance.h"
#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "calc/text/translated_text.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/current_row.h"
#include "controls/desktop_scale.h"
#include "controls/file_dialog_fit.h"
#include "controls/help_context.h"
#include "controls/interface_locale.h"
#include "controls/spin_edit.h"
#include "controls/year_glance_chart.h"
#include "forms/command_guard.h"
#include "forms/dialog_folder.h"
#include "forms/print_text_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

namespace norvat {

namespace {

// The help topic of the recap.
constexpr int recapHelpContext = 17;

// fromStdString() reads the bytes as UTF-8, so a text in another encoding would show replacement
// characters. File paths go through pathText() and pathBytes() instead.
QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// The context "RecapColumns" has to equal the one in the QT_TRANSLATE_NOOP entries of the column
// tables; with another context translate() finds nothing and returns the source text. The lookup
// happens at the call, not when the tables are initialised.
QString columnText(const char* source) {
    return QCoreApplication::translate("RecapColumns", source);
}

// Month names as the month box shows them.
QString joinedMonths(const std::vector<std::string>& names) {
    // A dash keeps the summary line from ending in nothing when no month is missing or doubled.
    if (names.empty())
        return QStringLiteral("-");
    QStringList list;
    for (const std::string& name : names)
        list << monthInLanguage(qs(name));
    return list.join(QStringLiteral(", "));
}

// Buttons never become the default: Enter in the folder field reads the folder, it does
// not press a button.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setAutoDefault(false);
    pushButton->setDefault(false);
    return pushButton;
}

// Titles and hints are translated where shown.
struct TableColumn {
    const char* title;
    const char* hint; // the full name, as the result page says it
    bool amount;      // right-aligned
    bool text;        // as long as a file makes it: its width has a limit
};

// The order is shared with rowTexts(), which gives its eleven texts in the same sequence. The note
// has to stay last, because noteColumnOf() finds it by position and showRecap() hides that column.
const TableColumn tableColumns[] = {
    {QT_TRANSLATE_NOOP("RecapColumns", "Bulan"),
     QT_TRANSLATE_NOOP("RecapColumns", "Bulan pembayaran zakat"), false, true},
    {QT_TRANSLATE_NOOP("RecapColumns", "File"),
     QT_TRANSLATE_NOOP("RecapColumns", "File kalkulasi zakat"), false, true},
    {QT_TRANSLATE_NOOP("RecapColumns", "Pendapatan"),
     QT_TRANSLATE_NOOP("RecapColumns", "Gaji bersih dan pendapatan bersih lainnya"), true, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Pengeluaran"),
     QT_TRANSLATE_NOOP("RecapColumns", "Pengeluaran kebutuhan dasar"), true, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Hutang"), QT_TRANSLATE_NOOP("RecapColumns", "Hutang"), true,
     false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Sisa pendapatan"),
     QT_TRANSLATE_NOOP("RecapColumns", "Sisa pendapatan bersih"), true, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Nisab 1 bulan"),
     QT_TRANSLATE_NOOP("RecapColumns", "Nisab 1 bulan"), true, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Kewajiban"),
     QT_TRANSLATE_NOOP("RecapColumns", "Kewajiban zakat"), false, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Besarnya zakat"),
     QT_TRANSLATE_NOOP("RecapColumns", "Besarnya zakat"), true, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Kunci tidak terbaca"),
     QT_TRANSLATE_NOOP("RecapColumns",
                       "Kunci yang tidak ada atau tidak terbaca di file: nilainya dari kalkulasi "
                       "baru"),
     false, true},
    // Shown only where a month has more than one file.
    {QT_TRANSLATE_NOOP("RecapColumns", "Catatan"),
     QT_TRANSLATE_NOOP("RecapColumns",
                       "Bulan dengan lebih dari satu file: file yang dihitung dalam jumlah"),
     false, true},
};

// A month text may be as long as its file; a cell shows its start, its hint a bit more.
constexpr std::size_t widestCellText = 100;
constexpr std::size_t widestHintText = 300;
// The widest a column of texts grows, in average characters.
constexpr int widestTextColumn = 40;

// Goes through std::string because shortened() works on that type. Used for hints, so a very long
// text from a file cannot fill the screen with its tooltip.
QString shortenedText(const QString& text) {
    return qs(shortened(text.toStdString(), widestHintText));
}

// Unlike joinedMonths(), an empty list gives an empty text: the cell stays blank when there is no
// unread key to name.
QString joinedKeys(const std::vector<std::string>& keys) {
    QStringList list;
    for (const std::string& key : keys)
        list << qs(key);
    return list.join(QStringLiteral(", "));
}

// The month is the file's own UTF-8, shown as the main window's month box shows it; a line
// break or tab in a text would break its one-line cell, and shows as "?".
QStringList rowTexts(const RecapRow& row) {
    // One text for each entry of tableColumns, in that order. The month is made printable first,
    // then cut, and only then put into the interface language. The file name is not cut here; its
    // column is limited in fitColumns().
    return {monthInLanguage(qs(shortened(printable(row.month), widestCellText))),
            qs(printable(row.fileName)),
            qs(row.texts.netIncome),
            qs(row.texts.expenses),
            qs(row.texts.liabilities),
            qs(row.texts.remainingIncome),
            qs(row.texts.nisabMonth),
            qs(row.texts.obligation),
            qs(row.texts.zakatAmount),
            joinedKeys(row.keysNotRead),
            qs(printable(recapRowNote(row)))};
}

// A dialog that chooses where an export goes.
QFileDialog* saveDialog(QWidget* parent, const char* name, const QString& title,
                        const QString& suffix, const QStringList& filters) {
    // The parent owns the dialog, so it lives as long as the window and is used again for later
    // exports.
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QLatin1String(name));
    dialog->setWindowTitle(title);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which a save needs.
    dialog->setFileMode(QFileDialog::AnyFile);
    // Added when the typed name has no suffix: with "csv", the name "rekap" comes back as
    // "rekap.csv".
    dialog->setDefaultSuffix(suffix);
    dialog->setNameFilters(filters);
    fitFileDialogTexts(dialog);
    closeCompletionWithDialog(dialog);
    return dialog;
}

// The payments of the year's statement.
const TableColumn statementColumns[] = {
    {QT_TRANSLATE_NOOP("RecapColumns", "Tanggal"),
     QT_TRANSLATE_NOOP("RecapColumns", "Tanggal bayar"), false, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Dibayar kepada"),
     QT_TRANSLATE_NOOP("RecapColumns", "Badan zakat atau penerima yang dibayar"), false, true},
    {QT_TRANSLATE_NOOP("RecapColumns", "Cara bayar"),
     QT_TRANSLATE_NOOP("RecapColumns", "Melalui gaji atau langsung"), false, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Nomor bukti setor"),
     QT_TRANSLATE_NOOP("RecapColumns", "Nomor bukti setor zakat"), false, true},
    {QT_TRANSLATE_NOOP("RecapColumns", "Jumlah"),
     QT_TRANSLATE_NOOP("RecapColumns", "Jumlah yang dibayar"), true, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Kelompok"),
     QT_TRANSLATE_NOOP("RecapColumns", "Kelompok jumlah tempat pembayaran ini dihitung"), false,
     false},
    {QT_TRANSLATE_NOOP("RecapColumns", "File"),
     QT_TRANSLATE_NOOP("RecapColumns", "File kalkulasi tempat pembayaran ini diambil"), false,
     true},
    {QT_TRANSLATE_NOOP("RecapColumns", "Catatan"),
     QT_TRANSLATE_NOOP("RecapColumns",
                       "Pembayaran yang sama ada juga di file lain bulan itu: dihitung sekali"),
     false, true},
};

// The figures of the chart, a month a row.
const TableColumn glanceColumns[] = {
    {QT_TRANSLATE_NOOP("RecapColumns", "Bulan"), QT_TRANSLATE_NOOP("RecapColumns", "Bulan"), false,
     false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Besarnya zakat"),
     QT_TRANSLATE_NOOP("RecapColumns", "Besarnya zakat bila wajib"), true, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Zakat dibayar"),
     QT_TRANSLATE_NOOP("RecapColumns", "Zakat yang dibayar untuk kalkulasi bulan ini"), true,
     false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Sisa pendapatan"),
     QT_TRANSLATE_NOOP("RecapColumns", "Sisa pendapatan bersih"), true, false},
    {QT_TRANSLATE_NOOP("RecapColumns", "Nisab 1 bulan"),
     QT_TRANSLATE_NOOP("RecapColumns", "Nisab 1 bulan"), true, false},
};

// The last column of the recap and the statement is a note, shown only where a row has one.
int noteColumnOf(std::span<const TableColumn> columns) {
    // Gives 10 for the eleven recap columns and 7 for the eight of the statement. glanceColumns
    // ends in an amount instead of a note, so this must not be used to hide a column there.
    return static_cast<int>(columns.size()) - 1;
}

// A read-only table of whole rows, one column per entry of `columns`, each header with its
// full name as hint. Tab goes on to the next control; the arrows move from cell to cell.
// Columns are fitted to their contents whenever the rows change (fitColumns); the last
// takes what is left.
QTableWidget* dataTable(QWidget* parent, const char* name, std::span<const TableColumn> columns) {
    // Starts without rows; the show functions set the row count. The column count comes from
    // `columns`, which is why later loops may run to columnCount() and index the same array.
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QLatin1String(name));
    for (int index = 0; index < table->columnCount(); ++index) {
        const TableColumn& column = columns[static_cast<std::size_t>(index)];
        auto* header = new QTableWidgetItem(columnText(column.title));
        header->setToolTip(columnText(column.hint));
        table->setHorizontalHeaderItem(index, header);
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // The row height follows the font, with 8 pixels to spare: a font 16 pixels high gives rows of
    // 24.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    // Interactive leaves the widths to fitColumns() and to the user's mouse. With a mode that
    // sizes by contents, setColumnWidth() would have no effect and the limit for long texts would
    // be lost.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setTextElideMode(Qt::ElideRight);
    return table;
}

// A cell as the tables show it: amounts on the right, the column's full name for a screen
// reader, a text cut to its column whole in its hint.
QTableWidgetItem* cell(const QString& text, const TableColumn& column) {
    // The item has no owner until setItem() gives it to a table, so a caller has to place what it
    // gets.
    auto* item = new QTableWidgetItem(text);
    if (column.amount)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (column.text)
        item->setToolTip(shortenedText(text));
    item->setData(Qt::AccessibleDescriptionRole, columnText(column.hint));
    return item;
}

// Needs a row that setRowCount() has already made and one text for each column, in the order of
// `columns`. setItem() deletes the item it replaces, so filling a row again leaks nothing.
void fillRow(QTableWidget* table, int row, const QStringList& texts,
             std::span<const TableColumn> columns) {
    for (int column = 0; column < table->columnCount(); ++column)
        table->setItem(row, column, cell(texts[column], columns[static_cast<std::size_t>(column)]));
}

// The contents and the header, with room to spare on both sides: fractional scaling
// rounds text wider than it was measured.
void fitColumns(QTableWidget* table, std::span<const TableColumn> columns) {
    // Half an average character on each side, at least 2 pixels. With characters 7 pixels wide,
    // room is 3 and a column measured at 100 becomes 106.
    const int room = std::max(2, table->fontMetrics().averageCharWidth() / 2);
    const int widestText = widestTextColumn * table->fontMetrics().averageCharWidth();
    table->resizeColumnsToContents();
    for (int column = 0; column < table->columnCount(); ++column) {
        int width = table->columnWidth(column) + 2 * room;
        // Only columns of free text are limited: at 7 pixels a character the limit is 280, so one
        // measured at 500 is cut to 280 and its cells end in dots. Amounts keep their full width,
        // since a number cut short could be misread.
        if (columns[static_cast<std::size_t>(column)].text)
            width = std::min(width, widestText);
        table->setColumnWidth(column, width);
    }
}

// The texts the statement's text and CSV forms show.
QStringList statementRowTexts(const StatementRow& row) {
    // One text for each entry of statementColumns, in that order. The date has the form 2024-03-15
    // in each interface language; an invalid date gives an empty cell.
    return {row.payment.date.toString(Qt::ISODate),
            qs(printable(row.payment.body)),
            qs(statementRouteText(row.payment.route)),
            qs(printable(statementReceiptText(row))),
            qs(row.amountText),
            qs(statementGroupMark(row.group)),
            qs(printable(row.fileName)),
            qs(printable(statementNoteText(row)))};
}

// The figures of the chart as the recap's row of the month shows them; a month without a
// calculation shows "-", not an amount of nothing.
QStringList glanceRowTexts(int month, const GlanceMonth& figures, const YearlyRecap& recap) {
    // Looks for the row that stands for the month in the total. Rows left out of the total are
    // skipped, so a month with two files shows the figures of the counted one. `month` has the
    // base of monthIndex, and showGlance() passes its table row, which starts at 0.
    const auto counted =
        std::find_if(recap.rows.begin(), recap.rows.end(), [month](const RecapRow& row) {
            return row.counted && row.monthIndex == month;
        });
    // The test against end() comes before the first use of `counted` below; without it, a month
    // that has no counted row would read past the rows.
    if (!figures.hasCalculation || counted == recap.rows.end())
        return {qs(shownMonthName(month)), QStringLiteral("-"), QStringLiteral("-"),
                QStringLiteral("-"), QStringLiteral("-")};
    const auto money = [](long double value) {
        return qs(moneyText(value, activeLocaleFormat()));
    };
    // The zakat amount appears only when it is due, otherwise as a formatted zero. The other
    // figures reuse the texts already made for the recap, so the two tables cannot differ in
    // rounding or format; only the amount paid comes from the chart's own figures.
    return {qs(shownMonthName(month)), counted->due() ? qs(counted->texts.zakatAmount) : money(0),
            money(figures.zakatPaid), qs(counted->texts.remainingIncome),
            qs(counted->texts.nisabMonth)};
}

} // namespace

// openFile is called with the path of a row and returns whether the window may close; it has to be
// callable, as it is not tested before use. An unreadable folder does not stop the construction:
// the window opens with the error text in it.
TfrmRecap::TfrmRecap(QWidget* parent, const QString& folder, int year, FileOpener openFile,
                     const CalculationRecord& start)
    : QDialog(parent), openFile_(std::move(openFile)), start_(start) {
    setObjectName(QStringLiteral("frmRecap"));
    setWindowTitle(tr("Rekap Tahunan"));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(scaledToDesktop(11));
    // Set before the controls are made, because they inherit this font and some of their sizes are
    // measured from it.
    setFont(font);
    setSizeGripEnabled(true);
    setHelpContext(this, recapHelpContext);
    // The table says its first row when the focus comes to it.
    installCurrentRowOnFocus();
    createControls();
    // Folder and year go in before connectControls(), so that setting the year does not start a
    // read by signal. The one read at opening is the explicit refresh() below.
    edtFolder->setText(folder);
    edtYear->setValue(year);
    connectControls();
    // Has to come before the size is worked out: widthForColumns() adds up the widths that filling
    // the tables has just fitted.
    refresh();
    // Wide enough for every column where the screen allows.
    QSize size(std::max(scaledToDesktop(1120), widthForColumns()), scaledToDesktop(600));
    // Without a parent the primary screen sets the limit. Each side is limited on its own: 1300 by
    // 600 on a screen with 1280 by 700 available becomes 1280 by 600.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

// Needs the controls and the layout to exist. The scroll bar is counted even when it is not
// showing, so that its arrival does not take room from the columns; a hidden column counts as 0.
int TfrmRecap::widthForColumns() const {
    int width = 2 * RecapTable->frameWidth() + RecapTable->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < RecapTable->columnCount(); ++column)
        width += RecapTable->columnWidth(column);
    const QMargins margins = layout()->contentsMargins();
    return width + margins.left() + margins.right();
}

void TfrmRecap::createControls() {
    auto* layout = new QVBoxLayout(this);

    JudulRekap = new QLabel(QLatin1Char(' ') + tr("Rekap Tahunan"), this);
    JudulRekap->setObjectName(QStringLiteral("JudulRekap"));
    QFont titleFont = JudulRekap->font();
    titleFont.setPixelSize(scaledToDesktop(19));
    JudulRekap->setFont(titleFont);
    JudulRekap->setBackgroundRole(QPalette::Window);
    JudulRekap->setForegroundRole(QPalette::WindowText);
    // A label does not paint its own background by default. Without this, the Window colour that
    // setHeaderPalette() puts in would not be seen.
    JudulRekap->setAutoFillBackground(true);
    JudulRekap->setMinimumHeight(scaledToDesktop(25));
    layout->addWidget(JudulRekap);

    auto* choice = new QGridLayout;
    auto* folderCaption = new QLabel(tr("&Folder"), this);
    edtFolder = new QLineEdit(this);
    edtFolder->setObjectName(QStringLiteral("edtFolder"));
    edtFolder->setToolTip(tr("Folder tempat file kalkulasi zakat disimpan"));
    // The buddy makes the underlined letter of the caption move the focus into the field; a label
    // cannot take it itself.
    folderCaption->setBuddy(edtFolder);
    btnFolder = button(this, "btnFolder", QStringLiteral("..."));
    btnFolder->setToolTip(tr("Pilih folder"));
    // The button's text is only "...", which tells a screen reader nothing.
    btnFolder->setAccessibleName(tr("Pilih folder"));
    btnFolder->setFixedWidth(scaledToDesktop(32));
    auto* yearCaption = new QLabel(tr("T&ahun"), this);
    edtYear = new SpinEdit(this);
    edtYear->setObjectName(QStringLiteral("edtYear"));
    edtYear->setToolTip(tr("Tahun pembayaran zakat"));
    // Read the folder once the year is entered, not at every digit.
    edtYear->setKeyboardTracking(false);
    edtYear->setMinimumWidth(scaledToDesktop(80));
    yearCaption->setBuddy(edtYear);
    choice->addWidget(folderCaption, 0, 0);
    choice->addWidget(edtFolder, 0, 1);
    choice->addWidget(btnFolder, 0, 2);
    choice->addWidget(yearCaption, 0, 3);
    choice->addWidget(edtYear, 0, 4);
    // The folder field takes the spare width, as paths are the long texts here; the year keeps its
    // own size.
    choice->setColumnStretch(1, 1);
    layout->addLayout(choice);

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->addTab(createRecapPage(), tr("Rekap"));
    Tabs->addTab(createStatementPage(), tr("Laporan Pembayaran"));
    Tabs->addTab(createGlancePage(), tr("Sekilas Setahun"));
    // Ctrl+Tab changes the tab from anywhere in the window; a stop on the tab bar itself
    // is told nothing on the accessibility bus, so Tab goes from the year to the page.
    Tabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(Tabs, 1);

    auto* buttons = new QHBoxLayout;
    // In the source texts the underlined letters of this window are F, A, E, C, P and S. A new
    // one, or one chosen in a translation, should differ from the others on show, because Qt does
    // not press a button whose shortcut is ambiguous.
    btnEksporCsv = button(this, "btnEksporCsv", tr("&Ekspor CSV..."));
    btnCetak = button(this, "btnCetak", tr("&Cetak..."));
    btnTutup = button(this, "btnTutup", tr("Tutup"));
    buttons->addWidget(btnEksporCsv);
    buttons->addWidget(btnCetak);
    buttons->addStretch(1);
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);
}

// The file dialogs are made when first asked for: made hidden with the window, their lists
// load and select as it opens, and a screen reader, flooded with their focus and selection
// news, dropped the window's own (the folder being read, the focused field).
QFileDialog* TfrmRecap::folderDialog() {
    // Made once and kept, with this window as owner. Later calls return the same dialog.
    if (!FolderDlg) {
        FolderDlg = new QFileDialog(this);
        FolderDlg->setObjectName(QStringLiteral("FolderDlg"));
        FolderDlg->setWindowTitle(tr("Pilih Folder"));
        FolderDlg->setFileMode(QFileDialog::Directory);
        FolderDlg->setOption(QFileDialog::ShowDirsOnly);
        fitFileDialogTexts(FolderDlg);
        closeCompletionWithDialog(FolderDlg);
    }
    return FolderDlg;
}

QFileDialog* TfrmRecap::csvDialog() {
    // The recap and the statement share this dialog, so the title given here is only a start:
    // btnEksporCsvClick() sets the fitting one before each use.
    if (!CsvDlg)
        CsvDlg = saveDialog(this, "CsvDlg", tr("Ekspor Rekap Zakat"), QStringLiteral("csv"),
                            {tr("File CSV (*.csv)"), tr("Semua File (*)")});
    return CsvDlg;
}

QFileDialog* TfrmRecap::pngDialog() {
    if (!PngDlg)
        PngDlg = saveDialog(this, "PngDlg", tr("Ekspor Grafik PNG"), QStringLiteral("png"),
                            {tr("Gambar PNG (*.png)"), tr("Semua File (*)")});
    return PngDlg;
}

QFileDialog* TfrmRecap::svgDialog() {
    if (!SvgDlg)
        SvgDlg = saveDialog(this, "SvgDlg", tr("Ekspor Grafik SVG"), QStringLiteral("svg"),
                            {tr("Gambar SVG (*.svg)"), tr("Semua File (*)")});
    return SvgDlg;
}

// Builds the first tab. Table, labels and list have the page as parent, so they show, hide and are
// deleted with it.
QWidget* TfrmRecap::createRecapPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("RecapPage"));
    auto* layout = new QVBoxLayout(page);
    RecapTable = dataTable(page, "RecapTable", tableColumns);
    RecapTable->setToolTip(tr("Klik dua kali untuk membuka file"));
    RecapTable->setAccessibleName(tr("Rekap tahunan"));
    RecapTable->setAccessibleDescription(
        tr("Satu baris untuk tiap file kalkulasi zakat tahun ini. Enter atau klik "
           "dua kali membuka file baris itu."));
    layout->addWidget(RecapTable, 1);

    lblTotal = new QLabel(page);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    QFont bold = lblTotal->font();
    bold.setBold(true);
    lblTotal->setFont(bold);
    // Lets the user copy the total with the mouse. Qt gives such a label focus on a click only, so
    // it adds no stop for Tab.
    lblTotal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblTotal);

    lblMonths = new QLabel(page);
    lblMonths->setObjectName(QStringLiteral("lblMonths"));
    // Without wrapping, a long list of months would set the smallest width of the whole window.
    lblMonths->setWordWrap(true);
    layout->addWidget(lblMonths);

    lblUnusable = new QLabel(tr("File yang tidak dapat dipakai:"), page);
    lblUnusable->setObjectName(QStringLiteral("lblUnusable"));
    layout->addWidget(lblUnusable);
    lstUnusable = new QListWidget(page);
    lstUnusable->setObjectName(QStringLiteral("lstUnusable"));
    // A folder with many unusable files scrolls within this height, instead of taking the room of
    // the table.
    lstUnusable->setMaximumHeight(scaledToDesktop(64));
    layout->addWidget(lstUnusable);

    return page;
}

QWidget* TfrmRecap::createStatementPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("StatementPage"));
    auto* layout = new QVBoxLayout(page);
    // The table has to be a direct child of the page: btnEksporCsvClick() compares the parent of
    // this table with the current tab to know which data to export.
    StatementTable = dataTable(page, "StatementTable", statementColumns);
    StatementTable->setAccessibleName(tr("Laporan pembayaran"));
    StatementTable->setAccessibleDescription(
        tr("Satu baris untuk tiap pembayaran bertanggal tahun ini, dari semua file kalkulasi "
           "di folder, urut menurut tanggal."));
    layout->addWidget(StatementTable, 1);

    lblStatementTotals = new QLabel(page);
    lblStatementTotals->setObjectName(QStringLiteral("lblStatementTotals"));
    lblStatementTotals->setWordWrap(true);
    lblStatementTotals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblStatementTotals);

    lblStatementProblems = new QLabel(tr("Yang tidak dapat dibaca:"), page);
    lblStatementProblems->setObjectName(QStringLiteral("lblStatementProblems"));
    layout->addWidget(lblStatementProblems);
    // One list serves two kinds of trouble: files that could not be used, and payments that could
    // not be read in a file that otherwise could.
    lstStatementProblems = new QListWidget(page);
    lstStatementProblems->setObjectName(QStringLiteral("lstStatementProblems"));
    lstStatementProblems->setAccessibleName(tr("Yang tidak dapat dibaca"));
    lstStatementProblems->setMaximumHeight(scaledToDesktop(64));
    layout->addWidget(lstStatementProblems);
    return page;
}

QWidget* TfrmRecap::createGlancePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("GlancePage"));
    auto* layout = new QVBoxLayout(page);
    GlanceChart = new YearGlanceChart(page);
    GlanceChart->setAccessibleName(tr("Grafik sekilas setahun"));
    GlanceChart->setAccessibleDescription(
        tr("Tiap bulan: besarnya zakat dan zakat dibayar, sisa pendapatan dan nisab 1 bulan. "
           "Angka yang sama ada di tabel di bawah grafik."));
    // Spare height is shared 3 to 2 with the table below: of 500 pixels the chart gets 300, as
    // long as the table's minimum height allows it.
    layout->addWidget(GlanceChart, 3);

    GlanceTable = dataTable(page, "GlanceTable", glanceColumns);
    GlanceTable->setAccessibleName(tr("Sekilas setahun"));
    GlanceTable->setAccessibleDescription(
        tr("Angka grafik: satu baris untuk tiap bulan, dari file yang dihitung bulan itu."));
    // A few months in view whatever the font, the chart taking the rest.
    GlanceTable->setMinimumHeight(GlanceTable->horizontalHeader()->sizeHint().height() +
                                  4 * GlanceTable->verticalHeader()->defaultSectionSize() +
                                  2 * GlanceTable->frameWidth());
    layout->addWidget(GlanceTable, 2);

    auto* buttons = new QHBoxLayout;
    btnEksporPng = button(page, "btnEksporPng", tr("Ekspor &PNG..."));
    btnEksporSvg = button(page, "btnEksporSvg", tr("Ekspor &SVG..."));
    buttons->addWidget(btnEksporPng);
    buttons->addWidget(btnEksporSvg);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

// Called once, after the fields have their first values. A second call would connect each signal
// twice and run each command twice.
void TfrmRecap::connectControls() {
    // Turns a member function into a slot that runs through runCommand(). The lambdas copy
    // `handler`, since they are called long after this function has returned.
    const auto guarded = [this](void (TfrmRecap::*handler)()) {
        return [this, handler] {
            runCommand(this, [this, handler] { (this->*handler)(); });
        };
    };
    connect(edtFolder, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Enter and again when the focus leaves the field. The flag is
        // true only after typing, and it is cleared before the read, so one change of the text
        // causes one read and a mere walk through the field causes none.
        if (edtFolder->isModified()) {
            edtFolder->setModified(false);
            refresh();
        }
    });
    // With keyboard tracking off this fires when the year is entered or stepped: typing 2024 leads
    // to one read, not four.
    connect(edtYear, &QSpinBox::valueChanged, this, [this] { refresh(); });
    connect(btnFolder, &QPushButton::clicked, this, guarded(&TfrmRecap::btnFolderClick));
    connect(btnEksporCsv, &QPushButton::clicked, this, guarded(&TfrmRecap::btnEksporCsvClick));
    connect(btnCetak, &QPushButton::clicked, this, guarded(&TfrmRecap::btnCetakClick));
    connect(btnEksporPng, &QPushButton::clicked, this, guarded(&TfrmRecap::btnEksporPngClick));
    connect(btnEksporSvg, &QPushButton::clicked, this, guarded(&TfrmRecap::btnEksporSvgClick));
    // From anywhere in the window, not only from within the tabs: Ctrl+Tab to the next tab,
    // Ctrl+Shift+Tab back, as in a browser.
    // A reader hears which page the tabs now show.
    connect(Tabs, &QTabWidget::currentChanged, this,
            [this](int index) { announce(this, Tabs->tabText(index)); });
    const auto stepTabs = [this](int step) {
        // Adding the count keeps the left side of % from going negative. With three tabs, back
        // from the first is (0 - 1 + 3) % 3 = 2, the last; forward from the last is (2 + 1 + 3) %
        // 3 = 0, the first.
        Tabs->setCurrentIndex((Tabs->currentIndex() + step + Tabs->count()) % Tabs->count());
    };
    // The window owns the shortcuts. stepTabs is copied into each slot, because the local variable
    // is gone by the time a key is pressed.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [stepTabs] { stepTabs(1); });
    // With Shift held, Qt reports the Tab key as Key_Backtab, so a sequence with Key_Tab would not
    // match.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [stepTabs] { stepTabs(-1); });
    // Closing here gives the result Rejected. Accepted is kept for the case where a file was
    // opened from the table, so the caller can tell the two apart.
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    connect(RecapTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        runCommand(this, [this, row] { RecapTableDoubleClick(row); });
    });
    // The filter sees a key press before the control does, which lets Enter open a row or press a
    // button. A control without the filter keeps its usual handling of Enter.
    RecapTable->installEventFilter(this);
    for (QPushButton* pushButton : {btnFolder, btnEksporCsv, btnCetak, btnTutup})
        pushButton->installEventFilter(this);
}

bool TfrmRecap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the number pad carries KeypadModifier, so that one is masked out. With Ctrl,
        // Shift or Alt the key is not taken here.
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // currentRow() is -1 when no cell is current, as in an empty table; the key then goes on
        // to the usual handling.
        if (enter && watched == RecapTable && RecapTable->currentRow() >= 0) {
            const int row = RecapTable->currentRow();
            runCommand(this, [this, row] { RecapTableDoubleClick(row); });
            // The event ends here. Passed on, the same key press would reach the table and perhaps
            // the dialog as well.
            return true;
        }
        // Enter presses the focused button, as in the other windows; none is the default.
        if (auto* pushButton = qobject_cast<QPushButton*>(watched); enter && pushButton) {
            // Shows the button going down and sends clicked a moment later, so the command starts
            // after this filter has returned.
            pushButton->animateClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Takes only the two colours the title is painted with, background and text. The other roles of
// the label's own palette stay as they are.
void TfrmRecap::setHeaderPalette(const QPalette& palette) {
    QPalette own = JudulRekap->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        own.setColor(role, palette.color(role));
    JudulRekap->setPalette(own);
}

// The tables on the tabs not yet shown were measured before their fonts were final, and
// their amounts came out cut: they are measured again once the window shows.
void TfrmRecap::showEvent(QShowEvent* event) {
    // The base class goes first, so that the fonts are settled when the columns are measured
    // below.
    QDialog::showEvent(event);
    fitColumns(RecapTable, tableColumns);
    fitColumns(StatementTable, statementColumns);
    fitColumns(GlanceTable, glanceColumns);
    // The window only grows here, and only in width, up to what the screen offers. A window
    // already wide enough keeps its size.
    if (const QScreen* shown = screen(); shown && widthForColumns() > width())
        resize(std::min(widthForColumns(), shown->availableGeometry().width()), height());
}

void TfrmRecap::refresh() {
    // A large folder takes seconds to read: a reader hears why it is quiet. Before the
    // recap shows, it is told in the window it was opened from.
    QWidget* teller = isVisible() || !parentWidget() ? this : parentWidget()->window();
    announce(teller, tr("Membaca folder %1...").arg(QDir::toNativeSeparators(edtFolder->text())));
    // The folder is read from the field at each call, so the field has to hold the new text before
    // refresh() is called, as btnFolderClick() arranges.
    const std::string folder = pathBytes(edtFolder->text());
    try {
        recap_ = buildYearlyRecap(folder, edtYear->value(), activeLocaleFormat(), start_);
        // Both results are built in the same try block: if this one throws, the recap just built
        // is dropped too, and the tabs do not show data from two different reads.
        statement_ = buildYearStatement(folder, edtYear->value(), activeLocaleFormat(), start_);
        // Reached only when both results are complete; the exports and the printing depend on it.
        recapValid_ = true;
    } catch (const std::exception& error) {
        // Shown in the window: a box at every change of the year would be a nuisance.
        recap_ = YearlyRecap();
        // Emptied along with the recap, so nothing of the folder read before stays behind an error
        // message.
        statement_ = YearStatement();
        recapValid_ = false;
        showFolderError(QString::fromUtf8(error.what()));
        return;
    }
    // The order matters little to the user, but all three have to run: each fills one tab from the
    // stored results and would otherwise keep the old year.
    showRecap();
    showStatement();
    showGlance();
}

void TfrmRecap::showRecap() {
    // Rows beyond the new count are removed with their items; the remaining ones get new items
    // below, so no cell keeps a text from the last read.
    RecapTable->setRowCount(static_cast<int>(recap_.rows.size()));
    bool notes = false;
    for (int row = 0; row < RecapTable->rowCount(); ++row) {
        const RecapRow& recapRow = recap_.rows[static_cast<std::size_t>(row)];
        const QStringList texts = rowTexts(recapRow);
        // One row with a counted file of another name is enough to bring in the note column for
        // the whole table.
        notes = notes || !recapRow.countedFileName.empty();
        // A file the total leaves out stands back: the same month's newest file counts.
        QFont leftOut = RecapTable->font();
        leftOut.setItalic(true);
        for (int column = 0; column < RecapTable->columnCount(); ++column) {
            // The table was made from tableColumns, so the index fits both it and the texts of the
            // row.
            const TableColumn& kind = tableColumns[column];
            auto* item = new QTableWidgetItem(texts[column]);
            if (kind.amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A cell cut to its column shows whole in its hint.
            if (!recapRow.counted)
                item->setFont(leftOut);
            const QString path = pathText(recapRow.path);
            // Each cell tells the full path of its file. In a column of free text the hint has the
            // cell's text first and the path on a second line.
            item->setToolTip(kind.text ? shortenedText(texts[column]) + QLatin1Char('\n') + path
                                       : path);
            // A screen reader says which column a cell belongs to.
            item->setData(Qt::AccessibleDescriptionRole, columnText(kind.hint));
            RecapTable->setItem(row, column, item);
        }
    }
    // Settled before the columns are fitted. A hidden column reports a width of 0, so one fitted
    // while hidden and shown afterwards would be only a few pixels wide.
    RecapTable->setColumnHidden(noteColumnOf(tableColumns), !notes);
    fitColumns(RecapTable, tableColumns);
    // The year comes from the data, not from the field, so the label names what was read. number()
    // writes it without a thousands separator.
    const QString year = QString::number(recap_.year);
    // Both values go into one arg() call, which fills the places in a single pass; a "%" in the
    // amount text could not be taken for another place.
    lblTotal->setText(tr("Jumlah zakat tahun %1: %2").arg(year, qs(recap_.totalText)));
    lblMonths->setText(
        tr("Bulan dengan file: %1 dari 12\nBulan tanpa file: %2\n"
           "Bulan dengan lebih dari satu file: %3")
            .arg(recap_.monthsWithFile)
            .arg(joinedMonths(recap_.missingMonths), joinedMonths(recap_.doubledMonths)));
    lstUnusable->clear();
    for (const UnusableFile& file : recap_.unusable)
        lstUnusable->addItem(qs(printable(file.fileName)) + QStringLiteral(": ") + qs(file.reason));
    // Caption and list disappear together when there is nothing to report, and the table gets
    // their room.
    lblUnusable->setVisible(!recap_.unusable.empty());
    lstUnusable->setVisible(!recap_.unusable.empty());
    // Undoes what showFolderError() switched off after a failed read; without this the buttons
    // would stay grey once the folder can be read again.
    btnEksporCsv->setEnabled(true);
    btnCetak->setEnabled(true);
    btnEksporPng->setEnabled(true);
    btnEksporSvg->setEnabled(true);
}

void TfrmRecap::showStatement() {
    StatementTable->setRowCount(static_cast<int>(statement_.rows.size()));
    bool notes = false;
    for (int row = 0; row < StatementTable->rowCount(); ++row) {
        const StatementRow& payment = statement_.rows[static_cast<std::size_t>(row)];
        // A payment found in further files of its month is what fills the note. As in the recap,
        // the column shows if one row needs it.
        notes = notes || !payment.alsoIn.empty();
        fillRow(StatementTable, row, statementRowTexts(payment), statementColumns);
    }
    StatementTable->setColumnHidden(noteColumnOf(statementColumns), !notes);
    fitColumns(StatementTable, statementColumns);

    QStringList totals;
    // The list fixes the order of the lines, while the value of each group is the index of its
    // text in totalTexts. A new group needs an entry in both places.
    for (const StatementGroup group :
         {StatementGroup::OfficialDirect, StatementGroup::Payroll, StatementGroup::NotDeductible})
        totals << qs(statementGroupMark(group) + " " + statementGroupTitle(group) + ": " +
                     statement_.totalTexts[static_cast<std::size_t>(group)]);
    // Left out at zero, so the line appears only when there is something to look after.
    if (statement_.rowsWithoutReceipt > 0)
        // The statement's own words, as its text form says them.
        totals << qs(translatedText("YearStatement", "Pembayaran tanpa bukti setor: %1"))
                      .arg(statement_.rowsWithoutReceipt);
    totals << qs(statementDisclaimer());
    lblStatementTotals->setText(totals.join(QLatin1Char('\n')));

    lstStatementProblems->clear();
    for (const UnusableFile& file : statement_.unusable)
        lstStatementProblems->addItem(qs(printable(file.fileName)) + QStringLiteral(": ") +
                                      qs(file.reason));
    // Here the file itself could be used but some of its payments could not, so the line names the
    // file, the kind of trouble and the detail. printable() keeps a line break in the file's text
    // from splitting the entry.
    for (const auto& [file, what] : statement_.unreadablePayments)
        lstStatementProblems->addItem(qs(printable(file) + ": " +
                                         translatedText("PaymentSection", unreadablePaymentsTitle) +
                                         ": " + printable(what)));
    // Counts the entries in the list instead of testing the two sources, so caption and list show
    // if either has added a line.
    const bool problems = lstStatementProblems->count() > 0;
    lblStatementProblems->setVisible(problems);
    lstStatementProblems->setVisible(problems);
}

void TfrmRecap::showGlance() {
    // Worked out anew from recap_, so the chart cannot show an older read than the recap beside
    // it.
    const YearGlance glance = yearGlance(recap_);
    GlanceChart->setGlance(glance);
    // One row for each month of the glance, including those without a calculation; the row number
    // is the month index that glanceRowTexts() expects.
    GlanceTable->setRowCount(static_cast<int>(glance.size()));
    for (int month = 0; month < GlanceTable->rowCount(); ++month)
        fillRow(GlanceTable, month,
                glanceRowTexts(month, glance[static_cast<std::size_t>(month)], recap_),
                glanceColumns);
    fitColumns(GlanceTable, glanceColumns);
}

// The counterpart of the three show functions: each table, list and label they fill is emptied or
// given the message here, and a control added to them needs its line here as well. Folder and year
// stay usable, so correcting either one starts a new read.
void TfrmRecap::showFolderError(const QString& message) {
    RecapTable->setRowCount(0);
    StatementTable->setRowCount(0);
    // The message stands on two tabs, here and in lblTotal, because only one page is visible at a
    // time.
    lblStatementTotals->setText(message);
    lstStatementProblems->clear();
    lblStatementProblems->setVisible(false);
    lstStatementProblems->setVisible(false);
    GlanceChart->setGlance({});
    GlanceTable->setRowCount(0);
    // With no data the chart is blank; the buttons stay off until a read succeeds and showRecap()
    // turns them on.
    btnEksporPng->setEnabled(false);
    btnEksporSvg->setEnabled(false);
    lblTotal->setText(message);
    lblMonths->clear();
    lstUnusable->clear();
    lblUnusable->setVisible(false);
    lstUnusable->setVisible(false);
    btnEksporCsv->setEnabled(false);
    btnCetak->setEnabled(false);
}

void TfrmRecap::btnFolderClick() {
    QFileDialog* dialog = folderDialog();
    startFileDialog(dialog, edtFolder->text());
    // Cancelling leaves the field and the data shown as they were.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    edtFolder->setText(dialog->selectedFiles().constFirst());
    // The text was set by program and is read just below. A set flag would make the field read the
    // folder a second time when the focus leaves it.
    edtFolder->setModified(false);
    refresh();
}

void TfrmRecap::btnEksporCsvClick() {
    if (!recapValid_)
        return;
    // The page is known by its table, not by a tab number, so the tabs can be reordered. Both the
    // recap tab and the chart tab export the recap.
    const bool payments = Tabs->currentWidget() == StatementTable->parentWidget();
    // A reference, so the assignment after the dialog lands in the right member: recap and
    // statement each remember their own last file.
    QString& lastPath = payments ? lastStatementCsvPath_ : lastCsvPath_;
    const QString name = payments ? tr("Laporan Pembayaran Zakat %1.csv").arg(recap_.year)
                                  : tr("Rekap Zakat %1.csv").arg(recap_.year);
    // The first export proposes a name with the year in the folder being read; later ones propose
    // the file chosen last, even if the year has changed since.
    const QString suggested =
        lastPath.isEmpty() ? QDir(edtFolder->text()).filePath(name) : lastPath;
    QFileDialog* dialog = csvDialog();
    dialog->setWindowTitle(payments ? tr("Ekspor Laporan Pembayaran Zakat")
                                    : tr("Ekspor Rekap Zakat"));
    startFileDialog(dialog, QString(), suggested);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // Remembered before writing, so after a failed write the next attempt proposes the same file
    // again.
    lastPath = dialog->selectedFiles().constFirst();
    if (payments)
        writeFileAtomically(QFile::encodeName(lastPath).toStdString(),
                            yearStatementCsv(statement_, activeLocaleFormat()));
    else
        writeRecapCsv(lastPath.toStdString(), recap_, activeLocaleFormat());
}

void TfrmRecap::btnCetakClick() {
    if (!recapValid_)
        return;
    std::vector<std::string> lines = recapLines(recap_);
    // An empty line that separates the recap from the statement on paper.
    lines.emplace_back();
    // The lines belong to a temporary vector that lives until the loop ends, so they can be moved
    // out instead of copied.
    for (std::string& line : yearStatementLines(statement_, activeLocaleFormat()))
        lines.push_back(std::move(line));
    //: %1 is the release (the major and minor version), %2 the year.
    printTextLines(this,
                   tr("Norvat %1 - Rekap Zakat Tahun %2")
                       .arg(QLatin1String(programRelease()))
                       .arg(recap_.year),
                   lines, [this](QPainter& painter, const QRectF& page) {
                       GlanceChart->paintInto(painter, page);
                   });
}

// Shared by both picture formats. The callers create `bytes` before this runs, so the file holds
// the chart as it stood at the click, and the work is done even if the user then cancels.
// `lastPath` is the caller's member and is changed only after a file has been chosen.
void TfrmRecap::exportChart(QFileDialog* dialog, QString& lastPath, const QString& suggestedName,
                            const QByteArray& bytes) {
    if (!recapValid_)
        return;
    startFileDialog(dialog, QString(),
                    lastPath.isEmpty() ? QDir(edtFolder->text()).filePath(suggestedName)
                                       : lastPath);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    lastPath = dialog->selectedFiles().constFirst();
    // The view copies nothing; it points into `bytes`, which the caller keeps alive until this
    // call returns.
    writeFileAtomically(
        QFile::encodeName(lastPath).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Each format has its own dialog and its own last path, so a PNG export does not propose the name
// of the last SVG.
void TfrmRecap::btnEksporPngClick() {
    exportChart(pngDialog(), lastPngPath_, tr("Sekilas Zakat %1.png").arg(recap_.year),
                GlanceChart->pngBytes());
}

void TfrmRecap::btnEksporSvgClick() {
    // The SVG also gets a title with the year; the PNG call passes none.
    exportChart(svgDialog(), lastSvgPath_, tr("Sekilas Zakat %1.svg").arg(recap_.year),
                GlanceChart->svgBytes(tr("Sekilas Zakat %1").arg(recap_.year)));
}

void TfrmRecap::RecapTableDoubleClick(int row) {
    // A table row is used directly as an index into recap_.rows. That holds because showRecap()
    // fills the rows in the same order and sorting is not turned on; sorting the table by a header
    // click would open the wrong file.
    if (row < 0 || row >= static_cast<int>(recap_.rows.size()))
        return;
    // The window closes only if the file was opened. Otherwise it stays, and the user can choose
    // another row.
    if (openFile_(recap_.rows[static_cast<std::size_t>(row)].path))
        accept();
}

} // namespace norvat
