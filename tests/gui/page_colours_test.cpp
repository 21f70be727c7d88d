// The pages under a light and a dark colour scheme: under a light one they paint exactly
// the designed colours; under a dark one every caption, value and field text stands out
// from what is painted behind it.

#include "calc/files/program_files.h"
#include "colour_scheme_support.h"
#include "controls/active_locale.h"
#include "controls/calc_edit.h"
#include "controls/contrast.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/month_box.h"
#include "controls/page_colours.h"
#include "controls/spin_edit.h"
#include "forms/uutama.h"
#include "main_window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace testing_support;
using norvat::TfrmUtama;

namespace {

// The part of a field where its text is painted: inside the frame, left of any button.
QRect textArea(const QLineEdit* field) {
    // With a field 100 wide, rect() ends at 99 and the inset brings the right edge to 96; a
    // visible button starting at x 80 then moves it to 79. Without this the frame or the button's
    // picture could be measured instead of the text.
    QRect area = field->rect().adjusted(3, 3, -3, -3);
    for (const QWidget* child : field->findChildren<QWidget*>())
        if (child->isVisible())
            area.setRight(std::min(area.right(), child->x() - 1));
    return area;
}

// The control on the page that has the focus (a month box, not the text inside it).
QWidget* focusedControl(QWidget* page) {
    // The focus may sit on a part inside a control, so this climbs until the parent is the page
    // itself. The result is null when nothing has the focus or the focus is outside this page, and
    // check() then takes it as not having reached the control.
    QWidget* control = QApplication::focusWidget();
    while (control && control->parentWidget() != page)
        control = control->parentWidget();
    return control;
}

// How many pixels around and on `control` change by 3:1 or more between the two pictures
// of its surroundings.
int pixelsChangedClearly(const QImage& unfocused, const QImage& focused) {
    // Both pictures must have the same size, since the loops run over `focused` and read
    // `unfocused` at the same coordinates. A pixel that did not change has a ratio of 1 and is not
    // counted.
    int clear = 0;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (norvat::contrastRatio(QColor(focused.pixel(x, y)), QColor(unfocused.pixel(x, y))) >=
                3.0)
                ++clear;
    return clear;
}

} // namespace

// The palette belongs to the whole application, so it is shared by the tests: initTestCase() keeps
// the desktop's own, openWindow() puts a scheme in place, and cleanup() puts the desktop's back.
class PageColoursTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    QPalette desktop;

    // Hides the fixture's function of the same name. The palette is set first, so the window is
    // built under the scheme; a change while the window is open is the business of
    // switchingToADarkSchemeRepaintsThePages().
    void openWindow(const QPalette& scheme) {
        QApplication::setPalette(scheme);
        MainWindowFixture::openWindow();
    }

    // A worked example, with the salary error showing on the input page.
    void fillIn() {
        enter(window->puregoldprice, "250000");
        enter(window->foods, "100000");
        // The zero brings up the salary message; the real salary after it is what the calculation
        // below uses.
        enter(window->netsalary, "0");
        enter(window->netsalary, "5000000");
        window->btnHitungZakat->click();
        QCOMPARE(window->nbZakat->currentIndex(), 1);
        QCOMPARE(window->ZakatObligation->text(), QString("Ya"));
    }

    // Every shown label with text and every field of the page, each checked in a picture.
    void checkPage(QScrollArea* box) {
        // The page has to be the current one before its labels are looked at: on a hidden page
        // isVisible() is false for them and they would be skipped.
        window->nbZakat->setCurrentWidget(box);
        QWidget* page = box->widget();
        // Counts the labels measured, not the fields, for the check at the end.
        int checked = 0;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->text().trimmed().isEmpty() || !label->isVisible())
                continue;
            box->ensureWidgetVisible(label);
            const double contrast = paintedTextContrast(label->grab().toImage());
            // The same 4.5 that fixedColoursAreLightenedJustEnough() demands of lightenedFor(),
            // here measured on what was really painted.
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QString("%1: %2").arg(label->text()).arg(contrast)));
            ++checked;
        }
        // The search goes down through all levels, so it also finds the line edits inside combo
        // and spin boxes, which are no direct children of the page.
        for (QLineEdit* field : page->findChildren<QLineEdit*>()) {
            if (field->text().isEmpty())
                continue;
            box->ensureWidgetVisible(field);
            const double contrast = paintedTextContrast(field->grab(textArea(field)).toImage());
            QVERIFY2(
                contrast >= 4.5,
                qPrintable(
                    QString("%1 %2: %3").arg(field->objectName(), field->text()).arg(contrast)));
        }
        // Guards against passing without having looked at anything, as would happen if the page's
        // labels were hidden or empty.
        QVERIFY(checked > 5);
    }

