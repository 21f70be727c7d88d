/*
 * Edits one payment in a modal dialog and gives the windows shared wording for dates, routes and
 * kinds. The constructor first creates the fields and then loads a payment dated today; setPayment
 * fills the fields and payment() reads them back, so the two must agree on what each combo index
 * and the receipt tick mean. OK ends in accept(), which checks what payment() returns and either
 * closes the dialog or points to the field at fault through fieldOf().
 */
#include "forms/payment_editor.h"

#include "controls/accessible_field.h"
#include "controls/balloon_hint.h"
#include "controls/currency_edit.h"
#include "controls/help_context.h"
#include "controls/interface_locale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace norvat {

namespace {

// The payments list passes the same number to setHelpContext, so a change here has to be made
// there too.
constexpr int paymentsHelpContext = 19;

// Tab leaves the date as it leaves every other field of the dialog, rather than walking
// its day, month and year first: one stop per field, as the help and a reader count them.
class DateField : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    // Passes over QDateTimeEdit's own version, which steps from section to section.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

QDateEdit* dateEdit(QWidget* parent, const char* name) {
    auto* edit = new DateField(parent);
    edit->setObjectName(QLatin1String(name));
    // The same locale that supplies the format, so the field reads as paymentDateText writes.
    edit->setLocale(interfaceLocale());
    edit->setDisplayFormat(paymentDateFormat());
    edit->setCalendarPopup(true);
    return edit;
}

// The strings in a Payment are UTF-8; payment() turns them back with toStdString(), so a name with
// accents comes out of the dialog unchanged.
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString paymentDateFormat() {
    // The interface's short form, with the year in full: a receipt's year is never guessed.
    QString format = interfaceLocale().dateFormat(QLocale::ShortFormat);
    // Without this test both halves of "yyyy" would match and dd/MM/yyyy would end in eight y's;
    // dd/MM/yy becomes dd/MM/yyyy.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString paymentDateText(QDate date) {
    return interfaceLocale().toString(date, paymentDateFormat());
}

// Any route other than Payroll reads as direct. A free function has no tr() of its own, so the
// texts are looked up in PaymentEditor's translation context.
QString paymentRouteText(PaymentRoute route) {
    return route == PaymentRoute::Payroll ? PaymentEditor::tr("Melalui gaji")
                                          : PaymentEditor::tr("Langsung");
}

QString paymentKindText(PaymentKind kind) {
    return kind == PaymentKind::Zakat ? PaymentEditor::tr("Zakat")
                                      : PaymentEditor::tr("Infak/sedekah");
}

PaymentEditor::PaymentEditor(QWidget* parent, const QStringList& bodies, QDate today)
    : QDialog(parent), today_(today) {
    setObjectName(QStringLiteral("PaymentEditor"));
    setWindowTitle(tr("Pembayaran"));
    createFields(bodies);
    setHelpContext(this, paymentsHelpContext);
    // Loading a blank payment gives each field a defined start, including the disabled receipt
    // date. The fields must exist by now, since setPayment uses them without a check.
    Payment fresh;
    fresh.date = today;
    setPayment(fresh);
}

void PaymentEditor::createFields(const QStringList& bodies) {
    auto* form = new QFormLayout;
    // Adds one captioned row. The fields are created in the order of their rows, which Qt also
    // takes as the Tab order.
    const auto add = [this, form](const QString& caption, QWidget* field, const QString& hint) {
        auto* label = new QLabel(caption, this);
        describeField(label, field, hint);
        form->addRow(label, field);
    };

    paymentDate = dateEdit(this, "PaymentDate");
    add(tr("&Tanggal bayar"), paymentDate, tr("Hari zakat atau infak ini dibayarkan"));
    amount = new CurrencyEdit(this);
    amount->setObjectName(QStringLiteral("PaymentAmount"));
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    add(tr("&Jumlah"), amount, tr("Jumlah yang dibayarkan"));
    body = new QLineEdit(this);
    body->setObjectName(QStringLiteral("PaymentBody"));
    // Owned by the line edit and gone with it. A match anywhere in the name counts, whatever its
    // case: typing "az" offers "BAZNAS". Bodies outside the list can still be typed.
    auto* completer = new QCompleter(bodies, body);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    body->setCompleter(completer);
    add(tr("Dibayar &kepada"), body,
        tr("Badan zakat, masjid atau orang yang menerima pembayaran ini"));

    officialBody = new QCheckBox(tr("Badan zakat &resmi"), this);
    officialBody->setObjectName(QStringLiteral("PaymentOfficial"));
    officialBody->setToolTip(tr("BAZNAS, LAZ yang diakui pemerintah, atau lembaga zakat resmi "
                                "negeri"));
    officialBody->setAccessibleDescription(officialBody->toolTip());
    form->addRow(QString(), officialBody);

    // The index carries the value: setPayment and payment() take 0 as Payroll and 1 as Direct, so
    // a reordering here has to reach both.
    route = new QComboBox(this);
    route->setObjectName(QStringLiteral("PaymentRoute"));
    // In the order of PaymentRoute.
    route->addItems(
        {paymentRouteText(PaymentRoute::Payroll), paymentRouteText(PaymentRoute::Direct)});
    add(tr("Cara ba&yar"), route,
        tr("Dipotong dari gaji oleh pemberi kerja, atau dibayar sendiri"));

    receiptNumber = new QLineEdit(this);
    receiptNumber->setObjectName(QStringLiteral("PaymentReceipt"));
    add(tr("&Nomor bukti setor"), receiptNumber, tr("Nomor pada bukti setor zakat"));

    hasReceiptDate = new QCheckBox(tr("Tanggal bukti &setor"), this);
    hasReceiptDate->setObjectName(QStringLiteral("PaymentHasReceiptDate"));
    receiptDate = dateEdit(this, "PaymentReceiptDate");
    receiptDate->setAccessibleName(tr("Tanggal bukti setor"));
    receiptDate->setToolTip(tr("Tanggal yang tertulis pada bukti setor"));
    receiptDate->setAccessibleDescription(receiptDate->toolTip());
    hasReceiptDate->setToolTip(receiptDate->toolTip());
    hasReceiptDate->setAccessibleDescription(receiptDate->toolTip());
    // A date field cannot be empty, so the tick tells whether there is a receipt date at all. The
    // signal comes only when the tick changes; setPayment therefore sets the enabled state itself.
    connect(hasReceiptDate, &QCheckBox::toggled, receiptDate, &QWidget::setEnabled);
    form->addRow(hasReceiptDate, receiptDate);

    kind = new QComboBox(this);
    kind->setObjectName(QStringLiteral("PaymentKind"));
    // In the order of PaymentKind.
    kind->addItems(
        {paymentKindText(PaymentKind::Zakat), paymentKindText(PaymentKind::OtherGiving)});
    add(tr("J&enis"), kind, tr("Zakat, atau pemberian lain seperti infak dan sedekah"));

    note = new QLineEdit(this);
    note->setObjectName(QStringLiteral("PaymentNote"));
    add(tr("C&atatan"), note, tr("Catatan anda sendiri tentang pembayaran ini"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("PaymentButtons"));
    // accept() is the override below, so OK cannot close the dialog without the check.
    connect(buttons, &QDialogButtonBox::accepted, this, &PaymentEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PaymentEditor::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The window keeps to the size its contents ask for and cannot be resized, so the minimum
    // width of the body field helps to decide how wide the dialog is.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    body->setMinimumWidth(body->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
}

void PaymentEditor::setPayment(const Payment& payment) {
    paymentDate->setDate(payment.date.isValid() ? payment.date : today_);
    amount->setValue(payment.amount);
    body->setText(fromUtf8(payment.body));
    officialBody->setChecked(payment.officialBody);
    route->setCurrentIndex(payment.route == PaymentRoute::Payroll ? 0 : 1);
    receiptNumber->setText(fromUtf8(payment.receiptNumber));
    // Comes after the payment date is set, because that date is the fallback. A payment of 5 March
    // without a receipt shows an unticked box and a disabled 5 March, a likely starting point once
    // the user ticks it.
    hasReceiptDate->setChecked(payment.receiptDate.isValid());
    receiptDate->setEnabled(payment.receiptDate.isValid());
    receiptDate->setDate(payment.receiptDate.isValid() ? payment.receiptDate : paymentDate->date());
    kind->setCurrentIndex(payment.kind == PaymentKind::Zakat ? 0 : 1);
    note->setText(fromUtf8(payment.note));
}

Payment PaymentEditor::payment() const {
    Payment payment;
    payment.date = paymentDate->date();
    payment.amount = amount->value();
    payment.body = body->text().toStdString();
    payment.officialBody = officialBody->isChecked();
    payment.route = route->currentIndex() == 0 ? PaymentRoute::Payroll : PaymentRoute::Direct;
    payment.receiptNumber = receiptNumber->text().toStdString();
    // Unticked, the date still standing in the disabled field is ignored and receiptDate stays as
    // a new Payment has it.
    if (hasReceiptDate->isChecked())
        payment.receiptDate = receiptDate->date();
    payment.kind = kind->currentIndex() == 0 ? PaymentKind::Zakat : PaymentKind::OtherGiving;
    payment.note = note->text().toStdString();
    return payment;
}

QWidget* PaymentEditor::fieldOf(PaymentPart part) const {
    // With no default label, a compiler that checks enum switches can report a part added later
    // without a field. The return after it serves values outside the list.
    switch (part) {
    case PaymentPart::Date:
        return paymentDate;
    case PaymentPart::Amount:
        return amount;
    case PaymentPart::Body:
        return body;
    case PaymentPart::ReceiptNumber:
        return receiptNumber;
    case PaymentPart::ReceiptDate:
        return receiptDate;
    case PaymentPart::Note:
        return note;
    }
    return paymentDate;
}

void PaymentEditor::accept() {
    // The check sees the fields as they are now. QDialog::accept() is reached only without a
    // refusal, so exec() returns Accepted only for a payment that passed.
    if (const std::optional<PaymentRefusal> refusal = refusePayment(payment(), today_)) {
        refuse(*refusal);
        return;
    }
    QDialog::accept();
}

void PaymentEditor::refuse(const PaymentRefusal& refusal) {
    QWidget* field = fieldOf(refusal.part);
    const QString message = QString::fromStdString(refusal.message);
    field->setFocus(Qt::OtherFocusReason);
    BalloonHint::showAt(field, message);
    announce(this, message);
}

} // namespace norvat
