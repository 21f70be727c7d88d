#include "forms/uutama.h"

#include "calc/files/program_files.h"
#include "calc/text/number_text.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/disabled_reason.h"
#include "controls/float_edit.h"
#include "controls/help_context.h"
#include "controls/month_box.h"
#include "controls/page_colours.h"
#include "controls/page_surface.h"
#include "controls/picture_view.h"
#include "controls/pictures.h"
#include "controls/spin_edit.h"
#include "forms/command_guard.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

#include <type_traits>

namespace norvat {

// The input page: its fields, live labels and checks, and the reset of a calculation.

namespace {

constexpr int pageWidth = 780;
constexpr int inputPageHeight = 1267;

// Month and day names of the date header ("Agustus" here, "Augustus" in the month box).
const char* const headerMonths[] = {
    QT_TRANSLATE_NOOP("DateHeader", "Januari"),   QT_TRANSLATE_NOOP("DateHeader", "Februari"),
    QT_TRANSLATE_NOOP("DateHeader", "Maret"),     QT_TRANSLATE_NOOP("DateHeader", "April"),
    QT_TRANSLATE_NOOP("DateHeader", "Mei"),       QT_TRANSLATE_NOOP("DateHeader", "Juni"),
    QT_TRANSLATE_NOOP("DateHeader", "Juli"),      QT_TRANSLATE_NOOP("DateHeader", "Agustus"),
    QT_TRANSLATE_NOOP("DateHeader", "September"), QT_TRANSLATE_NOOP("DateHeader", "Oktober"),
    QT_TRANSLATE_NOOP("DateHeader", "Nopember"),  QT_TRANSLATE_NOOP("DateHeader", "Desember")};
const char* const dayNames[] = {
    QT_TRANSLATE_NOOP("DateHeader", "Senin"), QT_TRANSLATE_NOOP("DateHeader", "Selasa"),
    QT_TRANSLATE_NOOP("DateHeader", "Rabu"),  QT_TRANSLATE_NOOP("DateHeader", "Kamis"),
    QT_TRANSLATE_NOOP("DateHeader", "Jumat"), QT_TRANSLATE_NOOP("DateHeader", "Sabtu"),
    QT_TRANSLATE_NOOP("DateHeader", "Minggu")};

// "Senin, 15 Desember 2026" in the interface's language.
QString dateHeader(const QDate& date) {
    const auto name = [](const char* text) {
        return QCoreApplication::translate("DateHeader", text);
    };
    return name(dayNames[date.dayOfWeek() - 1]) + QStringLiteral(", ") +
           QString::number(date.day()) + QLatin1Char(' ') + name(headerMonths[date.month() - 1]) +
           QLatin1Char(' ') + QString::number(date.year());
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

struct FieldLayout {
    const char* caption;
    int captionX, captionY, fieldX, fieldY;
    const char* hint;
    int help;
};

template <typename Field>
Field* makeField(QWidget* page, const char* name, const FieldLayout& layout, int width = 121) {
    auto* label =
        new QLabel(QCoreApplication::translate("norvat::TfrmUtama", layout.caption), page);
    label->move(layout.captionX, layout.captionY);
    auto* field = new Field(page);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(layout.fieldX, layout.fieldY, width, 21);
    describeField(label, field, QCoreApplication::translate("norvat::TfrmUtama", layout.hint));
    if constexpr (std::is_same_v<Field, CalcEdit>)
        field->describeCalculatorButton();
    setHelpContext(field, layout.help);
    return field;
}

} // namespace

// A caption keeps its text; the toolkit fits its size to the text when it is first shown,
// so the captions of the result page are not measured before anyone calculates.
QLabel* TfrmUtama::addLabel(QWidget* page, const QString& text, int x, int y) {
    auto* label = new QLabel(text, page);
    label->move(x, y);
    return label;
}

QLabel* TfrmUtama::addSectionHeader(QWidget* page, const char* name, const QString& caption,
                                    const QString& icon, int y, int iconX, int iconY) {
    auto* surface = static_cast<PageSurface*>(page);
    auto* iconView = new PictureView(picture(icon), page);
    iconView->setGeometry(iconX, iconY, 32, 32);

    auto* header = new QLabel(caption, page);
    header->setObjectName(QString::fromLatin1(name));
    QFont font = header->font();
    font.setPixelSize(19);
    header->setFont(font);
    // An opaque bar in the settings' colours; the page around it is white.
    header->setBackgroundRole(QPalette::Window);
    header->setForegroundRole(QPalette::WindowText);
    header->setAutoFillBackground(true);
    header->setGeometry(name == std::string("KalkulasiZakat") ? 48 : 56, y,
                        name == std::string("KalkulasiZakat") ? 689 : 701, 25);
    surface->stretchRight(header);
    sectionHeaders.push_back(header);
    return header;
}

void TfrmUtama::buildInputPage() {
    auto* page = new PageSurface(pageWidth, inputPageHeight);
    page->setObjectName(QStringLiteral("InputPage"));
    // The page has its own font before its captions and fields are made, so they are
    // measured once, in that font.
    page->setFont(centralWidget()->font());

    // The subtitle is drawn into the picture, so each language names a drawing of its own.
    auto* title = new PictureView(
        picture(tr("title", "the name of the title picture drawn in this language")), page);
    title->setObjectName(QStringLiteral("TitlePicture"));
    title->setGeometry(246, 15, 291, 48);
    title->setAccessibleName(applicationTitle());

    DayToday = new QLabel(QStringLiteral("DayToday"), page);
    DayToday->setObjectName(QStringLiteral("DayToday"));
    QFont dateFont = DayToday->font();
    dateFont.setPixelSize(13);
    dateFont.setBold(true);
    DayToday->setFont(dateFont);
    DayToday->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DayToday->adjustSize();
    DayToday->move(pageWidth - 24 - DayToday->width(), 88);
    page->anchorRight(DayToday);

    addSectionHeader(page, "BulanPembayaranZakat", QLatin1Char(' ') + tr("Bulan Pembayaran Zakat"),
                     QStringLiteral("section-month"), 116, 8, 112);
    addSectionHeader(page, "NisabLabel", QLatin1Char(' ') + tr("Nisab"),
                     QStringLiteral("section-nisab"), 240, 12, 236);
    addSectionHeader(page, "PengeluaranKebutuhanDasar",
                     QLatin1Char(' ') + tr("Pengeluaran Kebutuhan Dasar"),
                     QStringLiteral("section-expenses"), 404, 12, 400);
    addSectionHeader(page, "HutangDibulanPembayaranZakat", QLatin1Char(' ') + tr("Hutang"),
                     QStringLiteral("section-debts"), 717, 12, 711);
    addSectionHeader(page, "GajiBersihdibulanpembayaranzakat",
                     QLatin1Char(' ') + tr("Gaji Bersih dan Pendapatan Bersih Lainnya"),
                     QStringLiteral("section-income"), 849, 12, 846);
    addSectionHeader(page, "PersentaseZakat", QLatin1Char(' ') + tr("Persentase Zakat"),
                     QStringLiteral("section-rate"), 1086, 12, 1080);

    Month = makeField<MonthBox>(
        page, "Month",
        {QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Bulan"), 76, 160, 76, 176,
         QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Bulan di mana zakat akan dibayarkan"), 7},
        145);
    year = makeField<SpinEdit>(
        page, "year",
        {QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Tahun"), 240, 160, 240, 176,
         QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Tahun di mana zakat akan dibayarkan"), 7});
    puregoldprice = makeField<CurrencyEdit>(
        page, "puregoldprice",
        {QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Harga emas murni"), 76, 280, 76, 295,
         QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Harga emas murni di hari pembayaran zakat"), 8});
    addLabel(page, tr("per gram"), 200, 300);
    goldweight = makeField<FloatEdit>(
        page, "goldweight",
        {QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Berat minimum emas murni"), 284, 280, 284, 296,
         QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Berat minimum emas murni untuk menentukan nisab"),
         8});
    addLabel(page, tr("gram"), 412, 300);

    QLabel* yearCaption = addLabel(page, tr("Nisab untuk 1 tahun"), 76, 336);
    nisabyear = addLabel(page, QStringLiteral("???"), 76, 354);
    nisabyear->setObjectName(QStringLiteral("nisabyear"));
    QLabel* monthCaption = addLabel(page, tr("Nisab untuk 1 bulan"), 284, 336);
    nisabmonth = addLabel(page, QStringLiteral("???"), 284, 354);
    nisabmonth->setObjectName(QStringLiteral("nisabmonth"));
    nisabRow_ = {{76, {yearCaption, nisabyear}}, {284, {monthCaption, nisabmonth}}};
    captionValue(yearCaption, nisabyear);
    captionValue(monthCaption, nisabmonth);

    const auto expense = [page](const char* name, const char* caption, int captionX, int captionY,
                                int fieldY, const char* hint) {
        return makeField<CalcEdit>(page, name,
                                   {caption, captionX, captionY, captionX, fieldY, hint, 9});
    };
    foods = expense("foods", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pangan"), 76, 449, 467,
                    QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                                      "Pengeluaran untuk pangan di bulan pembayaran zakat"));
    clothings =
        expense("clothings", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pakaian"), 217, 449, 467,
                QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                                  "Pengeluaran untuk pakaian di bulan pembayaran zakat"));
    houserent = expense(
        "houserent", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Tempat tinggal"), 361, 449, 467,
        QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                          "Pengeluaran untuk tempat tinggal di bulan pembayaran zakat"));
    supports =
        expense("supports", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Tunjangan"), 504, 449, 466,
                QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                                  "Pengeluaran untuk tanggungan di bulan pembayaran zakat"));
    educations =
        expense("educations", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pendidikan"), 76, 508, 524,
                QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                                  "Pengeluaran untuk pendidikan di bulan pembayaran zakat"));
    transportations = expense(
        "transportations", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Transportasi"), 217, 508, 524,
        QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                          "Pengeluaran untuk transportasi di bulan pembayaran zakat"));
    medications =
        expense("medications", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pengobatan"), 361, 508, 524,
                QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                                  "Pengeluaran untuk pengobatan di bulan pembayaran zakat"));
    telephone =
        expense("telephone", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Telepon"), 76, 568, 584,
                QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                                  "Pengeluaran untuk telepon di bulan pembayaran zakat"));
    water = expense(
        "water", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Air"), 217, 568, 584,
        QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pengeluaran untuk air di bulan pembayaran zakat"));
    gas = expense(
        "gas", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Gas dan minyak tanah"), 361, 568, 584,
        QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                          "Pengeluaran untuk gas dan minyak tanah di bulan pembayaran zakat"));
    electricity =
        expense("electricity", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Listrik"), 504, 568, 584,
                QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                                  "Pengeluaran untuk listrik di bulan pembayaran zakat"));
    trash =
        expense("trash", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Jasa komunitas"), 76, 631, 647,
                QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                                  "Pengeluaran untuk jasa komunitas di bulan pembayaran zakat"));
    others = expense(
        "others", QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Lain-lain"), 217, 631, 647,
        QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pengeluaran lainnya di bulan pembayaran zakat"));
    QLabel* expensesCaption = addLabel(page, tr("Jumlah pengeluaran"), 361, 631);
    TotalExpenses = addLabel(page, QStringLiteral("0"), 361, 652);
    TotalExpenses->setObjectName(QStringLiteral("TotalExpenses"));
    captionValue(expensesCaption, TotalExpenses);

    liabilities = makeField<CalcEdit>(
        page, "liabilities",
        {QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Jumlah hutang"), 76, 763, 76, 782,
         QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                           "Jumlah hutang yang harus dibayarkan di bulan pembayaran zakat"),
         10});
    netsalary = makeField<CalcEdit>(
        page, "netsalary",
        {QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Gaji bersih"), 76, 898, 76, 914,
         QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Jumlah gaji bersih di bulan pembayaran zakat"),
         11});
    OtherIncomes = makeField<CalcEdit>(
        page, "OtherIncomes",
        {QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Pendapatan bersih lainnya"), 76, 958, 76, 974,
         QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                           "Jumlah pendapatan bersih lainnya di bulan pembayaran zakat"),
         11});
    QLabel* incomesCaption = addLabel(page, tr("Jumlah pendapatan bersih"), 76, 1018);
    TotalIncomes = addLabel(page, QStringLiteral("0"), 76, 1036);
    TotalIncomes->setObjectName(QStringLiteral("TotalIncomes"));
    captionValue(incomesCaption, TotalIncomes);
    zakatrate = makeField<FloatEdit>(
        page, "zakatrate",
        {QT_TRANSLATE_NOOP("norvat::TfrmUtama", "Persentase zakat"), 76, 1135, 76, 1151,
         QT_TRANSLATE_NOOP("norvat::TfrmUtama",
                           "Persentase zakat untuk menentukan besarnya bagian zakat"),
         12});
    addLabel(page, QStringLiteral("%"), 200, 1153);

    const auto errorLabel = [page](QWidget* field, const char* name, const QString& text, int y) {
        auto* label = new MessageLabel(text, page);
        label->move(228, y);
        label->setObjectName(QString::fromLatin1(name));
        setFixedTextColour(label, Qt::red);
        label->hide();
        return std::make_unique<FieldError>(label, field);
    };
    netSalaryError_ =
        errorLabel(netsalary, "NetSalaryError",
                   tr("<- Gaji bersih tidak boleh kosong atau mempunyai nilai nol."), 919);
    zakatRateError_ =
        errorLabel(zakatrate, "ZakatRateError",
                   tr("<- Persentase zakat tidak boleh kosong atau mempunyai nilai nol."), 1153);
    NetSalaryError = page->findChild<QLabel*>(QStringLiteral("NetSalaryError"));
    ZakatRateError = page->findChild<QLabel*>(QStringLiteral("ZakatRateError"));

    btnHitungZakat =
        new QPushButton(picture(QStringLiteral("button-calculate")), tr("Hitung Zakat"), page);
    btnHitungZakat->setObjectName(QStringLiteral("btnHitungZakat"));
    btnHitungZakat->setGeometry(329, 1214, 123, 25);
    btnHitungZakat->setEnabled(false);
    connect(btnHitungZakat, &QPushButton::clicked, this, guarded(&TfrmUtama::btnHitungZakatClick));
    // While calculating is not offered, the stop after the last field says why.
    auto* calculateReason = new DisabledReason(
        btnHitungZakat,
        tr("Hitung Zakat belum dapat dipilih: gaji bersih dan persentase zakat harus lebih "
           "dari nol."),
        page);
    calculateReason->setObjectName(QStringLiteral("CalculateReason"));
    calculateReason->setGeometry(464, 1194, pageWidth - 24 - 464, inputPageHeight - 4 - 1194);

    // Tab order 0 to 21: the fields in the order of the page, then the button (or, while
    // it is disabled, why).
    QWidget* order[] = {
        Month,     year,         puregoldprice, goldweight,      foods,         clothings,
        houserent, supports,     educations,    transportations, medications,   telephone,
        water,     gas,          electricity,   trash,           others,        liabilities,
        netsalary, OtherIncomes, zakatrate,     calculateReason, btnHitungZakat};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Every change of a field marks the calculation modified; leaving runs its rule.
    connect(Month, &MonthBox::changed, this, &TfrmUtama::markModified);
    connect(year, &SpinEdit::changed, this, &TfrmUtama::markModified);
    connect(puregoldprice, &CurrencyEdit::changed, this, &TfrmUtama::markModified);
    connect(goldweight, &FloatEdit::changed, this, &TfrmUtama::markModified);
    connect(zakatrate, &FloatEdit::changed, this, &TfrmUtama::markModified);
    connect(puregoldprice, &CurrencyEdit::exited, this, guarded(&TfrmUtama::puregoldpriceExit));
    connect(goldweight, &FloatEdit::exited, this, guarded(&TfrmUtama::puregoldpriceExit));
    for (CalcEdit* field : {foods, clothings, houserent, supports, educations, transportations,
                            medications, telephone, water, gas, electricity, trash, others}) {
        connect(field, &CalcEdit::changed, this, &TfrmUtama::markModified);
        connect(field, &CalcEdit::exited, this, guarded(&TfrmUtama::foodsExit));
    }
    connect(liabilities, &CalcEdit::changed, this, &TfrmUtama::markModified);
    connect(liabilities, &CalcEdit::exited, this, guarded(&TfrmUtama::liabilitiesExit));
    for (CalcEdit* field : {netsalary, OtherIncomes}) {
        connect(field, &CalcEdit::changed, this, &TfrmUtama::markModified);
        connect(field, &CalcEdit::exited, this, guarded(&TfrmUtama::netsalaryExit));
    }
    connect(zakatrate, &FloatEdit::exited, this, guarded(&TfrmUtama::zakatrateExit));

    ScrollBox1->setWidget(page);
}

