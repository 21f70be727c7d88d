// The payments of a calculation in the main window: entered through "Pembayaran Zakat",
// refused where no record should hold them, summed on the result page, and kept by Save,
// also the lines of a payments section that could not be read.

#include "calc/files/payment_section.h"
#include "calc/files/profile_file.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "forms/payment_editor.h"
#include "forms/payments_dialog.h"
#include "main_window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

using namespace testing_support;
using norvat::Payment;
using norvat::PaymentEditor;
using norvat::PaymentKind;
using norvat::PaymentRoute;
using norvat::PaymentsDialog;

namespace {

// A fixed day, handed to the window in init(), keeps cases such as "paid tomorrow" the same
// whenever the tests run.
const QDate today(2025, 3, 10);

// `rupiah` is in whole rupiah and is scaled here to the unit Payment holds, so 250000 stands for
// Rp250.000,00. Fields without a parameter, such as the receipt date, keep their defaults.
Payment payment(QDate date, norvat::CurrencyAmount rupiah, const char* body, bool official,
                PaymentRoute route, const char* receipt, PaymentKind kind) {
    Payment made;
    made.date = date;
    made.amount = rupiah * norvat::currencyScale;
    made.body = body;
    made.officialBody = official;
    made.route = route;
    made.receiptNumber = receipt;
    made.kind = kind;
    return made;
}

// These three are in order of date, which the tests rely on when they name table rows: 20 January,
// 25 January, 25 February. The middle one is no zakat and must not lower what is owed.
const Payment directToBaznas = payment(QDate(2025, 1, 20), 250000, "BAZNAS", true,
                                       PaymentRoute::Direct, "BZN-001", PaymentKind::Zakat);
const Payment infaqAtMosque = payment(QDate(2025, 1, 25), 100000, "Masjid Al-Ikhlas", false,
                                      PaymentRoute::Direct, "", PaymentKind::OtherGiving);
const Payment throughPayroll = payment(QDate(2025, 2, 25), 125000, "LAZ Pemberi Kerja", true,
                                       PaymentRoute::Payroll, "", PaymentKind::Zakat);

// Fills the editor's fields as a user does, field by field.
void fill(PaymentEditor* editor, const Payment& entry) {
    editor->paymentDate->setDate(entry.date);
    // Divides by the scale again, since the field takes whole rupiah as a user would type them.
    retype(editor->amount, QString::number(entry.amount / norvat::currencyScale));
    retype(editor->body, QString::fromStdString(entry.body));
    editor->officialBody->setChecked(entry.officialBody);
    // The indexes follow the order of the entries in the box, payroll first; the kind below
    // likewise has zakat first. Reordering either box means changing these.
    editor->route->setCurrentIndex(entry.route == PaymentRoute::Payroll ? 0 : 1);
    retype(editor->receiptNumber, QString::fromStdString(entry.receiptNumber));
    editor->kind->setCurrentIndex(entry.kind == PaymentKind::Zakat ? 0 : 1);
}

// The payment comes through the editor opened by `button`, confirmed with Enter.
void enterThrough(QPushButton* button, const Payment& entry) {
    // The handler has to be in place before the click, because click() does not return until the
    // modal editor is closed.
    whenModalShown("PaymentEditor", [entry](QWidget* shown) {
        auto* editor = static_cast<PaymentEditor*>(shown);
        fill(editor, entry);
        QTest::keyClick(editor->body, Qt::Key_Return);
    });
    button->click();
}

// The balloon a field shows, with its text; empty when it shows none.
QString balloonAt(QWidget* field) {
    // A field may still own a balloon that is hidden, so finding one is not enough; it must be
    // visible to count.
    for (QWidget* balloon : field->findChildren<QWidget*>("BalloonHintWindow"))
        if (balloon->isVisible())
            return balloon->property("text").toString();
    return {};
}

// What a case does to the editor's fields.
using EditorChange = std::function<void(PaymentEditor*)>;

} // namespace

// Makes the function type known to Qt's meta types, so a test row can carry it in a column. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(EditorChange)

class PaymentsTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    // Runs `steps` in "Pembayaran Zakat" opened from the Tools menu, then closes it.
    void inPaymentsDialog(std::function<void(PaymentsDialog*)> steps) {
        // Shows that the steps really ran: if the dialog never opened, the checks inside them
        // would be passed over in silence. The handler may hold a reference to it because
        // trigger() returns only after the dialog is closed.
        bool ran = false;
        whenModalShown("PaymentsDialog", [&ran, steps](QWidget* shown) {
            auto* dialog = static_cast<PaymentsDialog*>(shown);
            steps(dialog);
            ran = true;
            // Escape closes the dialog and the payments entered stay in the window, which the
            // tests check afterwards.
            QTest::keyClick(dialog->table, Qt::Key_Escape);
        });
        window->ToolsPayments->trigger();
        QVERIFY(ran);
    }

    void addPayments(const std::vector<Payment>& entries) {
        inPaymentsDialog([entries](PaymentsDialog* dialog) {
            for (const Payment& entry : entries)
                enterThrough(dialog->btnAdd, entry);
        });
    }

    norvat::PaymentSection paymentsInFile(const QString& path) {
        // Reads the file afresh with the reader itself, so what was saved is checked apart from
        // what the window holds.
        return norvat::readPayments(norvat::ProfileFile(path.toStdString()), indonesianFormat());
    }

    void showResultPage(const QString& netSalary) {
        enter(window->netsalary, netSalary);
        window->btnHitungZakat->click();
        QCOMPARE(window->nbZakat->currentIndex(), 1);
    }

