#pragma once

// payment_editor: the dialog "Pembayaran" that adds or changes one payment.

#include "calc/zakat/payment.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace norvat {

class CurrencyEdit;

// How the payments' dates, routes and kinds read in the windows.
QString paymentDateFormat();
QString paymentDateText(QDate date);
QString paymentRouteText(PaymentRoute route);
QString paymentKindText(PaymentKind kind);

// One payment's fields. OK keeps the payment only when no record should refuse it; a
// refusal is shown in a balloon at its field and spoken, the focus goes there and the
// dialog stays open until the field is mended or the user cancels.
class PaymentEditor : public QDialog {
    Q_OBJECT
public:
    // `bodies`: the bodies offered while the body is typed. `today`: no payment is dated
    // after it.
    PaymentEditor(QWidget* parent, const QStringList& bodies, QDate today);

    void setPayment(const Payment& payment);
    // The payment as the fields hold it now.
    Payment payment() const;

    void accept() override;

    QDateEdit* paymentDate = nullptr;
    CurrencyEdit* amount = nullptr;
    QLineEdit* body = nullptr;
    QCheckBox* officialBody = nullptr;
    QComboBox* route = nullptr;
    QLineEdit* receiptNumber = nullptr;
    QCheckBox* hasReceiptDate = nullptr;
    QDateEdit* receiptDate = nullptr;
    QComboBox* kind = nullptr;
    QLineEdit* note = nullptr;

private:
    void createFields(const QStringList& bodies);
    QWidget* fieldOf(PaymentPart part) const;
    void refuse(const PaymentRefusal& refusal);

    QDate today_;
};

} // namespace norvat