CalculationRecord TfrmUtama::currentRecord() const {
    CalculationRecord record;
    record.month = Month->text().toStdString();
    record.year = year->value();
    record.goldPrice = puregoldprice->value();
    record.goldWeight = goldweight->value();
    record.foods = foods->value();
    record.clothings = clothings->value();
    record.houseRent = houserent->value();
    record.supports = supports->value();
    record.educations = educations->value();
    record.transportations = transportations->value();
    record.medications = medications->value();
    record.telephone = telephone->value();
    record.water = water->value();
    record.gas = gas->value();
    record.electricity = electricity->value();
    record.trash = trash->value();
    record.others = others->value();
    record.liabilities = liabilities->value();
    record.netSalary = netsalary->value();
    record.otherIncomes = OtherIncomes->value();
    record.zakatRate = zakatrate->value();
    return record;
}

void TfrmUtama::setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void TfrmUtama::UpdateNisab() {
    const NisabTexts texts = calc_.UpdateNisab(currentRecord(), activeLocaleFormat());
    for (QLabel* label : {nisabyear, nisabmonth}) {
        if (texts.tone == TextTone::Grey)
            setFixedTextColour(label, QColor(128, 128, 128));
        else
            setPageTextColour(label);
    }
    setLabelText(nisabyear, qs(texts.year));
    setLabelText(nisabmonth, qs(texts.month));
    spreadRow(ScrollBox1, nisabRow_);
}

