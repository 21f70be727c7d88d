/*
 * Builds the about box once, in its constructor, with the layout written in unscaled pixels and
 * handed to scaleLayoutToDesktop when complete. Small helpers create the named labels, links and
 * pictures; createControls fills the upper part, and createFooter adds the button bar and settles
 * the focus among the links and the button, so it has to come second. FormCreate then fills in the
 * user's name and starts the verse. Closing by the button or by the title bar takes one path:
 * closeEvent, QDialog's reject() and done(), where FormClose stops the verse.
 */
#include "forms/uabout.h"

#include "calc/program_version.h"
#include "calc/text/logged_on_user.h"
#include "controls/desktop_scale.h"
#include "controls/link_label.h"
#include "controls/page_colours.h"
#include "controls/pictures.h"
#include "controls/scrolling_text.h"
#include "forms/program_links.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace norvat {

namespace {

constexpr int clientWidth = 416;
constexpr int clientHeight = 361;
constexpr int footerHeight = 37;

QFont verdana(bool bold = false) {
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(scaledToDesktop(11));
    font.setBold(bold);
    return font;
}

template <typename Control> Control* named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* caption = named(new QLabel(text, parent), name);
    caption->move(left, top);
    caption->adjustSize();
    return caption;
}

// A link beside its caption, at `left` unless a longer caption (in another language) would
// run into it.
LinkLabel* link(QWidget* parent, const char* name, const QString& text, const QUrl& address,
                const QLabel* caption, int left, int top) {
    constexpr int captionGap = 4;
    // right() is the last pixel inside the caption, hence the + 1. With left at 82, a caption at
    // 17 that is 50 wide gives 17 + 50 + 4 = 71 and the link stays at 82; one 70 wide gives 91 and
    // pushes it there.
    left = std::max(left, caption->geometry().right() + 1 + captionGap);
    auto* hotLink = named(new LinkLabel(text, address, parent), name);
    // The text stands at its place; the room for the focus frame lies around it.
    hotLink->move(left - LinkLabel::focusMargin, top - LinkLabel::focusMargin);
    hotLink->adjustSize();
    return hotLink;
}

// A picture drawn to fill its place.
QLabel* picturePlace(QWidget* parent, const char* name, const QIcon& picture, const QRect& place) {
    auto* image = named(new QLabel(parent), name);
    image->setGeometry(place);
    image->setPixmap(picture.pixmap(place.size()));
    // An icon may return a pixmap smaller than asked for, and the label may be resized with the
    // layout later; scaling the contents fills it either way.
    image->setScaledContents(true);
    return image;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Tentang Norvat"));
    // Set before any child exists: the labels inherit it, and adjustSize measures their text with
    // it.
    setFont(verdana());
    setFixedSize(clientWidth, clientHeight);
    createControls();
    createFooter();
    scaleLayoutToDesktop(this);
    FormCreate();
}

QStringList TfrmAbout::verseLines() {
    return {
        tr("\"...maka bacalah apa yang mudah (bagimu) dari Al-Qur'an dan dirikanlah "
           "salat, tunaikanlah zakat,"),
        tr("dan berikanlah pinjaman kepada Allah pinjaman yang baik. Dan kebaikan apa "
           "saja yang kamu perbuat untuk dirimu niscaya kamu memperoleh (balasan)nya "
           "di sisi Allah"),
        tr("sebagai balasan yang paling baik dan yang paling besar pahalanya."),
        tr("Dan mohonlah ampunan kepada Allah; sesungguhnya Allah Maha Pengampun lagi "
           "Maha Penyayang.\""),
        QString(),
        tr("(Al-Qur'an - Surah Al-Muzzammil (73) Ayat 20)."),
        QString(),
        tr("Maha Benar Allah dengan segala Firman-Nya."),
    };
}

