#include "forms/urecap.h"

#include "calc/file_text.h"
#include "calc/recap_csv.h"
#include "calc/recap_lines.h"
#include "controls/active_locale.h"
#include "controls/spin_edit.h"
#include "forms/command_guard.h"
#include "forms/dialog_folder.h"
#include "forms/print_text_lines.h"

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
#include <QTableWidget>
#include <QVBoxLayout>

namespace norvat {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString joined(const std::vector<std::string>& names) {
    if (names.empty())
        return QStringLiteral("-");
    QStringList list;
    for (const std::string& name : names)
        list << qs(name);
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

struct TableColumn {
    const char* title;
    const char* hint; // the full name, as the result page says it
    bool amount;      // right-aligned
};

const TableColumn tableColumns[] = {
    {"Bulan", "Bulan pembayaran zakat", false},
    {"File", "File kalkulasi zakat", false},
    {"Pendapatan", "Gaji bersih dan pendapatan bersih lainnya", true},
    {"Pengeluaran", "Pengeluaran kebutuhan dasar", true},
    {"Hutang", "Hutang", true},
    {"Sisa pendapatan", "Sisa pendapatan bersih", true},
    {"Nisab 1 bulan", "Nisab 1 bulan", true},
    {"Kewajiban", "Kewajiban zakat", false},
    {"Besarnya zakat", "Besarnya zakat", true},
};

// The month is the file's own bytes, shown as the main window's month box shows them.
QStringList rowTexts(const RecapRow& row) {
    return {textFromFileBytes(row.month), qs(row.fileName),          qs(row.texts.netIncome),
            qs(row.texts.expenses),       qs(row.texts.liabilities), qs(row.texts.remainingIncome),
            qs(row.texts.nisabMonth),     qs(row.texts.obligation),  qs(row.texts.zakatAmount)};
}

} // namespace

TfrmRecap::TfrmRecap(QWidget* parent, const QString& folder, int year, FileOpener openFile)
    : QDialog(parent), openFile_(std::move(openFile)) {
    setObjectName(QStringLiteral("frmRecap"));
    setWindowTitle(QStringLiteral("Rekap Tahunan"));
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(11);
    setFont(font);
    setSizeGripEnabled(true);
    createControls();
    edtFolder->setText(folder);
    edtYear->setValue(year);
    connectControls();
    // Wide enough for every column on a common screen.
    QSize size(1120, 600);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    refresh();
}

void TfrmRecap::createControls() {
    auto* layout = new QVBoxLayout(this);

    JudulRekap = new QLabel(QStringLiteral(" Rekap Tahunan"), this);
    JudulRekap->setObjectName(QStringLiteral("JudulRekap"));
    QFont titleFont = JudulRekap->font();
    titleFont.setPixelSize(19);
    JudulRekap->setFont(titleFont);
    JudulRekap->setBackgroundRole(QPalette::Window);
    JudulRekap->setForegroundRole(QPalette::WindowText);
    JudulRekap->setAutoFillBackground(true);
    JudulRekap->setMinimumHeight(25);
    layout->addWidget(JudulRekap);

    auto* choice = new QGridLayout;
    auto* folderCaption = new QLabel(QStringLiteral("&Folder"), this);
    edtFolder = new QLineEdit(this);
    edtFolder->setObjectName(QStringLiteral("edtFolder"));
    edtFolder->setToolTip(QStringLiteral("Folder tempat file kalkulasi zakat disimpan"));
    folderCaption->setBuddy(edtFolder);
    btnFolder = button(this, "btnFolder", QStringLiteral("..."));
    btnFolder->setToolTip(QStringLiteral("Pilih folder"));
    btnFolder->setFixedWidth(32);
    auto* yearCaption = new QLabel(QStringLiteral("T&ahun"), this);
    edtYear = new SpinEdit(this);
    edtYear->setObjectName(QStringLiteral("edtYear"));
    edtYear->setToolTip(QStringLiteral("Tahun pembayaran zakat"));
    // Read the folder once the year is entered, not at every digit.
    edtYear->setKeyboardTracking(false);
    edtYear->setMinimumWidth(80);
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
        auto* header = new QTableWidgetItem(QString::fromLatin1(tableColumns[index].title));
        header->setToolTip(QString::fromLatin1(tableColumns[index].hint));
        RecapTable->setHorizontalHeaderItem(index, header);
    }
    RecapTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RecapTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    RecapTable->setSelectionMode(QAbstractItemView::SingleSelection);
    RecapTable->setAlternatingRowColors(true);
    RecapTable->verticalHeader()->hide();
    RecapTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // The amounts keep their width; the file names take what is left.
    RecapTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    RecapTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    RecapTable->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px 4px; }"));
    RecapTable->setToolTip(QStringLiteral("Klik dua kali untuk membuka file"));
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

    lblUnusable = new QLabel(QStringLiteral("File yang tidak dapat dipakai:"), this);
    lblUnusable->setObjectName(QStringLiteral("lblUnusable"));
    layout->addWidget(lblUnusable);
    lstUnusable = new QListWidget(this);
    lstUnusable->setObjectName(QStringLiteral("lstUnusable"));
    lstUnusable->setMaximumHeight(64);
    layout->addWidget(lstUnusable);

    auto* buttons = new QHBoxLayout;
    btnEksporCsv = button(this, "btnEksporCsv", QStringLiteral("&Ekspor CSV..."));
    btnCetak = button(this, "btnCetak", QStringLiteral("&Cetak..."));
    btnTutup = button(this, "btnTutup", QStringLiteral("Tutup"));
    buttons->addWidget(btnEksporCsv);
    buttons->addWidget(btnCetak);
    buttons->addStretch(1);
    buttons->addWidget(btnTutup);
    layout->addLayout(buttons);

    FolderDlg = new QFileDialog(this);
    FolderDlg->setObjectName(QStringLiteral("FolderDlg"));
    FolderDlg->setWindowTitle(QStringLiteral("Pilih Folder"));
    FolderDlg->setFileMode(QFileDialog::Directory);
    FolderDlg->setOption(QFileDialog::ShowDirsOnly);

    CsvDlg = new QFileDialog(this);
    CsvDlg->setObjectName(QStringLiteral("CsvDlg"));
    CsvDlg->setWindowTitle(QStringLiteral("Ekspor Rekap Zakat"));
    CsvDlg->setAcceptMode(QFileDialog::AcceptSave);
    CsvDlg->setFileMode(QFileDialog::AnyFile);
    CsvDlg->setDefaultSuffix(QStringLiteral("csv"));
    CsvDlg->setNameFilters({QStringLiteral("File CSV (*.csv)"), QStringLiteral("Semua File (*)")});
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
}

