#include "forms/upilihan.h"

#include "calc/calendar/hijri_date.h"
#include "calc/files/profile_file.h"
#include "calc/files/program_files.h"
#include "calc/files/settings_file.h"
#include "controls/accessible_field.h"
#include "controls/active_locale.h"
#include "controls/colour_box.h"
#include "controls/currency_edit.h"
#include "controls/desktop_scale.h"
#include "controls/enter_as_tab.h"
#include "controls/float_edit.h"
#include "controls/help_context.h"
#include "forms/command_guard.h"
#include "forms/options_target.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <iterator>

namespace norvat {

namespace {

// The Hijri calendar's group sits below the colours and pushes the buttons down by this.
constexpr int hijriGroupHeight = 58;
// So does the language's group below it.
constexpr int languageGroupHeight = 58;

QFont pixelFont(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(scaledToDesktop(pixelSize));
    return font;
}

// A group title: the caption, then an etched line running to the right edge.
class GroupHeader : public QLabel {
public:
    GroupHeader(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
        setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter painter(this);
        const int start = fontMetrics().horizontalAdvance(text()) + 6;
        const int y = height() / 2;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(start, y, width() - 1, y);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(start, y + 1, width() - 1, y + 1);
    }
};

template <typename Control>
Control* place(Control* control, const char* name, const QRect& geometry) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Enter must never press a button that lacks the focus, so no button may become the
// dialog's default, not even for a moment.
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* pushButton = place(new QPushButton(text, parent), name, geometry);
    pushButton->setAutoDefault(false);
    pushButton->setDefault(false);
    return pushButton;
}

} // namespace

TfrmOptions::TfrmOptions(QWidget* parent, OptionsTarget* target)
    : QDialog(parent), target_(target) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Pilihan..."));
    setFont(pixelFont(QStringLiteral("Verdana"), 11));
    setFixedSize(518, 235 + hijriGroupHeight + languageGroupHeight);
    createControls();
    createLanguageChoice();
    scaleLayoutToDesktop(this);
    arrangeTabOrder();
    connectButtons();
    new EnterAsTab(this);
    // F1 anywhere in the dialog opens the help topic "Pilihan".
    setHelpContext(this, 18);
}

void TfrmOptions::createControls() {
    const QString defaultsHint = tr("Kembali ke seting standar");
    JvGroupHeader1 =
        place(new GroupHeader(tr("Nisab"), this), "JvGroupHeader1", QRect(18, 16, 482, 17));
    Label1 = caption(this, "Label1", tr("Harga emas murni"), 29, 40);
    PureGoldPriceX = place(new CurrencyEdit(this), "PureGoldPriceX", QRect(29, 56, 121, 21));
    PureGoldPriceX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    describeField(Label1, PureGoldPriceX, tr("Harga emas murni di hari pembayaran zakat"));
    Label6 = caption(this, "Label6", tr("per gram"), 153, 60);
    Label2 = caption(this, "Label2", tr("Berat minimum emas murni"), 225, 40);
    goldweightX = place(new FloatEdit(this), "goldweightX", QRect(225, 56, 121, 21));
    goldweightX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    describeField(Label2, goldweightX, tr("Berat minimum emas murni untuk menentukan nisab"));
    Label3 = caption(this, "Label3", tr("gram"), 353, 60);
    btnDefault = button(this, "btnDefault", tr("Awal"), QRect(404, 55, 75, 22));
    btnDefault->setToolTip(defaultsHint);
    // Both default buttons read "Awal"; by ear they are told apart by their group.
    btnDefault->setAccessibleName(tr("Awal nisab"));

    JvGroupHeader2 =
        place(new GroupHeader(tr("Warna Judul"), this), "JvGroupHeader2", QRect(18, 104, 482, 17));
    Label4 = caption(this, "Label4", tr("Latar belakang"), 29, 128);
    colorbx1 = place(new ColourBox(this), "colorbx1", QRect(29, 148, 145, 22));
    describeField(Label4, colorbx1, tr("Warna latar belakang judul"));
    Label5 = caption(this, "Label5", tr("Huruf"), 225, 128);
    ColorBx2 = place(new ColourBox(this), "ColorBx2", QRect(225, 148, 145, 22));
    describeField(Label5, ColorBx2, tr("Warna huruf judul"));
    Button3 = button(this, "Button3", tr("Awal"), QRect(404, 148, 75, 22));
    Button3->setToolTip(defaultsHint);
    Button3->setAccessibleName(tr("Awal warna judul"));

    JvGroupHeader3 = place(new GroupHeader(tr("Kalender Hijriah"), this), "JvGroupHeader3",
                           QRect(18, 192, 482, 17));
    HijriCalendarX = place(new QComboBox(this), "HijriCalendarX", QRect(29, 216, 317, 22));
    // The entries in the order of HijriCalendar.
    HijriCalendarX->addItem(tr("Hisab kriteria MABIMS (pemerintah)"));
    HijriCalendarX->addItem(tr("Aritmetika (tabular)"));
    describeField(JvGroupHeader3, HijriCalendarX, tr("Cara kalender menghitung tanggal Hijriah"));

    constexpr int low = hijriGroupHeight + languageGroupHeight;
    Bevel1 = place(new QFrame(this), "Bevel1", QRect(6, 196 + low, 505, 2));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Button1 = button(this, "Button1", tr("OK"), QRect(139, 204 + low, 75, 25));
    btnTerapkan = button(this, "btnTerapkan", tr("Terapkan"), QRect(221, 204 + low, 75, 25));
    Button2 = button(this, "Button2", tr("Cancel"), QRect(303, 204 + low, 75, 25));
}

