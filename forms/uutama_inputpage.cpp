/*
 * Builds the scrolling input page from the table calculationFields() and keeps its labels and
 * commands in step with what is typed. Each table entry becomes one widget in inputFields_, at the
 * same index, and that shared order is how a field's widget is found again. Changing a field marks
 * the calculation modified; leaving one runs the rule of its part, which gathers the widgets into
 * a CalculationRecord, lets calc_ work out the texts and writes them to the labels. Calculating is
 * offered only while net salary and rate are both above zero. buildInputPage has to run before the
 * other methods, since they use the widgets it makes.
 */
#include "forms/uutama.h"

#include "calc/files/file_text.h"
#include "calc/files/program_files.h"
#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "calc/zakat/calculation_fields.h"
#include "calc/zakat/new_calculation.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/currency_edit.h"
#include "controls/desktop_scale.h"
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

// Size of the page before scaleToDesktop() runs; the places given in buildInputPage are in the
// same unscaled units.
constexpr int pageWidth = 780;
constexpr int inputPageHeight = 1267;

// Day names of the date header; its month names are those of every written date.
const char* const dayNames[] = {
    QT_TRANSLATE_NOOP("DateHeader", "Senin"), QT_TRANSLATE_NOOP("DateHeader", "Selasa"),
    QT_TRANSLATE_NOOP("DateHeader", "Rabu"),  QT_TRANSLATE_NOOP("DateHeader", "Kamis"),
    QT_TRANSLATE_NOOP("DateHeader", "Jumat"), QT_TRANSLATE_NOOP("DateHeader", "Sabtu"),
    QT_TRANSLATE_NOOP("DateHeader", "Minggu")};

// The day's name, the day, the month as a date names it and the year, in the interface's
// language.
QString dateHeader(const QDate& date) {
    // The array holds only marked source texts; translating at the time of the call picks up the
    // language then in force.
    const auto name = [](const char* text) {
        return QCoreApplication::translate("DateHeader", text);
    };
    // The date must be valid: Qt counts days from 1 for Monday to 7 for Sunday and gives 0 for an
    // invalid date, which would index before the array. A Wednesday is 3, so it reads dayNames[2],
    // "Rabu"; March is month 3 and is asked for as 2.
    return name(dayNames[date.dayOfWeek() - 1]) + QStringLiteral(", ") +
           QString::number(date.day()) + QLatin1Char(' ') +
           QString::fromStdString(dateMonthName(date.month() - 1)) + QLatin1Char(' ') +
           QString::number(date.year());
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Where each input stands on the page, in the order of calculationFields().
struct FieldPlace {
    // Coordinates relative to the page, before scaling. An entry with four numbers takes the
    // default width of 121; only the first entry sets its own, 145.
    int captionX, captionY, fieldX, fieldY;
    int width = 121;
};
constexpr FieldPlace fieldPlaces[] = {
    {76, 160, 76, 176, 145}, {240, 160, 240, 176}, {76, 280, 76, 295},   {284, 280, 284, 296},
    {76, 449, 76, 467},      {217, 449, 217, 467}, {361, 449, 361, 467}, {504, 449, 504, 466},
    {76, 508, 76, 524},      {217, 508, 217, 524}, {361, 508, 361, 524}, {76, 568, 76, 584},
    {217, 568, 217, 584},    {361, 568, 361, 584}, {504, 568, 504, 584}, {76, 631, 76, 647},
    {217, 631, 217, 647},    {76, 763, 76, 782},   {76, 898, 76, 914},   {76, 958, 76, 974},
    {76, 1135, 76, 1151}};

// Makes the caption and its field together, so that describeField can tie the two. Both are
// children of the page, which deletes them. The object name comes from the table, and each field
// is 21 high.
template <typename Field>
Field* makeField(QWidget* page, const CalculationField& input, const FieldPlace& place) {
    auto* label = new QLabel(QCoreApplication::translate(fieldTextContext, input.caption), page);
    label->move(place.captionX, place.captionY);
    auto* field = new Field(page);
    field->setObjectName(QString::fromLatin1(input.name));
    field->setGeometry(place.fieldX, place.fieldY, place.width, 21);
    describeField(label, field, QCoreApplication::translate(fieldTextContext, input.hint));
    // Resolved at compile time, so the other field classes need no describeCalculatorButton().
    if constexpr (std::is_same_v<Field, CalcEdit>)
        field->describeCalculatorButton();
    setHelpContext(field, input.helpTopic);
    return field;
}

// Decides which widget class stands for each kind. connectInputField, currentRecord and
// setFieldValue cast back to the same classes without a check, so a changed pairing here has to be
// changed in all three. A kind without a case gives null.
QWidget* makeInputField(QWidget* page, const CalculationField& input, const FieldPlace& place) {
    switch (input.kind) {
    case FieldKind::Month:
        return makeField<MonthBox>(page, input, place);
    case FieldKind::Year:
        return makeField<SpinEdit>(page, input, place);
    case FieldKind::Money:
        return makeField<CurrencyEdit>(page, input, place);
    case FieldKind::Amount:
        return makeField<CalcEdit>(page, input, place);
    case FieldKind::Decimal:
        return makeField<FloatEdit>(page, input, place);
    }
    return nullptr;
}

// True when the next input belongs to another part of the calculation.
bool lastOfItsPart(std::size_t index) {
    // Expects the inputs of one part to stand together in the table; a part split in two would get
    // its closing labels twice. The size is tested first, so the last input, index 20 of 21,
    // returns true without reading the entry after it.
    const auto fields = calculationFields();
    return index + 1 == fields.size() || fields[index + 1].part != fields[index].part;
}

} // namespace