void TfrmUtama::spreadRow(QScrollArea* box, const std::vector<PageSurface::Column>& row) {
    // A number far beyond the usual (an absurd gold weight, say) makes a column wider than
    // its room; the next column moves right rather than being written over.
    constexpr int leastGap = 12;
    static_cast<PageSurface*>(box->widget())->spreadColumns(row, leastGap);
}

void TfrmUtama::UpdateTotalExpenses() {
    setLabelText(TotalExpenses,
                 qs(calc_.UpdateTotalExpenses(currentRecord(), activeLocaleFormat())));
}

void TfrmUtama::UpdateTotalIncomes() {
    setLabelText(TotalIncomes, qs(calc_.UpdateTotalIncomes(currentRecord(), activeLocaleFormat())));
}

void TfrmUtama::puregoldpriceExit() {
    UpdateNisab();
}

void TfrmUtama::foodsExit() {
    UpdateTotalExpenses();
}

void TfrmUtama::liabilitiesExit() {
    calc_.StoreLiabilities(liabilities->value());
}

void TfrmUtama::netsalaryExit() {
    CheckNetSalary();
    UpdateTotalIncomes();
}

void TfrmUtama::zakatrateExit() {
    CheckZakatRate();
}

void TfrmUtama::setCalculateEnabled(bool enabled) {
    btnHitungZakat->setEnabled(enabled);
    tlbNext->setEnabled(enabled);
    EditHitungZakat->setEnabled(enabled);
}

