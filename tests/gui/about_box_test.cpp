// The about box and its scrolling verse: stepping, wrapping round, dragging with the mouse,
// the links, the keys, and a fresh start at every opening.

#include "controls/address_opener.h"
#include "controls/link_label.h"
#include "controls/scrolling_text.h"
#include "forms/program_files.h"
#include "forms/program_links.h"
#include "forms/uabout.h"
#include "forms/uutama.h"
#include "gui_test_support.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

using namespace testing_support;
using norvat::ScrollingText;
using norvat::TfrmAbout;

class AboutBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmAbout> box;

    void openBox() {
        box = std::make_unique<TfrmAbout>();
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    }

    ScrollingText* verse() { return box->sctZakat; }

private slots:
    void cleanup() {
        box.reset();
        norvat::setAddressOpener({});
        QCOMPARE(dropPendingAnswers(), 0);
    }

    void verseStartsAtTheBottomAndClimbsOnePixelPerStep() {
        openBox();
        const int height = verse()->height();
        QCOMPARE(height, 85);
        QVERIFY(verse()->isScrolling());
        QCOMPARE(verse()->interval(), 100);
        QCOMPARE(verse()->position(), height);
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
        for (int i = 0; i < height + block - 1; ++i)
            verse()->step();
        QCOMPARE(verse()->position(), -block + 1); // one pixel of the last line still shows
        verse()->step();
        QCOMPARE(verse()->position(), height);
    }

    void shortTextCountsAsTheBoxsHeight() {
        ScrollingText text;
        text.resize(373, 85);
        text.setLines({QStringLiteral("satu baris")});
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
        const int cycle = height + text->blockHeight();

        QTest::mousePress(text, Qt::LeftButton, {}, QPoint(100, 80));
        QVERIFY(!text->isScrolling());
        QTest::mouseMove(text, QPoint(100, 20));
        QCOMPARE(text->position(), height - 60);

        // Up past the top edge: the text comes back from the bottom.
        QTest::mouseMove(text, QPoint(100, 80 - cycle - 10));
        QCOMPARE(text->position(), height - 10);
        // Down past the bottom edge: it comes back at the top.
        QTest::mouseMove(text, QPoint(100, 85));
        QCOMPARE(text->position(), height + 5 - cycle);

        QTest::mouseRelease(text, Qt::LeftButton, {}, QPoint(100, 85));
        QVERIFY(text->isScrolling());
        QCOMPARE(text->position(), height + 5 - cycle);
        text->step();
        QCOMPARE(text->position(), height + 4 - cycle);
    }

    void verseReadsAsTheQuotedPassageAndItsSource() {
        const QStringList lines = TfrmAbout::verseLines();
        QCOMPARE(lines.size(), 8);
        QVERIFY(lines[0].startsWith(QStringLiteral("\"...")));
        QVERIFY(lines[3].endsWith(QStringLiteral("\"")));
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[5], QString("(Al-Qur'an - Surah Al-Muzzammil (73) Ayat 20)."));
        QCOMPARE(lines[6], QString());
        QCOMPARE(lines[7], QString("Maha Benar Allah dengan segala Firman-Nya."));
    }

    void linksOpenTheirAddresses_data() {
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
        norvat::setAddressOpener([&opened](const QUrl& url) { opened << url; });
        auto* label = box->findChild<norvat::LinkLabel*>(link);
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);

        QVERIFY(!label->font().underline());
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

    void okIsTheOnlyFocusAndEscapeDoesNothing() {
        openBox();
        QList<QWidget*> focusable;
        for (QWidget* child : box->findChildren<QWidget*>())
            if (child->focusPolicy() != Qt::NoFocus)
                focusable << child;
        QCOMPARE(focusable, QList<QWidget*>{box->JvFooterBtn1});
        QCOMPARE(box->size(), QSize(416, 361));
        QCOMPARE(box->windowTitle(), QString("Tentang Norvat"));

        QApplication::setActiveWindow(box.get());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box->JvFooterBtn1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(box->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QVERIFY(!verse()->isScrolling());
    }

    void everyOpeningFromTheMenuStartsAfresh() {
        QTemporaryDir programDir;
        norvat::setProgramDirectory(programDir.path());
        norvat::TfrmUtama window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QPointer<ScrollingText> firstVerse;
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

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