// A caption keeps its text; the toolkit fits its size to the text when it is first shown,
// so the captions of the result page are not measured before anyone calculates.
QLabel* TfrmUtama::addLabel(QWidget* page, const QString& text, int x, int y) {
    auto* label = new QLabel(text, page);
    label->move(x, y);
    return label;
}

// The page must be a PageSurface, because the cast below is not checked. The header and its icon
// become children of the page.
QLabel* TfrmUtama::addSectionHeader(QWidget* page, const char* name, const QString& caption,
                                    const QString& icon, int y, int iconX, int iconY) {
    auto* surface = static_cast<PageSurface*>(page);
    auto* iconView = new PictureView(picture(icon), page);
    iconView->setGeometry(iconX, iconY, 32, 32);

    auto* header = new QLabel(caption, page);
    header->setObjectName(QString::fromLatin1(name));
    QFont font = header->font();
    font.setPixelSize(scaledToDesktop(19));
    header->setFont(font);
    // An opaque bar in the settings' colours; the page around it is white.
    header->setBackgroundRole(QPalette::Window);
    header->setForegroundRole(QPalette::WindowText);
    header->setAutoFillBackground(true);
    // Comparing with a std::string compares the characters, not the pointers. The bar named
    // KalkulasiZakat runs from x 48 to 737, the others from 56 to 757.
    header->setGeometry(name == std::string("KalkulasiZakat") ? 48 : 56, y,
                        name == std::string("KalkulasiZakat") ? 689 : 701, 25);
    surface->stretchRight(header);
    // ToolsRecapClick takes the palette of the first header in this list for the recap's own
    // headers.
    sectionHeaders.push_back(header);
    return header;
}