void TfrmOptions::createLanguageChoice() {
    JvGroupHeader4 =
        place(new GroupHeader(tr("Bahasa"), this), "JvGroupHeader4", QRect(18, 250, 482, 17));
    LanguageX = place(new QComboBox(this), "LanguageX", QRect(29, 274, 145, 22));
    // The settings' values; each language by its own name, so that its readers find it.
    LanguageX->addItem(tr("Otomatis"), QString::fromLatin1(automaticLanguage));
    LanguageX->addItem(QStringLiteral("Indonesia"), QStringLiteral("id"));
    LanguageX->addItem(QStringLiteral("English"), QStringLiteral("en"));
    LanguageX->addItem(QStringLiteral("Melayu"), QStringLiteral("ms"));
    LanguageNote =
        caption(this, "LanguageNote", tr("Berlaku setelah Norvat dibuka kembali"), 186, 278);
    describeField(JvGroupHeader4, LanguageX,
                  tr("Bahasa tampilan Norvat; Otomatis mengikuti bahasa desktop"));
    // The note labels the language choice after its title, and ends the choice's spoken
    // description: a reader names a field by its name alone, so only the description
    // says the note, with this choice and never as a word on the whole dialog.
    LanguageNote->setBuddy(LanguageX);
    LanguageX->setAccessibleDescription(LanguageX->accessibleDescription() + QStringLiteral(". ") +
                                        LanguageNote->text());
}

void TfrmOptions::arrangeTabOrder() {
    QWidget* const order[] = {PureGoldPriceX, goldweightX, colorbx1, ColorBx2,
                              HijriCalendarX, LanguageX,   Button1,  btnTerapkan,
                              Button2,        btnDefault,  Button3};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TfrmOptions::connectButtons() {
    const auto bind = [this](QPushButton* pushButton, void (TfrmOptions::*handler)()) {
        connect(pushButton, &QPushButton::clicked, this,
                [this, handler] { runCommand(this, [this, handler] { (this->*handler)(); }); });
    };
    bind(btnDefault, &TfrmOptions::btnDefaultClick);
    bind(Button3, &TfrmOptions::Button3Click);
    bind(Button1, &TfrmOptions::Button1Click);
    bind(btnTerapkan, &TfrmOptions::btnTerapkanClick);
    bind(Button2, &TfrmOptions::Button2Click);
}

void TfrmOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring a minimised dialog is no new opening.
    if (event->spontaneous())
        return;
    centreOnScreen();
    FormShow();
}

void TfrmOptions::keyPressEvent(QKeyEvent* event) {
    // The dialog has no cancel button: Escape closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmOptions::centreOnScreen() {
    const QScreen* shownOn = screen();
    if (shownOn == nullptr)
        return;
    move(shownOn->availableGeometry().center() - rect().center());
}

void TfrmOptions::FormShow() {
    // What a colour text that does not convert leaves in both lists.
    colorbx1->setValue(clBlack);
    ColorBx2->setValue(clBlack);
    runCommand(this, [this] {
        const ProfileFile file = openSettingsFile();
        HijriCalendarX->setCurrentIndex(static_cast<int>(readHijriCalendar(file)));
        LanguageX->setCurrentIndex(
            LanguageX->findData(QString::fromStdString(readLanguageSetting(file))));
        const StoredSettings settings = readSettings(file, activeLocaleFormat());
        PureGoldPriceX->setValue(settings.goldPrice);
        goldweightX->setValue(settings.goldWeight);
        const Colour background = colourFromText(settings.labelBg);
        const Colour text = colourFromText(settings.fontCl);
        colorbx1->setValue(background);
        ColorBx2->setValue(text);
    });
    // Entered as by key, its text selected: a price typed at once replaces it.
    PureGoldPriceX->setFocus(Qt::TabFocusReason);
}

void TfrmOptions::btnDefaultClick() {
    const StoredSettings defaults;
    PureGoldPriceX->setValue(defaults.goldPrice);
    goldweightX->setValue(defaults.goldWeight);
}

void TfrmOptions::Button3Click() {
    colorbx1->setValue(clSkyBlue);
    ColorBx2->setValue(clBlack);
}

void TfrmOptions::btnTerapkanClick() {
    setHijriCalendar(chosenHijriCalendar());
    if (target_ != nullptr)
        target_->applyOptions(PureGoldPriceX->value(), goldweightX->value(), colorbx1->value(),
                              ColorBx2->value());
}

void TfrmOptions::Button1Click() {
    btnTerapkanClick();
    ProfileFile file = openSettingsFile();
    writeSettings(file, PureGoldPriceX->value(), double(goldweightX->value()), colorbx1->value(),
                  ColorBx2->value(), activeLocaleFormat());
    writeHijriCalendar(file, chosenHijriCalendar());
    // Read at the next start only: the windows open now keep their language.
    writeLanguageSetting(file, LanguageX->currentData().toString().toStdString());
    saveSettingsFile(file);
    accept();
}

QString goldChangeNotice(const QString& priceBefore, const QString& priceAfter,
                         const QString& weightBefore, const QString& weightAfter) {
    QStringList changes;
    if (priceAfter != priceBefore)
        changes << TfrmOptions::tr("harga emas murni menjadi %1").arg(priceAfter);
    if (weightAfter != weightBefore)
        changes << TfrmOptions::tr("berat minimum emas murni menjadi %1 gram").arg(weightAfter);
    if (changes.isEmpty())
        return {};
    //: %1 lists the changed values: "the gold price becomes ..., the weight becomes ...".
    return TfrmOptions::tr("Pilihan mengubah kalkulasi ini: %1.")
        .arg(changes.join(QStringLiteral(", ")));
}

HijriCalendar TfrmOptions::chosenHijriCalendar() const {
    return static_cast<HijriCalendar>(HijriCalendarX->currentIndex());
}

void TfrmOptions::Button2Click() {
    close();
}

} // namespace norvat