private slots:
    // Has to be read before a test sets a palette of its own, because cleanup() and the light
    // cases go back to this copy.
    void initTestCase() { desktop = QApplication::palette(); }

    void init() { useFreshFolders(); }

    void cleanup() {
        // The window goes first, so it does not have to follow the change back to the desktop's
        // palette.
        window.reset();
        QApplication::setPalette(desktop);
        // A test that leaves a pending answer behind fails here, even when its own checks passed.
        QCOMPARE(dropPendingAnswers(), 0);
    }

    void darkSchemePagesCanBeRead() {
        openWindow(darkColourScheme());
        fillIn();
        // fillIn() ends on the result page; this goes back to the input page, where the fields to
        // change are.
        window->btnKembali->click();
        enter(window->zakatrate, "0");
        // checkPage() passes over hidden labels, so the red message must be showing for its colour
        // to be measured at all.
        QVERIFY(window->ZakatRateError->isVisible());
        enter(window->puregoldprice, "0"); // the nisab in grey
        checkPage(window->ScrollBox1);
        // Both fields get usable values again before calculating, so that the result page shows a
        // real result.
        enter(window->puregoldprice, "250000");
        enter(window->zakatrate, "2,5");
        window->btnHitungZakat->click();
        checkPage(window->ScrollBox2);
    }

    void focusStandsOutFromWhatSurroundsIt_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light scheme") << false;
        QTest::newRow("dark scheme") << true;
    }

    // Walking the pages with Tab, each control that takes the focus changes the look of at
    // least a whole ring of pixels around it by 3:1 against what was there before.
    void focusStandsOutFromWhatSurroundsIt() {
        QFETCH(bool, dark);
        // The light row uses the palette kept by initTestCase(), not a made-up one.
        openWindow(dark ? darkColourScheme() : desktop);
        fillIn();
        window->btnKembali->click();
        QWidget* page = window->ScrollBox1->widget();
        // The picture is taken from the parent with 5 pixels more on each side, so a focus frame
        // drawn outside the control's own rectangle is in it too.
        const auto surroundings = [](QWidget* control) {
            return control->parentWidget()
                ->grab(control->geometry().adjusted(-5, -5, 5, 5))
                .toImage();
        };
        // Controls that fall short are collected rather than failing at once, so one run can name
        // several of them.
        QStringList faint;
        int walked = 0;
        // The order matters: `next` is pictured while it does not have the focus, then `move`
        // shifts the focus, then the same surroundings are pictured again.
        const auto check = [&](QWidget* page, QWidget* next, const std::function<void()>& move) {
            const QImage before = surroundings(next);
            move();
            QWidget* control = focusedControl(page);
            if (control != next) {
                faint << QString("%1 did not take the focus").arg(next->objectName());
                return;
            }
            // The outline in pixels: a control of 100 by 20 needs 2 * (100 + 20) = 240 clearly
            // changed pixels, out of the 110 by 30 in its picture.
            const int ring = 2 * (control->width() + control->height());
            const int clear = pixelsChangedClearly(before, surroundings(control));
            if (clear < ring)
                faint << QString("%1 (%2 of %3)").arg(control->objectName()).arg(clear).arg(ring);
            ++walked;
        };
        // The starting point of the walk. The month box is not measured itself; the first Tab must
        // lead from it to the year.
        window->Month->setFocus(Qt::TabFocusReason);
        // This is the expected tab order of the input page, so moving, adding or removing a
        // control there means changing this list as well.
        QWidget* const inputOrder[] = {
            window->year,         window->puregoldprice, window->goldweight,
            window->foods,        window->clothings,     window->houserent,
            window->supports,     window->educations,    window->transportations,
            window->medications,  window->telephone,     window->water,
            window->gas,          window->electricity,   window->trash,
            window->others,       window->liabilities,   window->netsalary,
            window->OtherIncomes, window->zakatrate,     window->btnHitungZakat};
        for (QWidget* next : inputOrder)
            check(page, next, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        window->btnHitungZakat->click();
        QWidget* results = window->ScrollBox2->widget();
        // Starting on this button, three Tabs must go round the result page and come back to it,
        // so it is measured too, as the last of the three.
        window->btnKembali->setFocus(Qt::TabFocusReason);
        check(results, window->btnUlangi,
              [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        check(results, window->btnPembayaran,
              [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        check(results, window->btnKembali,
              [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        // The 21 controls of the list and the 3 buttons of the result page make 24. A control that
        // did not take the focus is not counted, so it fails here.
        QCOMPARE(walked, int(std::size(inputOrder)) + 3);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(", ")));
    }

    // The desktop switches to a dark scheme while the program runs.
    void switchingToADarkSchemeRepaintsThePages() {
        openWindow(desktop);
        fillIn();
        window->btnKembali->click();
        // The message and the grey nisab are brought up while the scheme is still light, so their
        // colours have to be worked out again when it changes.
        enter(window->zakatrate, "0");
        enter(window->puregoldprice, "0");
        QApplication::setPalette(darkColourScheme());
        // Lets events still waiting after the palette change reach the widgets before pictures are
        // taken.
        QApplication::processEvents();
        checkPage(window->ScrollBox1);
        enter(window->puregoldprice, "250000");
        enter(window->zakatrate, "2,5");
        window->btnHitungZakat->click();
        checkPage(window->ScrollBox2);
    }

    // A fixed colour keeps its hue and is lightened no further than reading needs.
    void fixedColoursAreLightenedJustEnough_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::newRow("red on a dark base") << QColor(Qt::red) << QColor(35, 38, 41);
        QTest::newRow("grey on a dark base") << QColor(128, 128, 128) << QColor(35, 38, 41);
        QTest::newRow("olive on a dark base") << QColor(128, 128, 0) << QColor(35, 38, 41);
        QTest::newRow("red on a dark blue bar") << QColor(Qt::red) << QColor(0, 0, 128);
    }

    void fixedColoursAreLightenedJustEnough() {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        const QColor painted = norvat::lightenedFor(colour, background);
        QVERIFY(norvat::contrastRatio(painted, background) >= 4.5);
        // The upper bound catches a colour made lighter than needed: a plain white would be easy
        // to read but would fail here.
        QVERIFY(norvat::contrastRatio(painted, background) < 4.7);
        // A grey has no hue, which Qt reports as -1, so the grey row passes only if the result is
        // still a pure grey.
        QCOMPARE(painted.hslHue(), colour.hslHue());
    }

    void fixedColoursStayOnLightBackgrounds() {
        // All six pairs must come back unchanged. The second background is the one of the section
        // headers, as lightSchemePaintsTheDesignedColours() checks.
        for (const QColor& colour : {QColor(Qt::red), QColor(128, 128, 128), QColor(128, 128, 0)})
            for (const QColor& background : {QColor(Qt::white), QColor(0xA6, 0xCA, 0xF0)})
                QCOMPARE(norvat::lightenedFor(colour, background), colour);
    }

    void darkSchemeMonthListCanBeRead() {
        openWindow(darkColourScheme());
        QAbstractItemView* list = window->Month->view();
        // The list is not opened here, so its palette is checked instead of a picture.
        const QPalette palette = list->palette();
        QVERIFY(norvat::contrastRatio(palette.color(QPalette::Text),
                                      palette.color(QPalette::Base)) >= 4.5);
        QCOMPARE(palette.color(QPalette::Base), darkColourScheme().color(QPalette::Base));
    }

    void lightSchemePaintsTheDesignedColours() {
        openWindow(desktop);
        fillIn();
        enter(window->puregoldprice, "0");
        const auto text = [](QWidget* widget) {
            return widget->palette().color(QPalette::WindowText);
        };
        QCOMPARE(text(window->NetSalaryError), QColor(Qt::red));
        QCOMPARE(text(window->nisabyear), QColor(128, 128, 128));
        QCOMPARE(text(window->LessTotalExpenses), QColor(128, 128, 0));
        // This value has no colour of its own and follows the desktop, while the header below
        // stays black on its own light blue.
        QCOMPARE(text(window->ZakatObligation), desktop.color(QPalette::WindowText));
        QCOMPARE(text(window->sectionHeaders.front()), QColor(Qt::black));
        QCOMPARE(window->sectionHeaders.front()->palette().color(QPalette::Window),
                 QColor(0xA6, 0xCA, 0xF0));
        // The page behind them is white.
        for (QScrollArea* box : {window->ScrollBox1, window->ScrollBox2}) {
            window->nbZakat->setCurrentWidget(box);
            // A small corner is enough, because pixel (1, 1) lies in the page's margin.
            const QImage page = box->widget()->grab(QRect(0, 0, 4, 4)).toImage();
            QCOMPARE(page.pixelColor(1, 1), QColor(Qt::white));
        }
    }

    // Not a check: pictures of both pages under the dark scheme for the documentation,
    // saved into the folder NORVAT_SCREENSHOT_DIR names (run on a real display, the whole
    // screen is taken, window frame and all).
    void darkScreenshots() {
        const QString folder = qEnvironmentVariable("NORVAT_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("NORVAT_SCREENSHOT_DIR names no folder");
        openWindow(darkColourScheme());
        window->showMaximized();
        QTest::qWait(500);
        const auto shot = [&](const char* name) {
            QTest::qWait(700);
            // The offscreen platform has no real screen to photograph, so there the window draws
            // itself.
            QPixmap picture = QGuiApplication::platformName() == "offscreen"
                                  ? window->grab()
                                  : QGuiApplication::primaryScreen()->grabWindow(0);
            // Saving does not create the folder, so it must exist already.
            QVERIFY(picture.save(folder + "/" + name + ".png"));
        };
        enter(window->puregoldprice, "1000000");
        enter(window->foods, "1500000");
        enter(window->clothings, "250000");
        enter(window->houserent, "2000000");
        enter(window->educations, "750000");
        enter(window->transportations, "300000");
        // The zero puts the salary message into the first picture; the real salary is entered
        // before the second.
        enter(window->netsalary, "0");
        window->ScrollBox1->ensureWidgetVisible(window->transportations);
        shot("input-page-dark");
        enter(window->liabilities, "500000");
        enter(window->netsalary, "12500000");
        enter(window->OtherIncomes, "1000000");
        window->btnHitungZakat->click();
        shot("result-page-dark");
    }
};

QTEST_MAIN(PageColoursTest)
#include "page_colours_test.moc"