void TfrmUtama::CheckNetSalary() {
    if (netsalary->value() > 0) {
        netSalaryError_->hide();
        setCalculateEnabled(zakatrate->value() > 0);
    } else {
        netSalaryError_->show();
        setCalculateEnabled(false);
    }
}

void TfrmUtama::CheckZakatRate() {
    if (!(zakatrate->value() > 0)) {
        zakatRateError_->show();
        setCalculateEnabled(false);
        return;
    }
    zakatRateError_->hide();
    setCalculateEnabled(netsalary->value() > 0);
    if (btnHitungZakat->isEnabled())
        moveFocus(btnHitungZakat);
}

void TfrmUtama::scrollInputPageTo(int position) {
    ScrollBox1->verticalScrollBar()->setValue(position);
}

void TfrmUtama::ResetCalculation() {
    showPage(0);

    const QDate today = clock_();
    Month->setText(MonthBox::monthNames().at(today.month() - 1));
    setLabelText(DayToday, dateHeader(today));
    static_cast<PageSurface*>(ScrollBox1->widget())->reanchor(DayToday);

    year->setValue(today.year());
    puregoldprice->setValue(0);
    goldweight->setValue(94);
    for (CalcEdit* field :
         {foods, clothings, houserent, supports, educations, transportations, medications,
          telephone, water, gas, electricity, trash, others, liabilities, netsalary, OtherIncomes})
        field->setValue(0);
    zakatrate->setValue(2.5);

    setLabelText(nisabyear, QStringLiteral("???"));
    setLabelText(nisabmonth, QStringLiteral("???"));
    spreadRow(ScrollBox1, nisabRow_);
    setLabelText(TotalIncomes, QStringLiteral("0"));
    for (QLabel* label : {nisabyear, nisabmonth})
        setPageTextColour(label);
    // A reset leaves every field valid, so a stale error label would contradict it.
    netSalaryError_->hide();
    zakatRateError_->hide();

    Modified = false;
    HasFileName = false;

    EditResetAll->setEnabled(true);
    TlbPrevious->setEnabled(false);
    tlbNext->setEnabled(false);
    EditHitungZakat->setEnabled(false);
    FileEkspor->setVisible(false);
    btnHitungZakat->setEnabled(false);
    FileCetak->setVisible(false);
    updateSeparators();
    Month->setFocus(Qt::OtherFocusReason);
    calc_.Calculated = false;
    setLabelText(TotalExpenses, QStringLiteral("0"));
    setWindowTitle(applicationTitle());
    scrollInputPageTo(0);
}

} // namespace norvat