// The order of the steps matters. The fields come first, then the members that point to them, then
// the error labels and the button that the leaving rules use. Signals are connected after that, so
// no rule can run while a label or button it needs is still missing.
void TfrmUtama::buildInputPage() {
    auto* page = new PageSurface(pageWidth, inputPageHeight);
    page->setObjectName(QStringLiteral("InputPage"));
    // The page has its own font before its captions and fields are made, so they are
    // measured once, in that font.
    page->setFont(centralWidget()->font());

    auto* title = new PictureView(titlePicture(), page);
    title->setObjectName(QStringLiteral("TitlePicture"));
    title->setGeometry(246, 15, 291, 48);
    title->setAccessibleName(applicationTitle());

    // The text only gives the label a first size; ResetCalculation replaces it with the date.
    DayToday = new QLabel(QStringLiteral("DayToday"), page);
    DayToday->setObjectName(QStringLiteral("DayToday"));
    QFont dateFont = DayToday->font();
    dateFont.setPixelSize(scaledToDesktop(13));
    dateFont.setBold(true);
    DayToday->setFont(dateFont);
    DayToday->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DayToday->adjustSize();
    // Puts the right edge at 756, which is 24 inside the page: a label 100 wide starts at x 656.
    // ResetCalculation calls reanchor() after writing the date, because the new text changes the
    // width.
    DayToday->move(pageWidth - 24 - DayToday->width(), 88);
    page->anchorRight(DayToday);

    // The leading space sets the caption off from the bar's left edge. It stands outside tr(), so
    // translations need not carry it.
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

    // The loop below reads fieldPlaces with the index of the input, so a new input without a place
    // must stop the build.
    static_assert(std::size(fieldPlaces) == calculationFieldCount, "a place for every input");
    inputFields_.clear();
    for (std::size_t i = 0; i < calculationFields().size(); ++i) {
        const CalculationField& input = calculationFields()[i];
        // Each input adds exactly one entry, in table order; inputFieldOf relies on the two
        // indexes being equal.
        inputFields_.push_back(makeInputField(page, input, fieldPlaces[i]));
        // The labels that go with a field follow it.
        if (input.kind == FieldKind::Money)
            addLabel(page, tr("per gram"), 200, 300);
        if (input.part == FieldPart::Nisab && lastOfItsPart(i))
            addNisabLabels(page);
        if (input.part == FieldPart::Expense && lastOfItsPart(i)) {
            QLabel* expensesCaption = addLabel(page, tr("Jumlah pengeluaran"), 361, 631);
            TotalExpenses = addLabel(page, QStringLiteral("0"), 361, 652);
            TotalExpenses->setObjectName(QStringLiteral("TotalExpenses"));
            captionValue(expensesCaption, TotalExpenses);
        }
        if (input.part == FieldPart::Income && lastOfItsPart(i)) {
            QLabel* incomesCaption = addLabel(page, tr("Jumlah pendapatan bersih"), 76, 1018);
            TotalIncomes = addLabel(page, QStringLiteral("0"), 76, 1036);
            TotalIncomes->setObjectName(QStringLiteral("TotalIncomes"));
            captionValue(incomesCaption, TotalIncomes);
        }
        if (input.part == FieldPart::Rate)
            addLabel(page, QStringLiteral("%"), 200, 1153);
    }
    // Month, Year and Money are looked up by kind, which works only while one input has each of
    // them. Amount and Decimal are shared by several inputs, so those are found by the record
    // member they fill. Neither way depends on an input's position in the table.
    Month = inputField<MonthBox>(fieldOfKind(FieldKind::Month));
    year = inputField<SpinEdit>(fieldOfKind(FieldKind::Year));
    puregoldprice = inputField<CurrencyEdit>(fieldOfKind(FieldKind::Money));
    goldweight = inputField<FloatEdit>(fieldOfNumber(&CalculationRecord::goldWeight));
    foods = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::foods));
    clothings = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::clothings));
    houserent = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::houseRent));
    supports = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::supports));
    educations = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::educations));
    transportations = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::transportations));
    medications = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::medications));
    telephone = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::telephone));
    water = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::water));
    gas = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::gas));
    electricity = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::electricity));
    trash = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::trash));
    others = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::others));
    liabilities = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::liabilities));
    netsalary = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::netSalary));
    OtherIncomes = inputField<CalcEdit>(fieldOfNumber(&CalculationRecord::otherIncomes));
    zakatrate = inputField<FloatEdit>(fieldOfNumber(&CalculationRecord::zakatRate));

    // Makes a hidden red message beside the field. The page owns the label, while the returned
    // FieldError belongs to the window and is what the checks show and hide.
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
    // The label pointers stay inside the lambda above, so they are fetched by object name;
    // findChild gives null if a name here differs from the one set there.
    NetSalaryError = page->findChild<QLabel*>(QStringLiteral("NetSalaryError"));
    ZakatRateError = page->findChild<QLabel*>(QStringLiteral("ZakatRateError"));

    btnHitungZakat =
        new QPushButton(picture(QStringLiteral("button-calculate")), tr("Hitung Zakat"), page);
    btnHitungZakat->setObjectName(QStringLiteral("btnHitungZakat"));
    btnHitungZakat->setGeometry(329, 1214, 123, 25);
    connect(btnHitungZakat, &QPushButton::clicked, this, guarded(&TfrmUtama::btnHitungZakatClick));
    // While calculating is not offered, the stop after the last field says why.
    auto* calculateReason = new DisabledReason(
        btnHitungZakat,
        tr("Hitung Zakat belum dapat dipilih: gaji bersih dan persentase zakat harus lebih "
           "dari nol."),
        page);
    calculateReason->setObjectName(QStringLiteral("CalculateReason"));
    // Fills the room to the right of the button: 780 - 24 - 464 = 292 wide and 1267 - 4 - 1194 =
    // 69 high.
    calculateReason->setGeometry(464, 1194, pageWidth - 24 - 464, inputPageHeight - 4 - 1194);
    // Disabled once the reason has its place, so that showing the reason does not first
    // measure its wrapped text for a size of its own.
    btnHitungZakat->setEnabled(false);

    // Tab order 0 to 22: the fields in the order of the page, then the button (or, while
    // it is disabled, why).
    std::vector<QWidget*> order = inputFields_;
    order.push_back(calculateReason);
    order.push_back(btnHitungZakat);
    // Each call puts the second widget right after the first, so the chain has to be built from
    // front to back. The 21 fields and the two widgets added above make 23 stops.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Every change of a field marks the calculation modified; leaving runs its rule.
    for (std::size_t i = 0; i < inputFields_.size(); ++i)
        connectInputField(calculationFields()[i], inputFields_[i]);

    // Scaling comes after the children have been given their unscaled places. setWidget then makes
    // the scroll area the owner of the page. Later code casts ScrollBox1->widget() to PageSurface,
    // so no other kind of widget may be set here.
    page->scaleToDesktop();
    ScrollBox1->setWidget(page);
}

