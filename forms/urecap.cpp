#include "forms/urecap.h"

#include "calc/files/file_text.h"
#include "calc/files/path_text.h"
#include "calc/program_version.h"
#include "calc/report/recap_csv.h"
#include "calc/report/recap_lines.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/current_row.h"
#include "controls/desktop_scale.h"
#include "controls/file_dialog_fit.h"
#include "controls/help_context.h"
#include "controls/interface_locale.h"
#include "controls/spin_edit.h"
#include "forms/command_guard.h"
#include "forms/dialog_folder.h"
#include "forms/print_text_lines.h"

#include <QCoreApplication>
#include <QDir>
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
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace norvat {

namespace {

// The help topic of the recap.
constexpr int recapHelpContext = 17;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString columnText(const char* source) {
    return QCoreApplication::translate("RecapColumns", source);
}

// Month names as the month box shows them.
QString joinedMonths(const std::vector<std::string>& names) {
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
constexpr int noteColumn = static_cast<int>(std::size(tableColumns)) - 1;

// A month text may be as long as its file; a cell shows its start, its hint a bit more.
constexpr std::size_t widestCellText = 100;
constexpr std::size_t widestHintText = 300;
// The widest a column of texts grows, in average characters.
constexpr int widestTextColumn = 40;

QString shortenedText(const QString& text) {
    return qs(shortened(text.toStdString(), widestHintText));
}

QString joinedKeys(const std::vector<std::string>& keys) {
    QStringList list;
    for (const std::string& key : keys)
        list << qs(key);
    return list.join(QStringLiteral(", "));
}

// The month is the file's own UTF-8, shown as the main window's month box shows it; a line
// break or tab in a text would break its one-line cell, and shows as "?".
QStringList rowTexts(const RecapRow& row) {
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

} // namespace

TfrmRecap::TfrmRecap(QWidget* parent, const QString& folder, int year, FileOpener openFile,
                     const CalculationRecord& start)
    : QDialog(parent), openFile_(std::move(openFile)), start_(start) {
    setObjectName(QStringLiteral("frmRecap"));
    setWindowTitle(tr("Rekap Tahunan"));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(scaledToDesktop(11));
    setFont(font);
    setSizeGripEnabled(true);
    setHelpContext(this, recapHelpContext);
    // The table says its first row when the focus comes to it.
    installCurrentRowOnFocus();
    createControls();
    edtFolder->setText(folder);
    edtYear->setValue(year);
    connectControls();
    refresh();
    // Wide enough for every column where the screen allows.
    QSize size(std::max(scaledToDesktop(1120), widthForColumns()), scaledToDesktop(600));
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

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
    JudulRekap->setAutoFillBackground(true);
    JudulRekap->setMinimumHeight(scaledToDesktop(25));
    layout->addWidget(JudulRekap);

    auto* choice = new QGridLayout;
    auto* folderCaption = new QLabel(tr("&Folder"), this);
    edtFolder = new QLineEdit(this);
    edtFolder->setObjectName(QStringLiteral("edtFolder"));
    edtFolder->setToolTip(tr("Folder tempat file kalkulasi zakat disimpan"));
    folderCaption->setBuddy(edtFolder);
    btnFolder = button(this, "btnFolder", QStringLiteral("..."));
    btnFolder->setToolTip(tr("Pilih folder"));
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
    choice->setColumnStretch(1, 1);
    layout->addLayout(choice);

    RecapTable = new QTableWidget(0, static_cast<int>(std::size(tableColumns)), this);
    RecapTable->setObjectName(QStringLiteral("RecapTable"));
    for (int index = 0; index < RecapTable->columnCount(); ++index) {
        auto* header = new QTableWidgetItem(columnText(tableColumns[index].title));
        header->setToolTip(columnText(tableColumns[index].hint));
        RecapTable->setHorizontalHeaderItem(index, header);
    }
    RecapTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RecapTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    RecapTable->setSelectionMode(QAbstractItemView::SingleSelection);
    RecapTable->setAlternatingRowColors(true);
    // Tab goes on to the buttons; the arrows move from cell to cell.
    RecapTable->setTabKeyNavigation(false);
    RecapTable->verticalHeader()->hide();
    RecapTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Columns are fitted to their contents whenever the rows change (fitColumns); the last
    // takes what is left.
    RecapTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    RecapTable->horizontalHeader()->setStretchLastSection(true);
    RecapTable->setTextElideMode(Qt::ElideRight);
    RecapTable->setToolTip(tr("Klik dua kali untuk membuka file"));
    RecapTable->setAccessibleName(tr("Rekap tahunan"));
    RecapTable->setAccessibleDescription(
        tr("Satu baris untuk tiap file kalkulasi zakat tahun ini. Enter atau klik "
           "dua kali membuka file baris itu."));
    layout->addWidget(RecapTable, 1);

    lblTotal = new QLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    QFont bold = lblTotal->font();
    bold.setBold(true);
    lblTotal->setFont(bold);
    lblTotal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblTotal);

    lblMonths = new QLabel(this);
    lblMonths->setObjectName(QStringLiteral("lblMonths"));
    lblMonths->setWordWrap(true);
    layout->addWidget(lblMonths);

    lblUnusable = new QLabel(tr("File yang tidak dapat dipakai:"), this);
    lblUnusable->setObjectName(QStringLiteral("lblUnusable"));
    layout->addWidget(lblUnusable);
    lstUnusable = new QListWidget(this);
    lstUnusable->setObjectName(QStringLiteral("lstUnusable"));
    lstUnusable->setMaximumHeight(scaledToDesktop(64));
    layout->addWidget(lstUnusable);

    auto* buttons = new QHBoxLayout;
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
    if (!CsvDlg) {
        CsvDlg = new QFileDialog(this);
        CsvDlg->setObjectName(QStringLiteral("CsvDlg"));
        CsvDlg->setWindowTitle(tr("Ekspor Rekap Zakat"));
        CsvDlg->setAcceptMode(QFileDialog::AcceptSave);
        CsvDlg->setFileMode(QFileDialog::AnyFile);
        CsvDlg->setDefaultSuffix(QStringLiteral("csv"));
        CsvDlg->setNameFilters({tr("File CSV (*.csv)"), tr("Semua File (*)")});
        fitFileDialogTexts(CsvDlg);
        closeCompletionWithDialog(CsvDlg);
    }
    return CsvDlg;
}

void TfrmRecap::connectControls() {
    const auto guarded = [this](void (TfrmRecap::*handler)()) {
        return [this, handler] {
            runCommand(this, [this, handler] { (this->*handler)(); });
        };
    };
    connect(edtFolder, &QLineEdit::editingFinished, this, [this] {
        if (edtFolder->isModified()) {
            edtFolder->setModified(false);
            refresh();
        }
    });
    connect(edtYear, &QSpinBox::valueChanged, this, [this] { refresh(); });
    connect(btnFolder, &QPushButton::clicked, this, guarded(&TfrmRecap::btnFolderClick));
    connect(btnEksporCsv, &QPushButton::clicked, this, guarded(&TfrmRecap::btnEksporCsvClick));
    connect(btnCetak, &QPushButton::clicked, this, guarded(&TfrmRecap::btnCetakClick));
    connect(btnTutup, &QPushButton::clicked, this, &QDialog::reject);
    connect(RecapTable, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        runCommand(this, [this, row] { RecapTableDoubleClick(row); });
    });
    RecapTable->installEventFilter(this);
    for (QPushButton* pushButton : {btnFolder, btnEksporCsv, btnCetak, btnTutup})
        pushButton->installEventFilter(this);
}

bool TfrmRecap::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && watched == RecapTable && RecapTable->currentRow() >= 0) {
            const int row = RecapTable->currentRow();
            runCommand(this, [this, row] { RecapTableDoubleClick(row); });
            return true;
        }
        // Enter presses the focused button, as in the other windows; none is the default.
        if (auto* pushButton = qobject_cast<QPushButton*>(watched); enter && pushButton) {
            pushButton->animateClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmRecap::setHeaderPalette(const QPalette& palette) {
    QPalette own = JudulRekap->palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText})
        own.setColor(role, palette.color(role));
    JudulRekap->setPalette(own);
}

