#pragma once

// payments_dialog: the dialog "Pembayaran Zakat", the list of the calculation's payments.

#include "calc/zakat/payment.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace norvat {

// The payments of the open calculation, one row each: "Tambah...", "Ubah..." and "Hapus"
// change the list at once (removing asks first) and say so with paymentsChanged, so the
// window marks the calculation modified. Enter or a double click changes the current row,
// Delete removes it.
class PaymentsDialog : public QDialog {
    Q_OBJECT
public:
    // `today`: no payment is dated after it.
    PaymentsDialog(QWidget* parent, std::vector<Payment> payments, QDate today);

    const std::vector<Payment>& payments() const { return payments_; }

    void addClick();
    void changeClick();
    void removeClick();

    QTableWidget* table = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnChange = nullptr;
    QPushButton* btnRemove = nullptr;

signals:
    void paymentsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTable();
    void selectRow(int row);
    int currentPayment() const;
    void updateButtons();
    // Puts the payment in date order after those of its day, so that a list entered in
    // order stays in the order of the file.
    int insertPayment(const Payment& payment);
    // The bodies offered while a body is typed: this calculation's and those remembered.
    QStringList knownBodies() const;
    // The editor, filled with `payment`; nullopt when the user cancelled.
    std::optional<Payment> edit(const Payment& payment);
    void rememberBody(const Payment& payment);

    std::vector<Payment> payments_;
    QDate today_;
};

} // namespace norvat