// The question marks stand until UpdateNisab writes the first figures, and ResetCalculation brings
// them back.
void TfrmUtama::addNisabLabels(QWidget* page) {
    addLabel(page, tr("gram"), 412, 300);
    QLabel* yearCaption = addLabel(page, tr("Nisab untuk 1 tahun"), 76, 336);
    nisabyear = addLabel(page, QStringLiteral("???"), 76, 354);
    nisabyear->setObjectName(QStringLiteral("nisabyear"));
    QLabel* monthCaption = addLabel(page, tr("Nisab untuk 1 bulan"), 284, 336);
    nisabmonth = addLabel(page, QStringLiteral("???"), 284, 354);
    nisabmonth->setObjectName(QStringLiteral("nisabmonth"));
    // Each column is its left x with the caption and value that stand there, so that spreadRow
    // moves a caption together with its number.
    nisabRow_ = {{76, {yearCaption, nisabyear}}, {284, {monthCaption, nisabmonth}}};
    captionValue(yearCaption, nisabyear);
    captionValue(monthCaption, nisabmonth);
}

// Finds the index from the address: the entry at fields[3] lies 3 past data() and gives
// inputFields_[3]. The argument must therefore be a reference into calculationFields() itself,
// never a copy. at() throws if the page has not been built.
QWidget* TfrmUtama::inputFieldOf(const CalculationField& field) const {
    const auto fields = calculationFields();
    return inputFields_.at(static_cast<std::size_t>(&field - fields.data()));
}

