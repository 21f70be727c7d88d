/*
 * Builds the result page and moves the user between it and the input page. Calculating reads the
 * inputs into one record, has calc_ turn it into texts, places those in the labels and keeps the
 * record as calculatedRecord_. Switching pages sets which commands are offered and turns the user
 * back when the net salary or the percentage is missing. Export and print first ask whether the
 * shown results still match the inputs, and recalculate if they do not. Payments change only the
 * paid and remaining amounts, not the calculation. The page must be built before anything is
 * calculated, because the results are written straight into its labels.
 */
#include "forms/uutama.h"

#include "calc/text/number_text.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/desktop_scale.h"
#include "controls/float_edit.h"
#include "controls/help_context.h"
#include "controls/month_box.h"
#include "controls/page_colours.h"
#include "controls/page_surface.h"
#include "controls/pictures.h"
#include "forms/command_guard.h"
#include "forms/payments_dialog.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace norvat {

// The result page and the flow between the two pages.

namespace {

// Design pixels, like the coordinates below; the buttons, for instance, end at 436 + 25 = 461,
// inside the height of 490.
constexpr int pageWidth = 780;
constexpr int resultPageHeight = 490;

QFrame* topLine(QWidget* page, int y) {
    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setGeometry(56, y, 585, 1);
    return line;
}

// Takes a design size and scales it here. It changes a copy of the label's own font, so family and
// other attributes stay those of the page.
void setPixelSize(QLabel* label, int pixels, bool bold = false) {
    QFont font = label->font();
    font.setPixelSize(scaledToDesktop(pixels));
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

// Needs centralWidget() and ScrollBox2 to exist already. Everything is placed in design
// coordinates and scaled together at the end.
void TfrmUtama::buildResultPage() {
    auto* page = new PageSurface(pageWidth, resultPageHeight);
    page->setObjectName(QStringLiteral("ResultPage"));
    // The page has its own font before its captions and fields are made, so they are
    // measured once, in that font.
    page->setFont(centralWidget()->font());
    addSectionHeader(page, "KalkulasiZakat", QLatin1Char(' ') + tr("Kalkulasi Zakat"),
                     QStringLiteral("section-result"), 32, 12, 29);

    // Makes a value label whose text is only a filler: CalculateZakat replaces it, or
    // UpdatePaymentTotals for the paid and remaining amounts. The object name is set apart from
    // that text, so it stays the same whatever the label shows.
    const auto result = [this, page](const char* name, const char* design, int x, int y) {
        QLabel* label = addLabel(page, QString::fromLatin1(design), x, y);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    QLabel* monthCaption = addLabel(page, tr("Bulan Pembayaran Zakat"), 77, 85);
    MonthYear = result("MonthYear", "MonthYear", 77, 105);
    QLabel* nisabCaption = addLabel(page, tr("Nisab 1 bulan"), 250, 85);
    NisabMonthResult = result("NisabMonthResult", "Nisab for 1 month", 250, 105);
    QLabel* rateCaption = addLabel(page, tr("Persentase zakat"), 389, 85);
    ZakatRateResult = result("ZakatRateResult", "Zakat rate", 389, 105);
    QLabel* obligationCaption = addLabel(page, tr("Kewajiban zakat"), 520, 85);
    setPixelSize(obligationCaption, 11, true);
    ZakatObligation = result("ZakatObligation", "Zakat Obligation:", 520, 105);
    setPixelSize(ZakatObligation, 11, true);
    // Each column of the top row is kept as its design x with its caption and value, so that
    // CalculateZakat can lay the row out again after the texts change.
    resultRow_ = {{77, {monthCaption, MonthYear}},
                  {250, {nisabCaption, NisabMonthResult}},
                  {389, {rateCaption, ZakatRateResult}},
                  {520, {obligationCaption, ZakatObligation}}};

    page->stretchRight(topLine(page, 131));
    QLabel* netCaption = addLabel(page, tr("Gaji bersih dan pendapatan bersih lainnya"), 77, 148);
    NetSalaryResult = result("NetSalaryResult", "Net Salary:", 389, 148);

    const QColor olive(128, 128, 0);
    QLabel* expensesCaption = addLabel(page, tr("Kurangi pengeluaran kebutuhan dasar"), 77, 175);
    setFixedTextColour(expensesCaption, olive);
    LessTotalExpenses = result("LessTotalExpenses", "LessTotalExpenses", 389, 175);
    setFixedTextColour(LessTotalExpenses, olive);
    QLabel* debtsCaption = addLabel(page, tr("Kurangi hutang"), 77, 202);
    setFixedTextColour(debtsCaption, olive);
    LessTotalLiabilities = result("LessTotalLiabilities", "LessTotalLiabilities", 389, 202);
    setFixedTextColour(LessTotalLiabilities, olive);

    QLabel* remainingCaption = addLabel(page, tr("Sisa pendapatan bersih"), 77, 238);
    RemainingNetSalary = result("RemainingNetSalary", "RemainingNetSalary", 389, 238);
    page->stretchRight(topLine(page, 261));

    QLabel* amountCaption = addLabel(page, tr("Besarnya zakat"), 77, 278);
    setPixelSize(amountCaption, 19);
    ZakatPortionResult = result("ZakatPortionResult", "ZakatPortionResult", 389, 278);
    setPixelSize(ZakatPortionResult, 19);
    QLabel* paidCaption = addLabel(page, tr("Zakat dibayar"), 77, 318);
    ZakatPaidResult = result("ZakatPaidResult", "ZakatPaidResult", 389, 318);
    // A member, unlike the other captions, because UpdatePaymentTotals changes its wording when
    // more was paid than owed.
    RemainingCaption = addLabel(page, tr("Sisa kewajiban"), 77, 345);
    RemainingCaption->setObjectName(QStringLiteral("RemainingCaption"));
    RemainingObligation = result("RemainingObligation", "RemainingObligation", 389, 345);
    const std::pair<QLabel*, QLabel*> captioned[] = {{monthCaption, MonthYear},
                                                     {nisabCaption, NisabMonthResult},
                                                     {rateCaption, ZakatRateResult},
                                                     {obligationCaption, ZakatObligation},
                                                     {netCaption, NetSalaryResult},
                                                     {expensesCaption, LessTotalExpenses},
                                                     {debtsCaption, LessTotalLiabilities},
                                                     {remainingCaption, RemainingNetSalary},
                                                     {amountCaption, ZakatPortionResult},
                                                     {paidCaption, ZakatPaidResult},
                                                     {RemainingCaption, RemainingObligation}};
    for (const auto& [caption, value] : captioned)
        captionValue(caption, value);

    btnUlangi =
        new QPushButton(picture(QStringLiteral("button-new")), tr("Kalkulasi Zakat &Baru"), page);
    btnUlangi->setObjectName(QStringLiteral("btnUlangi"));
    btnUlangi->setGeometry(315, 436, 166, 25);
    btnKembali = new QPushButton(picture(QStringLiteral("button-back")), tr("Kembali"), page);
    btnKembali->setObjectName(QStringLiteral("btnKembali"));
    btnKembali->setGeometry(56, 436, 84, 25);
    btnPembayaran = new QPushButton(tr("Pembayaran &Zakat..."), page);
    btnPembayaran->setObjectName(QStringLiteral("btnPembayaran"));
    btnPembayaran->setGeometry(500, 436, 166, 25);
    // Tab goes from a new calculation to the payments and then back, which is not the
    // left-to-right order: btnKembali stands leftmost but comes last.
    QWidget::setTabOrder(btnUlangi, btnPembayaran);
    QWidget::setTabOrder(btnPembayaran, btnKembali);
    connect(btnPembayaran, &QPushButton::clicked, this, guarded(&TfrmUtama::PaymentsClick));
    connect(btnUlangi, &QPushButton::clicked, this, guarded(&TfrmUtama::btnUlangiClick));
    connect(btnKembali, &QPushButton::clicked, this, guarded(&TfrmUtama::btnKembaliClick));

    // Comes after the last child is placed, since the positions above are all unscaled.
    page->scaleToDesktop();
    ScrollBox2->setWidget(page);
    setHelpContext(ScrollBox2, 13);
}

// Refreshes the whole result page without showing it, so export and print can also use it from the
// input page. It does not stop on missing entries; passesEntryCheck does that afterwards.
void TfrmUtama::CalculateZakat() {
    UpdateNisab();
    UpdateTotalExpenses();
    CheckNetSalary();
    CheckZakatRate();
    // One snapshot serves both the calculation and calculatedRecord_, so a later comparison is
    // made with exactly the inputs behind the shown results.
    const CalculationRecord inputs = currentRecord();
    const ResultTexts texts = calc_.CalculateResult(inputs, activeLocaleFormat());
    calculatedRecord_ = inputs;
    const std::pair<QLabel*, const std::string*> placed[] = {
        {ZakatObligation, &texts.obligation},       {MonthYear, &texts.monthYear},
        {NisabMonthResult, &texts.nisabMonth},      {ZakatRateResult, &texts.zakatRate},
        {NetSalaryResult, &texts.netIncome},        {LessTotalExpenses, &texts.expenses},
        {LessTotalLiabilities, &texts.liabilities}, {RemainingNetSalary, &texts.remainingIncome},
        {ZakatPortionResult, &texts.zakatAmount}};
    for (const auto& [label, text] : placed)
        setLabelText(label, QString::fromStdString(*text));
    spreadRow(ScrollBox2, resultRow_);
    // Has to follow CalculateResult, because the amount owed is read from calc_.
    UpdatePaymentTotals();
    // The result page opens with the focus on this button, so a screen reader speaks the
    // outcome with it, and the user need not look for it on the page.
    btnUlangi->setAccessibleDescription(
        tr("Kewajiban zakat: %1. Besarnya zakat: %2.")
            .arg(ZakatObligation->text(), ZakatPortionResult->text()));
}

// Runs after each calculation and after each change in the payments dialog; it recalculates no
// zakat.
void TfrmUtama::UpdatePaymentTotals() {
    // Owed as the page shows it, so that owed, paid and remaining agree to the last digit.
    const long double shownOwed = shownMoney(calc_.ZakatAmountValue, activeLocaleFormat());
    // With two decimals, 10.004 is owed as 10.00, so a payment of 10.00 leaves 0 and not a
    // remainder the page could not show. An amount without a currency value counts as 0.
    const CurrencyAmount owed = currencyFromValue(shownOwed).value_or(0);
    const CurrencyAmount paid = zakatPaid(payments_.payments);
    const CurrencyAmount remaining = owed - paid;
    const auto money = [](CurrencyAmount amount) {
        return QString::fromStdString(moneyText(currencyToValue(amount), activeLocaleFormat()));
    };
    setLabelText(ZakatPaidResult, money(paid));
    // The sign goes into the caption and the amount is shown without it: 100 owed and 130 paid
    // gives -30, shown as "Kelebihan bayar" with 30. Exactly 0 keeps "Sisa kewajiban".
    setLabelText(RemainingCaption, remaining < 0 ? tr("Kelebihan bayar") : tr("Sisa kewajiban"));
    setLabelText(RemainingObligation, money(remaining < 0 ? -remaining : remaining));
    // Heard with the button that leads to the payments.
    //: %1 the zakat paid, %2 "Sisa kewajiban" or "Kelebihan bayar", %3 its amount.
    btnPembayaran->setAccessibleDescription(
        tr("Zakat dibayar: %1. %2: %3.")
            .arg(ZakatPaidResult->text(), RemainingCaption->text(), RemainingObligation->text()));
}

void TfrmUtama::PaymentsClick() {
    PaymentsDialog dialog(this, payments_.payments, clock_());
    // Changes are taken over while the dialog is still open, not when it closes, so the page
    // behind it follows at once. The captured reference is good because the connection ends with
    // the dialog.
    connect(&dialog, &PaymentsDialog::paymentsChanged, this, [this, &dialog] {
        payments_.payments = dialog.payments();
        markModified();
        UpdatePaymentTotals();
    });
    dialog.exec();
}

// The results are in place before the page appears. If an entry is missing, the page change itself
// leads back to the input page.
void TfrmUtama::btnHitungZakatClick() {
    CalculateZakat();
    showPage(1);
}

// Asking for the current page does nothing, so passesEntryCheck may call this from either page.
void TfrmUtama::showPage(int index) {
    if (nbZakat->currentIndex() == index)
        return;
    // Read before the switch, because hiding the page takes the focus away from its widgets.
    QWidget* leaving = nbZakat->currentWidget();
    QWidget* focus = QApplication::focusWidget();
    const bool focusOnLeavingPage = focus && leaving->isAncestorOf(focus);
    nbZakat->setCurrentIndex(index);
    if (focusOnLeavingPage || !focus) {
        if (index == 0)
            Month->setFocus(Qt::OtherFocusReason);
        else
            btnUlangi->setFocus(Qt::OtherFocusReason);
    }
    nbZakatPageChanged();
}

void TfrmUtama::nbZakatPageChanged() {
    if (nbZakat->currentIndex() == 0) {
        EditKembali->setEnabled(false);
        tlbNext->setEnabled(btnHitungZakat->isEnabled());
        EditHitungZakat->setEnabled(btnHitungZakat->isEnabled());
        TlbPrevious->setEnabled(false);
        EditResetAll->setEnabled(true);
        FileEkspor->setVisible(calc_.Calculated);
        FileCetak->setVisible(false);
        tlbCetak->setVisible(false);
        updateSeparators();
        return;
    }
    // On failure the nested showPage(0) has already set the commands for the input page; going on
    // would overwrite them with those of the result page.
    if (!passesEntryCheck())
        return;
    EditResetAll->setEnabled(false);
    tlbNext->setEnabled(false);
    EditHitungZakat->setEnabled(false);
    TlbPrevious->setEnabled(true);
    EditKembali->setEnabled(true);
    FileEkspor->setVisible(true);
    FileCetak->setVisible(true);
    tlbCetak->setVisible(true);
    updateSeparators();
    btnUlangi->setFocus(Qt::OtherFocusReason);
}

bool TfrmUtama::passesEntryCheck() {
    // No result without a net salary and a percentage: back to the field, with its message.
    if (!(netsalary->value() > 0)) {
        // The page comes first: a field on a hidden page cannot take the focus, and showPage may
        // put it on Month, which moveFocus then overrides.
        showPage(0);
        CheckNetSalary();
        moveFocus(netsalary);
        return false;
    }
    // Reached only with a net salary, so when both are missing the user is sent there first. The
    // negated test also turns back a value that is not a number.
    if (!(zakatrate->value() > 0)) {
        showPage(0);
        CheckZakatRate();
        moveFocus(zakatrate);
        return false;
    }
    return true;
}

// Export and print go on only when this returns true. On false the user is already on the input
// page, at the missing field.
bool TfrmUtama::resultsFollowInputs() {
    if (calc_.Calculated && currentRecord() == calculatedRecord_)
        return true;
    // The report also shows the total income, which the calculation itself leaves alone.
    UpdateTotalIncomes();
    // Also refreshes the labels, from which reportValues takes most of its texts.
    CalculateZakat();
    return passesEntryCheck();
}

// Leaves inputs and results as they are, so an unchanged calculation can still be exported from
// the input page.
void TfrmUtama::btnKembaliClick() {
    showPage(0);
    scrollInputPageTo(1);
    TlbPrevious->setEnabled(false);
}

void TfrmUtama::btnUlangiClick() {
    // Unsaved work is not dropped without a word: the same question as New and Open.
    if (!mayDiscardChanges())
        return;
    showPage(0);
    ResetCalculation();
    scrollInputPageTo(1);
}

} // namespace norvat
