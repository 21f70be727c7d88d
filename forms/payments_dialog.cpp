/*
 * Lists a calculation's payments and changes them in a copy that the dialog owns, which the caller
 * reads through payments(). A table row and its payment share one index, so each command changes
 * payments_ first, refills the table, selects a row and only then emits paymentsChanged. Adding
 * and changing go through the modal PaymentEditor, and insertPayment() finds the place by date.
 * Buttons, double clicks and keys all lead to the same three click methods.
 */
#include "forms/payments_dialog.h"

#include "calc/files/program_files.h"
#include "calc/files/settings_file.h"
#include "calc/text/number_text.h"
#include "controls/active_locale.h"
#include "controls/current_row.h"
#include "controls/help_context.h"
#include "forms/command_guard.h"
#include "forms/payment_editor.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace norvat {

namespace {

constexpr int paymentsHelpContext = 19;

QString moneyOf(CurrencyAmount amount) {
    return QString::fromStdString(moneyText(currencyToValue(amount), activeLocaleFormat()));
}

// Commands of a dialog that runs inside another command: Enter never presses a button
// that lacks the focus.
QPushButton* commandButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

PaymentsDialog::PaymentsDialog(QWidget* parent, std::vector<Payment> payments, QDate today)
    : QDialog(parent), payments_(std::move(payments)), today_(today) {
    setObjectName(QStringLiteral("PaymentsDialog"));
    setWindowTitle(tr("Pembayaran Zakat"));
    setHelpContext(this, paymentsHelpContext);
    installCurrentRowOnFocus();

    table = new QTableWidget(0, 6, this);
    table->setObjectName(QStringLiteral("PaymentTable"));
    table->setAccessibleName(tr("Daftar pembayaran"));
    table->setHorizontalHeaderLabels({tr("Tanggal bayar"), tr("Jumlah"), tr("Dibayar kepada"),
                                      tr("Cara bayar"), tr("Jenis"), tr("Nomor bukti setor")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells only display; a payment is changed through the editor, where it is checked.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of going from cell to cell.
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->installEventFilter(this);
    connect(table, &QTableWidget::cellDoubleClicked, this,
            [this] { runCommand(this, [this] { changeClick(); }); });
    // updateButtons() uses buttons that are created just below. The table has no rows until
    // fillTable(), so no current cell can change before they exist.
    connect(table, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });

    btnAdd = commandButton(this, "btnAddPayment", tr("&Tambah..."));
    btnChange = commandButton(this, "btnChangePayment", tr("&Ubah..."));
    btnRemove = commandButton(this, "btnRemovePayment", tr("&Hapus"));
    connect(btnAdd, &QPushButton::clicked, this,
            [this] { runCommand(this, [this] { addClick(); }); });
    connect(btnChange, &QPushButton::clicked, this,
            [this] { runCommand(this, [this] { changeClick(); }); });
    connect(btnRemove, &QPushButton::clicked, this,
            [this] { runCommand(this, [this] { removeClick(); }); });
    // Close has the reject role, so the dialog ends as rejected, yet nothing is undone: payments()
    // keeps each change already made.
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->setObjectName(QStringLiteral("PaymentsClose"));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* commands = new QHBoxLayout;
    commands->addWidget(btnAdd);
    commands->addWidget(btnChange);
    commands->addWidget(btnRemove);
    commands->addStretch();
    commands->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(commands);

    // Filled before the width is worked out below, since filling fits the columns to their
    // contents.
    fillTable();
    selectRow(0);
    // With nothing listed yet, adding is the first thing to do.
    if (payments_.empty())
        btnAdd->setFocus(Qt::OtherFocusReason);
    // Wide enough for every column whole, the receipt number too, within the screen.
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = layout->contentsMargins();
    // At least 60 letters M, or the columns with frame, scroll bar and margins if that is more.
    // With an M of 10 pixels and columns of 900, a frame of 1, a bar of 16 and margins of 9, this
    // is the larger of 600 and 936; a screen with 1000 pixels available then cuts it to 900.
    int width = std::max(metrics.horizontalAdvance(QLatin1Char('M')) * 60,
                         table->horizontalHeader()->length() + 2 * table->frameWidth() +
                             table->verticalScrollBar()->sizeHint().width() + margins.left() +
                             margins.right());
    if (const QScreen* shown = screen())
        width = std::min(width, shown->availableGeometry().width() * 9 / 10);
    resize(width, metrics.height() * 20);
}

// Rewrites every row from payments_. The table owns its items, and setItem() deletes the one it
// replaces. The current row may no longer be the right one afterwards, so callers follow with
// selectRow().
void PaymentsDialog::fillTable() {
    table->setRowCount(static_cast<int>(payments_.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const Payment& payment = payments_[static_cast<std::size_t>(row)];
        // In the order of the header labels. The column count of 6 also stands in the constructor
        // and in the loop below, and column 1 must remain the amount for its alignment.
        const QString cells[] = {
            paymentDateText(payment.date),        moneyOf(payment.amount),
            QString::fromStdString(payment.body), paymentRouteText(payment.route),
            paymentKindText(payment.kind),        QString::fromStdString(payment.receiptNumber)};
        for (int column = 0; column < 6; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    table->resizeColumnsToContents();
    updateButtons();
}

void PaymentsDialog::selectRow(int row) {
    // A row past the end becomes the last one: after removing row 2 of three, row 1 is selected.
    // An empty table gives -1 and no cell is made current.
    if (row >= table->rowCount())
        row = table->rowCount() - 1;
    if (row >= 0)
        table->setCurrentCell(row, 0);
    // setCurrentCell() signals nothing when the cell was already current, so the buttons are
    // brought up to date here as well.
    updateButtons();
}

// -1 stands for no payment. The upper bound matters while payments_ is already shorter than the
// table that still shows it.
int PaymentsDialog::currentPayment() const {
    const int row = table->currentRow();
    return row >= 0 && row < static_cast<int>(payments_.size()) ? row : -1;
}

void PaymentsDialog::updateButtons() {
    const bool onRow = currentPayment() >= 0;
    btnChange->setEnabled(onRow);
    btnRemove->setEnabled(onRow);
}

int PaymentsDialog::insertPayment(const Payment& payment) {
    // Relies on payments_ being in date order already. With payments of 1, 5, 5 and 9 March,
    // another of 5 March goes to index 3, behind both others of its day.
    const auto place =
        std::upper_bound(payments_.begin(), payments_.end(), payment,
                         [](const Payment& a, const Payment& b) { return a.date < b.date; });
    // Measured after the insertion: it may move the list.
    const auto inserted = payments_.insert(place, payment);
    return static_cast<int>(inserted - payments_.begin());
}

// The names of this list come first, then the remembered ones. Blank names are left out, and of
// spellings that differ only in case the first is kept: after "BAZNAS", "Baznas" is not offered
// again.
QStringList PaymentsDialog::knownBodies() const {
    QStringList bodies;
    const auto offer = [&bodies](const std::string& body) {
        const QString text = QString::fromStdString(body);
        if (!text.trimmed().isEmpty() && !bodies.contains(text, Qt::CaseInsensitive))
            bodies << text;
    };
    for (const Payment& payment : payments_)
        offer(payment.body);
    for (const std::string& body : readPaymentBodies(openSettingsFile()))
        offer(body);
    return bodies;
}

// Leaves payments_ alone; the caller decides what to do with the result. The fields are read after
// exec() returns, while the editor still exists.
std::optional<Payment> PaymentsDialog::edit(const Payment& payment) {
    PaymentEditor editor(this, knownBodies(), today_);
    editor.setPayment(payment);
    if (editor.exec() != QDialog::Accepted)
        return std::nullopt;
    return editor.payment();
}

void PaymentsDialog::rememberBody(const Payment& payment) {
    // Read anew each time, so the name is added to what the file holds now.
    ProfileFile file = openSettingsFile();
    rememberPaymentBody(file, payment.body);
    saveSettingsFile(file);
}

void PaymentsDialog::addClick() {
    Payment fresh;
    fresh.date = today_;
    // A run of payroll payments is entered one after another: the next starts like the last.
    if (!payments_.empty()) {
        // The last in date order, which need not be the one entered last. Amount, receipt and note
        // are not carried over, and the date is today's.
        const Payment& last = payments_.back();
        fresh.body = last.body;
        fresh.officialBody = last.officialBody;
        fresh.route = last.route;
        fresh.kind = last.kind;
    }
    const std::optional<Payment> added = edit(fresh);
    if (!added)
        return;
    const int row = insertPayment(*added);
    fillTable();
    selectRow(row);
    emit paymentsChanged();
    // Comes last, so that trouble with the settings file cannot keep the payment out of the list
    // or the change from being announced.
    rememberBody(*added);
}

void PaymentsDialog::changeClick() {
    const int row = currentPayment();
    if (row < 0)
        return;
    const std::optional<Payment> changed = edit(payments_[static_cast<std::size_t>(row)]);
    // OK without a real change counts as a cancel, so the calculation is not marked modified for
    // nothing.
    if (!changed || *changed == payments_[static_cast<std::size_t>(row)])
        return;
    // Taken out and inserted again because the date may have changed. Even with the same date it
    // goes behind the others of its day: changing the first of two payments of 5 March makes it
    // the second.
    payments_.erase(payments_.begin() + row);
    const int placed = insertPayment(*changed);
    fillTable();
    selectRow(placed);
    emit paymentsChanged();
    rememberBody(*changed);
}

void PaymentsDialog::removeClick() {
    const int row = currentPayment();
    if (row < 0)
        return;
    // Refers into payments_, so it may be used only until the erase below.
    const Payment& payment = payments_[static_cast<std::size_t>(row)];
    //: %1 is the date paid, %2 the amount, %3 to whom.
    QMessageBox box(QMessageBox::Question, tr("Confirm"),
                    tr("Hapus pembayaran tanggal %1 sebesar %2 kepada %3?")
                        .arg(paymentDateText(payment.date), moneyOf(payment.amount),
                             QString::fromStdString(payment.body)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("RemovePaymentQuestion"));
    // Enter and Escape both answer No, so a payment goes only on a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    payments_.erase(payments_.begin() + row);
    fillTable();
    // The payment that followed now has this index and becomes current, or the new last one if the
    // end was removed.
    selectRow(row);
    // Removing the only payment disables the button just used; with the focus on the table, the
    // list keys go on working.
    table->setFocus(Qt::OtherFocusReason);
    emit paymentsChanged();
}

// Sees the table's keys before the table does. Returning true ends the key here, even when no row
// is current and the command does nothing, so neither the table nor the dialog acts on it too.
// Key_Enter is the one on the keypad.
bool PaymentsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            runCommand(this, [this] { changeClick(); });
            return true;
        }
        if (key == Qt::Key_Delete) {
            runCommand(this, [this] { removeClick(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace norvat