void TfrmRecap::refresh() {
    // A large folder takes seconds to read: a reader hears why it is quiet. Before the
    // recap shows, it is told in the window it was opened from.
    QWidget* teller = isVisible() || !parentWidget() ? this : parentWidget()->window();
    announce(teller, tr("Membaca folder %1...").arg(QDir::toNativeSeparators(edtFolder->text())));
    const std::string folder = pathBytes(edtFolder->text());
    try {
        recap_ = buildYearlyRecap(folder, edtYear->value(), activeLocaleFormat(), start_);
        recapValid_ = true;
    } catch (const std::exception& error) {
        // Shown in the window: a box at every change of the year would be a nuisance.
        recap_ = YearlyRecap();
        recapValid_ = false;
        showFolderError(QString::fromUtf8(error.what()));
        return;
    }
    showRecap();
}

void TfrmRecap::showRecap() {
    RecapTable->setRowCount(static_cast<int>(recap_.rows.size()));
    bool notes = false;
    for (int row = 0; row < RecapTable->rowCount(); ++row) {
        const RecapRow& recapRow = recap_.rows[static_cast<std::size_t>(row)];
        const QStringList texts = rowTexts(recapRow);
        notes = notes || !recapRow.countedFileName.empty();
        // A file the total leaves out stands back: the same month's newest file counts.
        QFont leftOut = RecapTable->font();
        leftOut.setItalic(true);
        for (int column = 0; column < RecapTable->columnCount(); ++column) {
            const TableColumn& kind = tableColumns[column];
            auto* item = new QTableWidgetItem(texts[column]);
            if (kind.amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A cell cut to its column shows whole in its hint.
            if (!recapRow.counted)
                item->setFont(leftOut);
            const QString path = pathText(recapRow.path);
            item->setToolTip(kind.text ? shortenedText(texts[column]) + QLatin1Char('\n') + path
                                       : path);
            // A screen reader says which column a cell belongs to.
            item->setData(Qt::AccessibleDescriptionRole, columnText(kind.hint));
            RecapTable->setItem(row, column, item);
        }
    }
    RecapTable->setColumnHidden(noteColumn, !notes);
    fitColumns();
    const QString year = QString::number(recap_.year);
    lblTotal->setText(tr("Jumlah zakat tahun %1: %2").arg(year, qs(recap_.totalText)));
    lblMonths->setText(
        tr("Bulan dengan file: %1 dari 12\nBulan tanpa file: %2\n"
           "Bulan dengan lebih dari satu file: %3")
            .arg(recap_.monthsWithFile)
            .arg(joinedMonths(recap_.missingMonths), joinedMonths(recap_.doubledMonths)));
    lstUnusable->clear();
    for (const UnusableFile& file : recap_.unusable)
        lstUnusable->addItem(qs(printable(file.fileName)) + QStringLiteral(": ") + qs(file.reason));
    lblUnusable->setVisible(!recap_.unusable.empty());
    lstUnusable->setVisible(!recap_.unusable.empty());
    btnEksporCsv->setEnabled(true);
    btnCetak->setEnabled(true);
}

void TfrmRecap::fitColumns() {
    // The contents and the header, with room to spare on both sides: fractional scaling
    // rounds text wider than it was measured.
    const int room = std::max(2, RecapTable->fontMetrics().averageCharWidth() / 2);
    const int widestText = widestTextColumn * RecapTable->fontMetrics().averageCharWidth();
    RecapTable->resizeColumnsToContents();
    for (int column = 0; column < RecapTable->columnCount(); ++column) {
        int width = RecapTable->columnWidth(column) + 2 * room;
        if (tableColumns[column].text)
            width = std::min(width, widestText);
        RecapTable->setColumnWidth(column, width);
    }
}

void TfrmRecap::showFolderError(const QString& message) {
    RecapTable->setRowCount(0);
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
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    edtFolder->setText(dialog->selectedFiles().constFirst());
    edtFolder->setModified(false);
    refresh();
}

void TfrmRecap::btnEksporCsvClick() {
    if (!recapValid_)
        return;
    const QString suggested =
        lastCsvPath_.isEmpty()
            ? QDir(edtFolder->text()).filePath(tr("Rekap Zakat %1.csv").arg(recap_.year))
            : lastCsvPath_;
    QFileDialog* dialog = csvDialog();
    startFileDialog(dialog, QString(), suggested);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    lastCsvPath_ = dialog->selectedFiles().constFirst();
    writeRecapCsv(lastCsvPath_.toStdString(), recap_, activeLocaleFormat());
}

void TfrmRecap::btnCetakClick() {
    if (!recapValid_)
        return;
    //: %1 is the release (the major and minor version), %2 the year.
    printTextLines(this,
                   tr("Norvat %1 - Rekap Zakat Tahun %2")
                       .arg(QLatin1String(programRelease()))
                       .arg(recap_.year),
                   recapLines(recap_));
}

void TfrmRecap::RecapTableDoubleClick(int row) {
    if (row < 0 || row >= static_cast<int>(recap_.rows.size()))
        return;
    if (openFile_(recap_.rows[static_cast<std::size_t>(row)].path))
        accept();
}

} // namespace norvat