private slots:
    void init() {
        useFreshFolders();
        openWindow(today);
    }

    void cleanup() { closeWindow(); }

    void addChangeAndRemoveMarkTheCalculationAndSaveKeepsThem() {
        enter(window->netsalary, "5000000");
        saveAs("maret.nvt");
        // Starting from an unmodified calculation makes the later check of Modified tell
        // something.
        QVERIFY(!window->Modified);

        Payment mended = infaqAtMosque;
        mended.amount = 150000 * norvat::currencyScale;
        inPaymentsDialog([&](PaymentsDialog* dialog) {
            // Entered out of order, listed by date.
            for (const Payment& entry : {throughPayroll, directToBaznas, infaqAtMosque})
                enterThrough(dialog->btnAdd, entry);
            // The payroll payment was entered first but has the latest date, so it must stand in
            // row 2, and the one of 20 January in row 0.
            QCOMPARE(dialog->table->rowCount(), 3);
            QCOMPARE(dialog->table->item(0, 2)->text(), QString("BAZNAS"));
            QCOMPARE(dialog->table->item(2, 3)->text(), QString("Melalui gaji"));

            dialog->table->setFocus();
            // Row 1 is the payment of 25 January, the one that `mended` describes with its new
            // amount.
            dialog->table->setCurrentCell(1, 0);
            whenModalShown("PaymentEditor", [](QWidget* shown) {
                auto* editor = static_cast<PaymentEditor*>(shown);
                retype(editor->amount, "150000");
                QTest::keyClick(editor->amount, Qt::Key_Return);
            });
            QTest::keyClick(dialog->table, Qt::Key_Return);
            QCOMPARE(dialog->table->item(1, 1)->text(), QString("Rp150.000,00"));

            // Removing asks first: No keeps the payment.
            dialog->table->setCurrentCell(2, 0);
            answerMessageBox("RemovePaymentQuestion", QMessageBox::No);
            QTest::keyClick(dialog->table, Qt::Key_Delete);
            QCOMPARE(dialog->table->rowCount(), 3);
            answerMessageBox("RemovePaymentQuestion", QMessageBox::Yes);
            QTest::keyClick(dialog->table, Qt::Key_Delete);
            QCOMPARE(dialog->table->rowCount(), 2);
        });
        QVERIFY(window->Modified);
        // In order of date, without the removed payroll payment and with the changed amount.
        const std::vector<Payment> expected{directToBaznas, mended};
        QCOMPARE(window->payments().payments, expected);

        action("FileSave")->trigger();
        QVERIFY(!window->Modified);
        QCOMPARE(paymentsInFile(workFile("maret.nvt")).payments, expected);

        // And back into a new window state from the file.
        action("FileNewCalc")->trigger();
        // No answer to a save question is prepared for New, as the calculation has just been
        // saved. The empty list shows that the payments found next come from the file.
        QVERIFY(window->payments().payments.empty());
        QVERIFY(window->openCalculationFile(workFile("maret.nvt")));
        QCOMPARE(window->payments().payments, expected);
    }

    void aFileWithoutPaymentsStaysAsItWas() {
        enter(window->netsalary, "5000000");
        saveAs("tanpa.nvt");
        // The bytes from before any payment was entered, to compare the second save with.
        const QByteArray saved = readAll(workFile("tanpa.nvt"));
        inPaymentsDialog([](PaymentsDialog* dialog) {
            enterThrough(dialog->btnAdd, directToBaznas);
            // Prepared only after the payment is entered, directly before the click that asks the
            // question.
            answerMessageBox("RemovePaymentQuestion", QMessageBox::Yes);
            dialog->btnRemove->click();
        });
        // Adding and removing leaves the list as it was, yet still counts as a change. Save
        // therefore writes the file again, and it must come out the same to the byte, without an
        // empty payments section.
        QVERIFY(window->Modified);
        action("FileSave")->trigger();
        QCOMPARE(readAll(workFile("tanpa.nvt")), saved);
    }

    // New starts without payments, and "Hapus Semua" deletes all data, the payments too.
    void newAndResetDropThePayments() {
        addPayments({directToBaznas});
        // The added payment made the calculation modified, so New asks whether to save it first.
        answerMessageBox("SavePrompt", QMessageBox::No);
        action("FileNewCalc")->trigger();
        QVERIFY(window->payments().payments.empty());
        // New has emptied the list, so a payment is entered again to give the reset something to
        // delete.
        addPayments({directToBaznas});
        answerMessageBox("ResetQuestion", QMessageBox::Yes);
        action("EditResetAll")->trigger();
        QVERIFY(window->payments().payments.empty());
    }

    void aRefusedPaymentIsToldAtItsFieldAndOkWaits_data() {
        // `field` is the object name of the widget that must get the focus and the balloon;
        // `spoil` makes one value of a good payment unacceptable, and `mend` puts it right.
        QTest::addColumn<QString>("field");
        QTest::addColumn<EditorChange>("spoil");
        QTest::addColumn<EditorChange>("mend");
        using Change = EditorChange;
        const Change goodAmount = [](PaymentEditor* e) {
            retype(e->amount, "250000");
        };
        QTest::newRow("zero amount")
            << "PaymentAmount" << Change([](PaymentEditor* e) { retype(e->amount, "0"); })
            << goodAmount;
        QTest::newRow("empty amount")
            << "PaymentAmount" << Change([](PaymentEditor* e) { retype(e->amount, ""); })
            << goodAmount;
        QTest::newRow("paid tomorrow") << "PaymentDate" << Change([](PaymentEditor* e) {
            e->paymentDate->setDate(today.addDays(1));
        }) << Change([](PaymentEditor* e) { e->paymentDate->setDate(today); });
        QTest::newRow("receipt dated tomorrow")
            << "PaymentReceiptDate" << Change([](PaymentEditor* e) {
                   // The box is ticked first so that the receipt date counts. `mend` leaves it
                   // ticked and moves the date to yesterday, so a receipt date in the past is
                   // shown to be accepted.
                   e->hasReceiptDate->setChecked(true);
                   e->receiptDate->setDate(today.addDays(1));
               })
            << Change([](PaymentEditor* e) { e->receiptDate->setDate(today.addDays(-1)); });
        QTest::newRow("control character in the receipt")
            << "PaymentReceipt" << Change([](PaymentEditor* e) {
                   // The literal is split because a hex escape takes in all hex digits that
                   // follow: in one piece, "\x07001" would be read as a single character instead
                   // of character 7 and then "001".
                   e->receiptNumber->setText("BZN\x07"
                                             "001");
               })
            << Change([](PaymentEditor* e) { retype(e->receiptNumber, "BZN-001"); });
    }

    void aRefusedPaymentIsToldAtItsFieldAndOkWaits() {
        QFETCH(QString, field);
        QFETCH(EditorChange, spoil);
        QFETCH(EditorChange, mend);
        inPaymentsDialog([&](PaymentsDialog* dialog) {
            whenModalShown("PaymentEditor", [&](QWidget* shown) {
                auto* editor = static_cast<PaymentEditor*>(shown);
                // Starts from a payment that is accepted, so what `spoil` does is the only reason
                // to refuse it.
                fill(editor, directToBaznas);
                spoil(editor);
                auto* ok = editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                ok->click();
                // A refused OK must leave the editor open with its entries, and the same editor is
                // then mended and confirmed.
                QVERIFY(editor->isVisible());
                auto* at = editor->findChild<QWidget*>(field);
                QCOMPARE(QApplication::focusWidget(), at);
                // The expected text comes from the rule itself, applied to what the editor holds,
                // so rewording a message does not break this test.
                const auto refusal = norvat::refusePayment(editor->payment(), today);
                QVERIFY(refusal);
                QCOMPARE(balloonAt(at), QString::fromStdString(refusal->message));
                mend(editor);
                ok->click();
                QVERIFY(!editor->isVisible());
            });
            dialog->btnAdd->click();
            // The refused attempt must not have added anything: two presses of OK give one
            // payment.
            QCOMPARE(dialog->payments().size(), std::size_t(1));
        });
    }

    // Net salary Rp10.000.000 at 2,5% owes Rp250.000,00. Zakat of Rp100.000 leaves
    // Rp150.000; infaq is no zakat and counts for nothing here; Rp250.000 paid leaves
    // nothing; Rp300.000 paid is Rp50.000 over, and what remains is never below zero.
    void theResultPageSetsThePaymentsAgainstTheZakatOwed_data() {
        QTest::addColumn<std::vector<Payment>>("entries");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("remaining");
        // The same payments against a net salary of Rp20.000.000, where 2,5% is Rp500.000,00.
        // Someone who paid Rp300.000 is Rp50.000 over at first but then has Rp200.000 left to pay.
        QTest::addColumn<QString>("remainingOfTwice"); // owed Rp500.000,00
        const Payment part = payment(QDate(2025, 2, 1), 100000, "BAZNAS", true,
                                     PaymentRoute::Direct, "1", PaymentKind::Zakat);
        const Payment rest = payment(QDate(2025, 2, 2), 150000, "BAZNAS", true,
                                     PaymentRoute::Direct, "2", PaymentKind::Zakat);
        const Payment over = payment(QDate(2025, 2, 3), 200000, "BAZNAS", true,
                                     PaymentRoute::Payroll, "3", PaymentKind::Zakat);
        QTest::newRow("nothing paid") << std::vector<Payment>{} << "Rp0,00"
                                      << "Sisa kewajiban"
                                      << "Rp250.000,00"
                                      << "Rp500.000,00";
        // If the infaq of Rp100.000 were counted, Rp200.000 would be paid and Rp50.000 left, so
        // this row tells the two kinds apart.
        QTest::newRow("part paid, infaq beside it")
            << std::vector<Payment>{part, infaqAtMosque} << "Rp100.000,00"
            << "Sisa kewajiban"
            << "Rp150.000,00"
            << "Rp400.000,00";
        QTest::newRow("all paid") << std::vector<Payment>{part, rest} << "Rp250.000,00"
                                  << "Sisa kewajiban"
                                  << "Rp0,00"
                                  << "Rp250.000,00";
        QTest::newRow("paid over") << std::vector<Payment>{part, over} << "Rp300.000,00"
                                   << "Kelebihan bayar"
                                   << "Rp50.000,00"
                                   << "Rp200.000,00";
    }

    void theResultPageSetsThePaymentsAgainstTheZakatOwed() {
        QFETCH(std::vector<Payment>, entries);
        QFETCH(QString, paid);
        QFETCH(QString, caption);
        QFETCH(QString, remaining);
        QFETCH(QString, remainingOfTwice);
        showResultPage("10000000");
        // Makes sure of the amount owed first, as the expected remainders are worked out from it.
        QCOMPARE(window->ZakatPortionResult->text(), QString("Rp250.000,00"));
        // Entered from the result page's own button, the page follows at once.
        whenModalShown("PaymentsDialog", [entries](QWidget* shown) {
            auto* dialog = static_cast<PaymentsDialog*>(shown);
            for (const Payment& entry : entries)
                enterThrough(dialog->btnAdd, entry);
            // Closing the dialog this way does not take back the payments entered in it.
            dialog->reject();
        });
        window->btnPembayaran->click();
        QCOMPARE(window->ZakatPaidResult->text(), paid);
        QCOMPARE(window->RemainingCaption->text(), caption);
        QCOMPARE(window->RemainingObligation->text(), remaining);
        // And on every calculation after it.
        window->btnKembali->click();
        // The payments stay while the salary changes, so the sum paid is the same and the
        // remainder is worked out anew.
        showResultPage("20000000");
        QCOMPARE(window->ZakatPaidResult->text(), paid);
        // The same caption in all rows, "paid over" too: Rp300.000 is less than the Rp500.000 now
        // owed, so the caption has to change back.
        QCOMPARE(window->RemainingCaption->text(), QString("Sisa kewajiban"));
        QCOMPARE(window->RemainingObligation->text(), remainingOfTwice);
    }

    void aDamagedPaymentsSectionIsNamedAndItsLinesAreKept() {
        enter(window->netsalary, "5000000");
        saveAs("rusak.nvt");
        // Payment 1 has an amount in words and lacks several keys; payment 2 is complete, so that
        // one unreadable payment is seen not to take the others with it.
        const QByteArray damaged = "\r\n[Payments]\r\n"
                                   "1.Date=2025-01-20\r\n"
                                   "1.Amount=dua ratus\r\n"
                                   "1.Body=BAZNAS\r\n"
                                   "2.Date=2025-02-20\r\n"
                                   "2.Amount=100000\r\n"
                                   "2.Body=Masjid\r\n"
                                   "2.Official=0\r\n"
                                   "2.Route=Direct\r\n"
                                   "2.Receipt=\r\n"
                                   "2.ReceiptDate=\r\n"
                                   "2.Kind=Other\r\n"
                                   "2.Note=\r\n";
        writeFile(workFile("rusak.nvt"), readAll(workFile("rusak.nvt")) + damaged);
        action("FileNewCalc")->trigger();

        QString told;
        // Opening the file waits for this message to be closed, so the handler is set up before
        // it.
        whenModalShown("UnreadValuesMessage", [&told](QWidget* box) {
            told = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->accept();
        });
        QVERIFY(window->openCalculationFile(workFile("rusak.nvt")));
        // The message must name the file, the number of the payment and the key that could not be
        // read.
        QVERIFY2(told.contains("rusak.nvt") && told.contains("1: Amount"), qPrintable(told));
        QCOMPARE(window->payments().payments.size(), std::size_t(1));

        // Changes the calculation, so that Save has to write the payments section anew with the
        // unread lines in it.
        addPayments({directToBaznas});
        action("FileSave")->trigger();
        const QByteArray saved = readAll(workFile("rusak.nvt"));
        // The amount line is the telling one: the payment just added has the same date and body,
        // but not an amount in words.
        for (const char* line :
             {"1.Date=2025-01-20\r\n", "1.Amount=dua ratus\r\n", "1.Body=BAZNAS\r\n"})
            QVERIFY2(saved.contains(line), line);
        // The mosque's payment and the new one. The damaged payment is still not read as a
        // payment, though its lines are in the file.
        QCOMPARE(paymentsInFile(workFile("rusak.nvt")).payments.size(), std::size_t(2));
    }
};

QTEST_MAIN(PaymentsTest)
#include "payments_test.moc"