// Chooses the rule by part, not by field, so leaving any one of the expenses recomputes their
// total. Inputs of the Month part have no rule, and leave stays null for them.
void TfrmUtama::connectInputField(const CalculationField& field, QWidget* widget) {
    void (TfrmUtama::*leave)() = nullptr;
    switch (field.part) {
    case FieldPart::Month:
        break;
    case FieldPart::Nisab:
        leave = &TfrmUtama::puregoldpriceExit;
        break;
    case FieldPart::Expense:
        leave = &TfrmUtama::foodsExit;
        break;
    case FieldPart::Liabilities:
        leave = &TfrmUtama::liabilitiesExit;
        break;
    case FieldPart::Income:
        leave = &TfrmUtama::netsalaryExit;
        break;
    case FieldPart::Rate:
        leave = &TfrmUtama::zakatrateExit;
        break;
    }
    // Generic because the signals belong to the concrete classes, not to QWidget. A class without
    // an exited signal is connected for changes only, and the requires test lets it compile.
    const auto connectField = [&](auto* edit) {
        using Edit = std::remove_pointer_t<decltype(edit)>;
        connect(edit, &Edit::changed, this, &TfrmUtama::markModified);
        if constexpr (requires { &Edit::exited; }) {
            if (leave)
                connect(edit, &Edit::exited, this, guarded(leave));
        }
    };
    switch (field.kind) {
    case FieldKind::Month:
        connectField(static_cast<MonthBox*>(widget));
        break;
    case FieldKind::Year:
        connectField(static_cast<SpinEdit*>(widget));
        break;
    case FieldKind::Money:
        connectField(static_cast<CurrencyEdit*>(widget));
        break;
    case FieldKind::Amount:
        connectField(static_cast<CalcEdit*>(widget));
        break;
    case FieldKind::Decimal:
        connectField(static_cast<FloatEdit*>(widget));
        break;
    }
}

// Reads the widgets afresh at each call, so a rule that runs on leaving one field also sees the
// present values of the others.
CalculationRecord TfrmUtama::currentRecord() const {
    CalculationRecord record;
    for (const CalculationField& field : calculationFields()) {
        QWidget* widget = inputFieldOf(field);
        switch (field.kind) {
        case FieldKind::Month:
            record.month = static_cast<MonthBox*>(widget)->text().toStdString();
            break;
        case FieldKind::Year:
            record.year = static_cast<SpinEdit*>(widget)->value();
            break;
        case FieldKind::Money:
            record.goldPrice = static_cast<CurrencyEdit*>(widget)->value();
            break;
        case FieldKind::Amount:
            // The table's member pointer says which number of the record this input fills, so one
            // case serves every amount. Such an input must have that pointer set.
            record.*field.number = static_cast<CalcEdit*>(widget)->value();
            break;
        case FieldKind::Decimal:
            record.*field.number = static_cast<FloatEdit*>(widget)->value();
            break;
        }
    }
    return record;
}

// The counterpart of currentRecord: both must pair each kind with the same member of the record,
// or a value would come back in another field.
void TfrmUtama::setFieldValue(const CalculationField& field, const CalculationRecord& record) {
    QWidget* widget = inputFieldOf(field);
    switch (field.kind) {
    case FieldKind::Month:
        static_cast<MonthBox*>(widget)->setText(textFromFileBytes(record.month));
        break;
    case FieldKind::Year:
        static_cast<SpinEdit*>(widget)->setValue(record.year);
        break;
    case FieldKind::Money:
        static_cast<CurrencyEdit*>(widget)->setValue(record.goldPrice);
        break;
    case FieldKind::Amount:
        static_cast<CalcEdit*>(widget)->setValue(record.*field.number);
        break;
    case FieldKind::Decimal:
        // The record was held as the field holds it, so the field takes it.
        static_cast<FloatEdit*>(widget)->setValue(record.*field.number);
        break;
    }
}

// The labels are placed by hand, without a layout, so nothing else resizes them; without
// adjustSize() a longer text would be cut off at the old width.
void TfrmUtama::setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// Both labels get their colour on every call, so a grey left from an earlier result is taken back
// when the tone changes.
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
    // Spreading comes after both texts are set, since it depends on the new widths of the labels.
    spreadRow(ScrollBox1, nisabRow_);
}

