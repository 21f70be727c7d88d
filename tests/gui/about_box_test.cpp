// The about box and its scrolling verse: stepping, wrapping round, dragging with the mouse,
// the links, the keys, and a fresh start at every opening.

#include "calc/files/program_files.h"
#include "colour_scheme_support.h"
#include "controls/address_opener.h"
#include "controls/link_label.h"
#include "controls/scrolling_text.h"
#include "forms/program_links.h"
#include "forms/uabout.h"
#include "forms/uutama.h"
#include "gui_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

using namespace testing_support;
using norvat::ScrollingText;
using norvat::TfrmAbout;
using norvat::TfrmUtama;

// Runs each test against a box of its own, opened through one of two helpers: openBox just shows
// it, openActiveBox also waits until it has the keyboard focus. Tests that count steps stop the
// verse's timer and call step themselves, so positions can be compared exactly. Links are followed
// through a replaced address opener that notes the address instead of starting a browser. After
// each test cleanup puts back the shared state: the application's palette, the box and the opener.
class AboutBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmAbout> box;

    void openBox() {
        box = std::make_unique<TfrmAbout>();
        box->show();
        // A failed check here returns from this helper only, not from the test that called it. The
        // box is set by then, so the test can go on without meeting a null pointer.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    }

    // The verse belongs to the box: the pointer is valid only after openBox and until the box is
    // reset.
    ScrollingText* verse() { return box->sctZakat; }

    // The Tab stops of the box in their order.
    QList<QWidget*> linkStops() {
        return {box->JvHotLink1, box->JvHotLink2, box->JvHotLink3, box->JvFooterBtn1};
    }

    // Needed wherever the keyboard is tested, because no widget has the application's focus until
    // its window is active. Activation may arrive late, hence the wait for "OK" to get the focus.
    void openActiveBox() {
        openBox();
        QApplication::setActiveWindow(box.get());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box->JvFooterBtn1));
    }

    // The application's palette before any test has run. The palette is shared by the whole
    // process, so a test under the dark scheme would otherwise colour those after it.
    QPalette lightScheme;