void TfrmAbout::createControls() {
    Bevel2 = named(new QFrame(this), "Bevel2");
    Bevel2->setGeometry(15, 4, 384, 137);
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Shape1 = named(new QFrame(this), "Shape1");
    // Leaves two pixels of Bevel2 showing all round: 17, 6, 380 by 133. The picture and the verse
    // are siblings created later, so they stack above this box.
    Shape1->setGeometry(Bevel2->geometry().adjusted(2, 2, -2, -2));
    // The white box is a page: under a dark scheme it takes the scheme's base, as the
    // verse on it does (see ScrollingText).
    keepPageColours(Shape1);
    Shape1->setAutoFillBackground(true);

    Image8 = picturePlace(this, "Image8", titlePicture(), QRect(111, 7, 193, 34));
    sctZakat = named(new ScrollingText(this), "sctZakat");
    sctZakat->setGeometry(20, 52, 373, 85);
    sctZakat->setLines(verseLines());

    Label1 = label(this, "Label1", tr("Kalkulator Zakat Gaji"), 17, 152);
    Label6 = label(this, "Label6", tr("Versi %1").arg(QLatin1String(programVersion())), 17, 169);
    Label2 = label(this, "Label2", aboutNote(), 17, 185);
    NamaUser = label(this, "NamaUser", QString(), 17, 235);
    NamaUser->setFont(verdana(true));
    // The name comes later, in FormCreate, so the width cannot be taken from the text. From 17 it
    // ends at 317, short of Bevel1 at 329.
    NamaUser->setFixedWidth(300);

    Label4 = label(this, "Label4", tr("Homepage"), 17, 265);
    JvHotLink1 =
        link(this, "JvHotLink1", homePageAddress().toString(), homePageAddress(), Label4, 82, 265);
    Label3 = label(this, "Label3", tr("E-mail"), 18, 285);
    JvHotLink2 = link(this, "JvHotLink2", authorEmail(), authorEmailAddress(), Label3, 58, 285);
    Label7 = label(this, "Label7", tr("Yahoo Messenger"), 18, 305);
    JvHotLink3 =
        link(this, "JvHotLink3", messengerId(), messengerProfileAddress(), Label7, 123, 305);

    Bevel1 = named(new QFrame(this), "Bevel1");
    Bevel1->setGeometry(329, 159, 67, 99);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image2 = picturePlace(this, "Image2", picture(QStringLiteral("about-side")),
                          Bevel1->geometry().adjusted(2, 2, -2, -2));
}

void TfrmAbout::createFooter() {
    JvFooter1 = named(new QFrame(this), "JvFooter1");
    JvFooter1->setGeometry(0, clientHeight - footerHeight, clientWidth, footerHeight);
    auto* line = new QFrame(JvFooter1);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(0, 0, clientWidth, 2);

    JvFooterBtn1 = named(new QPushButton(tr("OK"), JvFooter1), "JvFooterBtn1");
    JvFooterBtn1->setGeometry(clientWidth - 5 - 74, 7, 74, 23);
    JvFooterBtn1->setDefault(true);
    connect(JvFooterBtn1, &QPushButton::clicked, this, &TfrmAbout::JvFooterBtn1Click);
    // Only the links and "OK" take the focus; "OK" has it at the start, so Enter closes
    // the box unless the reader has moved to a link.
    const QList<QWidget*> stops{JvHotLink1, JvHotLink2, JvHotLink3, JvFooterBtn1};
    // The search is recursive and sees only what exists now, so a control added after this loop
    // would keep its own focus policy.
    for (QWidget* child : findChildren<QWidget*>())
        if (!stops.contains(child))
            child->setFocusPolicy(Qt::NoFocus);
    for (qsizetype i = 0; i + 1 < stops.size(); ++i)
        QWidget::setTabOrder(stops[i], stops[i + 1]);
    JvFooterBtn1->setFocus();
}

void TfrmAbout::FormCreate() {
    NamaUser->setText(QString::fromStdString(loggedOnUserName()));
    sctZakat->start();
}

void TfrmAbout::FormClose() {
    sctZakat->stop();
}

void TfrmAbout::JvFooterBtn1Click() {
    close();
}

void TfrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised box, and must
    // not move it or take the focus back to "OK".
    if (event->spontaneous())
        return;
    // Runs after QDialog's own handler, which may place the window itself. At 416 by 361 on a free
    // area of 1920 by 1080 from 0, 0 the corner goes to 959 - 207 = 752 and 539 - 180 = 359.
    if (const QScreen* shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
    JvFooterBtn1->setFocus();
}

void TfrmAbout::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button: Escape closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        // QDialog's own handler would call reject() for this key.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAbout::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TfrmAbout::done(int result) {
    // Comes before the base call, which hides the box and emits finished(), after which its owner
    // may delete it.
    FormClose();
    QDialog::done(result);
}

} // namespace norvat