void TfrmUtama::spreadRow(QScrollArea* box, const std::vector<PageSurface::Column>& row) {
    // A number far beyond the usual (an absurd gold weight, say) makes a column wider than
    // its room; the next column moves right rather than being written over.
    constexpr int leastGap = 12;
    // The box must hold a PageSurface; the cast is not checked.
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

// Debts have no total on this page, so leaving the field only hands the value to calc_.
void TfrmUtama::liabilitiesExit() {
    calc_.StoreLiabilities(liabilities->value());
}

// The total is brought up to date even when the salary fails its check, because other income
// counts towards it too.
void TfrmUtama::netsalaryExit() {
    CheckNetSalary();
    UpdateTotalIncomes();
}

void TfrmUtama::zakatrateExit() {
    CheckZakatRate();
}

// Keeps the three ways to calculate, the button, tlbNext and EditHitungZakat, enabled or disabled
// together.
void TfrmUtama::setCalculateEnabled(bool enabled) {
    btnHitungZakat->setEnabled(enabled);
    tlbNext->setEnabled(enabled);
    EditHitungZakat->setEnabled(enabled);
}

// Shows or hides only its own message but looks at both values before enabling. With a salary of
// 5000000 and a rate of 0 the salary message goes, yet calculating stays disabled, and the rate's
// message is left to CheckZakatRate.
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
    // Focus moves to the button only if the salary also allowed it to be enabled. With a rate of
    // 2.5 and a salary of 0 the button is disabled and focus is left alone.
    if (btnHitungZakat->isEnabled())
        moveFocus(btnHitungZakat);
}

// The scroll bar limits the position to its own range.
void TfrmUtama::scrollInputPageTo(int position) {
    ScrollBox1->verticalScrollBar()->setValue(position);
}

// Brings the window back to a new calculation without asking about unsaved changes; openAfterNew
// shows the pattern of calling mayDiscardChanges() first and LoadSettings() afterwards.
void TfrmUtama::ResetCalculation() {
    showPage(0);

    // The clock is read once, so the month, the header and the starting record agree even if
    // midnight passes meanwhile.
    const QDate today = clock_();
    // Months count from 1 and the list from 0: March, month 3, is entry 2.
    Month->setText(MonthBox::monthNames().at(today.month() - 1));
    setLabelText(DayToday, dateHeader(today));
    static_cast<PageSurface*>(ScrollBox1->widget())->reanchor(DayToday);

    // Month is left out of the loop because its text was just taken from the list of month names.
    const CalculationRecord start = resetCalculationRecord(today.year(), today.month());
    for (const CalculationField& field : calculationFields())
        if (field.kind != FieldKind::Month)
            setFieldValue(field, start);

    // Written directly instead of through UpdateNisab, which would put figures here before
    // anything has been entered.
    setLabelText(nisabyear, QStringLiteral("???"));
    setLabelText(nisabmonth, QStringLiteral("???"));
    // The short texts need less room than a wide figure did, so the columns are spread again.
    spreadRow(ScrollBox1, nisabRow_);
    setLabelText(TotalIncomes, QStringLiteral("0"));
    for (QLabel* label : {nisabyear, nisabmonth})
        setPageTextColour(label);
    // A reset leaves every field valid, so a stale error label would contradict it.
    netSalaryError_->hide();
    zakatRateError_->hide();

    payments_ = {};
    // Cleared after the fields are filled, because their changed signals are connected to
    // markModified and could otherwise leave a new calculation marked as modified.
    Modified = false;
    HasFileName = false;

    EditResetAll->setEnabled(true);
    TlbPrevious->setEnabled(false);
    tlbNext->setEnabled(false);
    EditHitungZakat->setEnabled(false);
    FileEkspor->setVisible(false);
    btnHitungZakat->setEnabled(false);
    FileCetak->setVisible(false);
    // Follows the two setVisible() calls above, so that it works from the final visibility of both
    // commands.
    updateSeparators();
    Month->setFocus(Qt::OtherFocusReason);
    calc_.Calculated = false;
    setLabelText(TotalExpenses, QStringLiteral("0"));
    setWindowTitle(applicationTitle());
    scrollInputPageTo(0);
}

} // namespace norvat