bool TfrmRecap::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RecapTable && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers() == Qt::NoModifier && RecapTable->currentRow() >= 0) {
            const int row = RecapTable->currentRow();
            runCommand(this, [this, row] { RecapTableDoubleClick(row); });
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
    const std::string folder = edtFolder->text().toStdString();
    try {
        recap_ = buildYearlyRecap(folder, edtYear->value(), activeLocaleFormat());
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
    for (int row = 0; row < RecapTable->rowCount(); ++row) {
        const RecapRow& recapRow = recap_.rows[static_cast<std::size_t>(row)];
        const QStringList texts = rowTexts(recapRow);
        for (int column = 0; column < RecapTable->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (tableColumns[column].amount)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(qs(recapRow.path));
            RecapTable->setItem(row, column, item);
        }
    }
    const QString year = QString::number(recap_.year);
    lblTotal->setText(QStringLiteral("Jumlah zakat tahun %1: %2").arg(year, qs(recap_.totalText)));
    lblMonths->setText(QStringLiteral("Bulan dengan file: %1 dari 12\nBulan tanpa file: %2\n"
                                      "Bulan dengan lebih dari satu file: %3")
                           .arg(recap_.monthsWithFile)
                           .arg(joined(recap_.missingMonths), joined(recap_.doubledMonths)));
    lstUnusable->clear();
    for (const UnusableFile& file : recap_.unusable)
        lstUnusable->addItem(qs(file.fileName) + QStringLiteral(": ") + qs(file.reason));
    lblUnusable->setVisible(!recap_.unusable.empty());
    lstUnusable->setVisible(!recap_.unusable.empty());
    btnEksporCsv->setEnabled(true);
    btnCetak->setEnabled(true);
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
    startFileDialog(FolderDlg, edtFolder->text());
    if (FolderDlg->exec() != QDialog::Accepted || FolderDlg->selectedFiles().isEmpty())
        return;
    edtFolder->setText(FolderDlg->selectedFiles().constFirst());
    edtFolder->setModified(false);
    refresh();
}

void TfrmRecap::btnEksporCsvClick() {
    if (!recapValid_)
        return;
    const QString suggested =
        lastCsvPath_.isEmpty()
            ? QDir(edtFolder->text())
                  .filePath(QStringLiteral("Rekap Zakat %1.csv").arg(recap_.year))
            : lastCsvPath_;
    startFileDialog(CsvDlg, QString(), suggested);
    if (CsvDlg->exec() != QDialog::Accepted || CsvDlg->selectedFiles().isEmpty())
        return;
    lastCsvPath_ = CsvDlg->selectedFiles().constFirst();
    writeRecapCsv(lastCsvPath_.toStdString(), recap_, activeLocaleFormat());
}

void TfrmRecap::btnCetakClick() {
    if (!recapValid_)
        return;
    printTextLines(this, QStringLiteral("Norvat 2.0 - Rekap Zakat Tahun %1").arg(recap_.year),
                   recapLines(recap_));
}

void TfrmRecap::RecapTableDoubleClick(int row) {
    if (row < 0 || row >= static_cast<int>(recap_.rows.size()))
        return;
    if (openFile_(qs(recap_.rows[static_cast<std::size_t>(row)].path)))
        accept();
}

} // namespace norvat