private slots:
    void initTestCase() { lightScheme = QApplication::palette(); }

    // Qt Test calls this after every test, after a failed one too, so tests need not tidy up
    // before an early return.
    void cleanup() {
        QApplication::setPalette(lightScheme);
        box.reset();
        // The openers set by the tests hold a reference to a list local to the test. That list is
        // gone by now, so the opener must not stay for the next test.
        norvat::setAddressOpener({});
        QCOMPARE(dropPendingAnswers(), 0);
    }

    // The box names the version project() sets, in full; the main window's title names the
    // release, its first two numbers.
    void theVersionIsTheProjects() {
        QFile cmake(QStringLiteral(NORVAT_SOURCE_DIR "/CMakeLists.txt"));
        QVERIFY(cmake.open(QIODevice::ReadOnly));
        // The first group is the full version, the second its first two numbers: a version 3.1.4
        // gives "3.1.4" for the box and "3.1" for the window's title.
        const QRegularExpressionMatch project =
            QRegularExpression(R"(project\(Norvat VERSION ((\d+\.\d+)\.\d+))")
                .match(QString::fromUtf8(cmake.readAll()));
        QVERIFY(project.hasMatch());
        openBox();
        QCOMPARE(box->Label6->text(), "Versi " + project.captured(1));
        QTemporaryDir programDir;
        // Set before the window is built, so that it works in an empty temporary folder. The
        // folder is declared first and therefore outlives the window.
        norvat::setProgramDirectory(programDir.path());
        TfrmUtama window;
        QVERIFY(window.windowTitle().startsWith("Norvat " + project.captured(2) + " - "));
    }

    void verseStartsAtTheBottomAndClimbsOnePixelPerStep() {
        openBox();
        const int height = verse()->height();
        QCOMPARE(height, 85);
        QVERIFY(verse()->isScrolling());
        QCOMPARE(verse()->interval(), 100);
        // The position is the top of the text measured from the top of the box. At 85, the height,
        // the text lies just below the visible part, and each step takes one off.
        QCOMPARE(verse()->position(), height);
        // The timer would add steps of its own; with it stopped, 30 calls bring the position from
        // 85 to exactly 55.
        verse()->stop();
        for (int i = 0; i < 30; ++i)
            verse()->step();
        QCOMPARE(verse()->position(), height - 30);
    }

    void verseStartsAgainOnceItsLastLineHasLeft() {
        openBox();
        verse()->stop();
        const int height = verse()->height();
        const int block = verse()->blockHeight();
        // Eight lines, the long ones wrapped: well over the box's height.
        QVERIFY(block > height);
        // One step short of a full round. A round has height + block steps, from the bottom edge
        // until the last line has left at the top.
        for (int i = 0; i < height + block - 1; ++i)
            verse()->step();
        QCOMPARE(verse()->position(), -block + 1); // one pixel of the last line still shows
        verse()->step();
        // The position never rests at -block: the step that would reach it goes to the bottom edge
        // instead.
        QCOMPARE(verse()->position(), height);
    }

    void shortTextCountsAsTheBoxsHeight() {
        ScrollingText text;
        text.resize(373, 85);
        text.setLines({QStringLiteral("satu baris")});
        // The text is counted as at least as high as the box, so one short line still takes 85
        // steps in and 85 out, 170 in all, before it is back at 85.
        QCOMPARE(text.blockHeight(), 85);
        text.start();
        text.stop();
        for (int i = 0; i < 85 + 85; ++i)
            text.step();
        QCOMPARE(text.position(), 85);
    }

    void holdingTheMouseStopsAndDragsWithWrapAround() {
        openBox();
        ScrollingText* text = verse();
        const int height = text->height();
        // All positions below are equal up to whole cycles. A drag that leaves the range from
        // above -block up to height is brought back into it by adding or taking off one cycle.
        const int cycle = height + text->blockHeight();

        QTest::mousePress(text, Qt::LeftButton, {}, QPoint(100, 80));
        QVERIFY(!text->isScrolling());
        QTest::mouseMove(text, QPoint(100, 20));
        // The text follows the pointer one to one: from 80 to 20 is 60 pixels up.
        QCOMPARE(text->position(), height - 60);

        // Up past the top edge: the text comes back from the bottom.
        QTest::mouseMove(text, QPoint(100, 80 - cycle - 10));
        // The pointer is now cycle + 10 above where it was pressed. Adding the cycle back leaves
        // 10 pixels up from the start, so 85 becomes 75.
        QCOMPARE(text->position(), height - 10);
        // Down past the bottom edge: it comes back at the top.
        QTest::mouseMove(text, QPoint(100, 85));
        // Five pixels below the press would put the text at height + 5, outside the range, so one
        // cycle is taken off.
        QCOMPARE(text->position(), height + 5 - cycle);

        QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(100, 85));
        QVERIFY(text->isScrolling());
        // Letting go neither moves the text nor starts it afresh; scrolling goes on from where it
        // was dragged.
        QCOMPARE(text->position(), height + 5 - cycle);
        text->step();
        QCOMPARE(text->position(), height + 4 - cycle);
    }

    void verseReadsAsTheQuotedPassageAndItsSource() {
        const QStringList lines = TfrmAbout::verseLines();
        // The number is checked first because the checks below index the list directly, and
        // reading past its end is not allowed.
        QCOMPARE(lines.size(), 8);
        QVERIFY(lines[0].startsWith(QStringLiteral("\"...")));
        QVERIFY(lines[3].endsWith(QStringLiteral("\"")));
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[5], QString("(Al-Qur'an - Surah Al-Muzzammil (73) Ayat 20)."));
        QCOMPARE(lines[6], QString());
        QCOMPARE(lines[7], QString("Maha Benar Allah dengan segala Firman-Nya."));
    }

    void linksOpenTheirAddresses_data() {
        // The links are given by object name and looked up with findChild, so renaming one in the
        // form breaks these rows, not the build. The screen reader test takes its rows from here
        // too and needs both columns.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("home page") << "JvHotLink1" << norvat::homePageAddress();
        QTest::newRow("e-mail") << "JvHotLink2" << norvat::authorEmailAddress();
        QTest::newRow("messenger") << "JvHotLink3" << norvat::messengerProfileAddress();
    }

    void linksOpenTheirAddresses() {
        QFETCH(QString, link);
        QFETCH(QUrl, address);
        openBox();
        QList<QUrl> opened;
        norvat::setAddressOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        auto* label = box->findChild<norvat::LinkLabel*>(link);
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        QVERIFY(!label->font().underline());
        // Enter and leave are sent straight to the label, so the underline does not depend on
        // where the real pointer stands.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->font().underline());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QVERIFY(!label->font().underline());

        // Through the window, as the platform delivers it: press and release must both
        // reach the link.
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                          label->mapTo(box.get(), QPoint(2, 2)));
        QCOMPARE(opened, QList<QUrl>{address});
        QVERIFY(address.scheme() == "mailto" || address.scheme() == "https");
    }

    void tabReachesTheLinksAndOk() {
        openActiveBox();
        const QList<QWidget*> stops = linkStops();
        // From "OK" the Tab key runs through the links and back to "OK"; Shift+Tab back.
        for (QWidget* expected : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected);
        }
        // Focus is on "OK", the last stop, so the way back starts at the one before it: indices 2,
        // 1, 0. The index must be signed, or the condition would always hold.
        for (qsizetype i = stops.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), stops[i]);
        }
    }

    void clickingALinkLeavesTheFocusOnOk() {
        openActiveBox();
        QList<QUrl> opened;
        norvat::setAddressOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                          box->JvHotLink2->mapTo(box.get(), QPoint(4, 4)));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box->JvFooterBtn1));
        // So Enter still closes the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        // Still one address: the Enter that closed the box did not follow the link a second time.
        QCOMPARE(opened.size(), 1);
    }

    void keysFollowTheFocusedLink_data() {
        QTest::addColumn<QString>("link");
        // The key travels as an int, as the column is declared, and is turned back into Qt::Key
        // when it is pressed. The stored type must match the one fetched.
        QTest::addColumn<int>("key");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("home page, Return")
            << "JvHotLink1" << int(Qt::Key_Return) << norvat::homePageAddress();
        QTest::newRow("e-mail, Space")
            << "JvHotLink2" << int(Qt::Key_Space) << norvat::authorEmailAddress();
        QTest::newRow("messenger, keypad Enter")
            << "JvHotLink3" << int(Qt::Key_Enter) << norvat::messengerProfileAddress();
    }

    void keysFollowTheFocusedLink() {
        QFETCH(QString, link);
        QFETCH(int, key);
        QFETCH(QUrl, address);
        openActiveBox();
        QList<QUrl> opened;
        norvat::setAddressOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        auto* label = box->findChild<norvat::LinkLabel*>(link);
        // The focus is set directly, since the way there by Tab has its own test.
        label->setFocus(Qt::TabFocusReason);
        QTest::keyClick(label, Qt::Key(key));
        QCOMPARE(opened, QList<QUrl>{address});
        // The key went to the link, not to the box's "OK".
        QVERIFY(box->isVisible());
        // Escape still does nothing.
        QTest::keyClick(label, Qt::Key_Escape);
        QVERIFY(box->isVisible());
        QCOMPARE(opened.size(), 1);
    }

    void focusedLinkShowsIt() {
        openActiveBox();
        norvat::LinkLabel* link = box->JvHotLink1;
        const QImage unfocused = link->grab().toImage();
        link->setFocus(Qt::TabFocusReason);
        QVERIFY(link->hasFocus());
        const QImage focused = link->grab().toImage();
        // The same size with and without focus means that the room for the frame is always kept,
        // so nothing in the box moves when the focus does.
        QCOMPARE(focused.size(), unfocused.size());
        // A frame around the text: the label's edge rows, blank before, are painted now.
        const QColor background = link->palette().color(QPalette::Window);
        int framePixels = 0;
        for (int x = 0; x < focused.width(); ++x) {
            QCOMPARE(QColor(unfocused.pixel(x, 0)), background);
            if (QColor(focused.pixel(x, 0)) != background)
                ++framePixels;
        }
        // A quarter of the row is enough, so a dotted or dashed frame with gaps passes, while a
        // few stray pixels do not.
        QVERIFY(framePixels > focused.width() / 4);
        // Its text stays at the place the box gives it.
        QCOMPARE(link->pos() +
                     QPoint(norvat::LinkLabel::focusMargin, norvat::LinkLabel::focusMargin),
                 QPoint(82, 265));
    }

    void screenReadersMeetTheLinksAsLinks_data() { linksOpenTheirAddresses_data(); }

    void screenReadersMeetTheLinksAsLinks() {
        QFETCH(QString, link);
        QFETCH(QUrl, address);
        openActiveBox();
        QList<QUrl> opened;
        norvat::setAddressOpener([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        auto* label = box->findChild<norvat::LinkLabel*>(link);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label);
        QVERIFY(reader);
        QCOMPARE(reader->role(), QAccessible::Link);
        QCOMPARE(reader->text(QAccessible::Name), label->text());
        QCOMPARE(reader->text(QAccessible::Description), address.toString());
        QVERIFY(reader->state().focusable);
        QVERIFY(reader->state().linked);

        QAccessibleActionInterface* actions = reader->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The press action must end in the same opener as a click, so that a screen reader's user
        // gets the same address.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(opened, QList<QUrl>{address});
    }

    // Every text of the box against what lies behind it; under a light scheme the designed
    // colours exactly.
    void textsStandOutInEveryScheme_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void textsStandOutInEveryScheme() {
        QFETCH(bool, dark);
        // Set before the box is built, so the box meets the dark scheme from its start and not as
        // a later change.
        if (dark)
            QApplication::setPalette(testing_support::darkColourScheme());
        openBox();
        verse()->stop();
        // Well into the box, so that it shows several lines of the verse.
        while (verse()->position() > 10)
            verse()->step();

        QList<QWidget*> texts{verse(), box->Label1, box->Label6, box->NamaUser, box->Label4};
        for (norvat::LinkLabel* link : {box->JvHotLink1, box->JvHotLink2, box->JvHotLink3})
            texts << link;
        // Contrast is measured on painted pixels, so the label needs a text to show.
        box->NamaUser->setText(QStringLiteral("Pengguna"));
        for (QWidget* text : texts) {
            QColor painted;
            const double contrast =
                testing_support::paintedTextContrast(text->grab().toImage(), &painted);
            // The designed colours under a light scheme: the links in pure blue, the verse
            // in its own blue on white (a shade under 4.5:1, kept as designed).
            if (!dark && text == verse()) {
                QCOMPARE(painted, QColor(0, 128, 192));
                // Under the light scheme the verse is held to its exact colour instead of the 4.5
                // limit; under the dark one it has to meet the limit like the rest.
                continue;
            }
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QString("%1: %2").arg(text->objectName()).arg(contrast)));
            if (!dark && qobject_cast<norvat::LinkLabel*>(text))
                QCOMPARE(painted, QColor(Qt::blue));
        }
        const QImage verseBox = verse()->grab().toImage();
        // The top left pixel is taken as the background; the shape around the verse must have the
        // same colour, or the two would show as separate areas.
        const QColor behindVerse(verseBox.pixel(0, 0));
        QCOMPARE(behindVerse, dark ? testing_support::darkColourScheme().color(QPalette::Base)
                                   : QColor(Qt::white));
        QCOMPARE(QColor(box->Shape1->grab().toImage().pixel(1, 1)), behindVerse);
    }

    void okHasTheFocusAndEscapeDoesNothing() {
        openBox();
        QList<QWidget*> focusable;
        for (QWidget* child : box->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus)
                focusable << child;
        // The links and "OK"; nothing else.
        QCOMPARE(focusable.size(), 4);
        for (QWidget* stop : linkStops())
            QVERIFY(focusable.contains(stop));
        QCOMPARE(box->size(), QSize(416, 361));
        QCOMPARE(box->windowTitle(), QString("Tentang Norvat"));

        QApplication::setActiveWindow(box.get());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box->JvFooterBtn1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(box->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        // The box still exists here, only hidden, so closing itself has to stop the timer.
        QVERIFY(!verse()->isScrolling());
    }

    void everyOpeningFromTheMenuStartsAfresh() {
        QTemporaryDir programDir;
        norvat::setProgramDirectory(programDir.path());
        norvat::TfrmUtama window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QPointer<ScrollingText> firstVerse;
        // Must be set up before the menu action is triggered: the box is modal, so trigger returns
        // only after it has been closed, which the callback does with the click on "OK".
        whenModalShown("frmAbout", [&firstVerse](QWidget* shown) {
            auto* about = static_cast<TfrmAbout*>(shown);
            firstVerse = about->sctZakat;
            // Well into the text: the next opening must not go on from here.
            while (firstVerse->position() > -20)
                firstVerse->step();
            about->JvFooterBtn1->click();
        });
        window.HelpAbout->trigger();
        QVERIFY(firstVerse.isNull()); // closing destroyed the box and its timer

        // An impossible start value: if the callback never runs, the check for a position above 0
        // fails. So does a position carried over from the first opening, which was left at -20.
        int secondStart = -1;
        bool secondScrolling = false;
        whenModalShown("frmAbout", [&](QWidget* shown) {
            auto* about = static_cast<TfrmAbout*>(shown);
            secondStart = about->sctZakat->position();
            secondScrolling = about->sctZakat->isScrolling();
            about->JvFooterBtn1->click();
        });
        window.HelpAbout->trigger();
        // At the bottom edge, give or take the steps taken before the box was looked at.
        QVERIFY2(secondStart > 0, qPrintable(QString::number(secondStart)));
        QVERIFY(secondScrolling);
    }
};

// Supplies main with a QApplication, which the widgets need, and runs the private slots as tests.
// The .moc file has to be included because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
