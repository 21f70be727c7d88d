// F1 and the Help menu: which topic each control leads to, the menu rule, and the help
// viewer with the real help file, a missing one and an odd one.

#include "controls/address_opener.h"
#include "controls/calc_edit.h"
#include "controls/float_edit.h"
#include "forms/help_viewer.h"
#include "forms/program_files.h"
#include "forms/program_links.h"
#include "forms/uutama.h"
#include "gui_test_support.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <memory>
#include <sys/stat.h>

using namespace testing_support;
using norvat::HelpViewer;
using norvat::TfrmUtama;

namespace {

const QString sourceHelpFile = QStringLiteral(NORVAT_SOURCE_DIR "/resources/help/norvat.html");

void pressF1() {
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_F1);
}

// The first text line the viewer shows at its top edge.
QString topLineOf(QTextBrowser* browser) {
    return browser->cursorForPosition(QPoint(4, 4)).block().text();
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;
    std::unique_ptr<TfrmUtama> window;
    QList<int> requests;

    void takeRequests() {
        norvat::setHelpRequestHandler([this](int context) { requests << context; });
    }

    void showResultPage() {
        retype(window->netsalary, "5000000");
        QTest::keyClick(window->netsalary, Qt::Key_Tab);
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
    }

    HelpViewer* viewer() { return window->findChild<HelpViewer*>(); }

private slots:
    void init() {
        norvat::setProgramDirectory(programDir.path());
        requests.clear();
        window = std::make_unique<TfrmUtama>();
        // The window names the file after the program; here it is the source of ours.
        qApp->setProperty("helpFile", sourceHelpFile);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup() {
        window.reset();
        norvat::setHelpRequestHandler({});
        norvat::setAddressOpener({});
        QCOMPARE(dropPendingAnswers(), 0);
        QFile::remove(programDir.filePath("Norvat.ini"));
    }

    void f1ShowsTheTopicOfTheFocusedControl_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("month box text") << "Month" << QList<int>{7};
        QTest::newRow("year") << "year" << QList<int>{7};
        QTest::newRow("gold weight") << "goldweight" << QList<int>{8};
        QTest::newRow("an expense") << "others" << QList<int>{9};
        QTest::newRow("debts") << "liabilities" << QList<int>{10};
        QTest::newRow("other incomes") << "OtherIncomes" << QList<int>{11};
        QTest::newRow("percentage") << "zakatrate" << QList<int>{12};
        QTest::newRow("calculate button") << "btnHitungZakat" << QList<int>{};
    }

    void f1ShowsTheTopicOfTheFocusedControl() {
        QFETCH(QString, control);
        QFETCH(QList<int>, expected);
        takeRequests();
        // A salary enables the calculate button, so that it can take the focus.
        retype(window->netsalary, "5000000");
        QTest::keyClick(window->netsalary, Qt::Key_Tab);
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), widget);
        pressF1();
        QCOMPARE(requests, expected);
    }

    void everyControlOfTheResultPageLeadsToItsTopic() {
        takeRequests();
        showResultPage();
        for (QPushButton* button : {window->btnKembali, window->btnUlangi}) {
            requests.clear();
            button->setFocus(Qt::TabFocusReason);
            pressF1();
            QCOMPARE(requests, QList<int>{13});
        }
    }

    void dialogsWithoutHelpIgnoreF1_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("options") << "PeralatanPilihan"
                                 << "frmOptions";
        QTest::newRow("about box") << "HelpAbout"
                                   << "frmAbout";
    }

    void dialogsWithoutHelpIgnoreF1() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        takeRequests();
        bool pressed = false;
        whenModalShown(dialog, [&pressed](QWidget* shown) {
            pressF1();
            pressed = true;
            shown->close();
        });
        window->findChild<QAction*>(command)->trigger();
        QVERIFY(pressed);
        QCOMPARE(requests, QList<int>{});
    }

    void f1InAMenuClosesItAndShowsTheCommandsTopic() {
        takeRequests();
        // Alt+B opens "&Bantuan" from the keyboard with its first item highlighted.
        QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(window->helpMenu->isVisible());
        QTest::keyClick(window->helpMenu, Qt::Key_Down);
        QVERIFY(window->helpMenu->activeAction());
        pressF1();
        QCOMPARE(requests, QList<int>{14});
        QVERIFY(!window->helpMenu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void f1InAMenuWithNothingHighlightedDoesNothing() {
        takeRequests();
        window->fileMenu->popup(window->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(window->fileMenu->isVisible());
        QCOMPARE(window->fileMenu->activeAction(), nullptr);
        pressF1();
        QCOMPARE(requests, QList<int>{});
        window->fileMenu->close();
    }

    void helpMenuCommands() {
        takeRequests();
        QList<QUrl> opened;
        norvat::setAddressOpener([&opened](const QUrl& address) { opened << address; });

        window->HelpContents->trigger();
        window->TBItem25->trigger();
        QCOMPARE(requests, (QList<int>{norvat::helpContentsRequest, norvat::helpContentsRequest}));

        QVERIFY(window->HelpHomepage->isEnabled());
        window->HelpHomepage->trigger();
        QCOMPARE(opened, QList<QUrl>{norvat::homePageAddress()});
    }

    void viewerOpensAtTheTopicAndKeepsItsHistory() {
        norvat::showHelpTopic(window.get(), 12);
        HelpViewer* help = viewer();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentAnchor(), QString("topik-12"));
        QVERIFY(help->browser()->verticalScrollBar()->value() > 0);
        QCOMPARE(topLineOf(help->browser()), QString("Persentase zakat"));
        QVERIFY(!help->backAction()->isEnabled());

        // The help-contents command reuses the same viewer.
        window->HelpContents->trigger();
        QCOMPARE(window->findChildren<HelpViewer*>().size(), 1);
        QCOMPARE(help->currentAnchor(), QString("isi"));
        QCOMPARE(topLineOf(help->browser()), QString("Bantuan Norvat"));

        QVERIFY(help->backAction()->isEnabled());
        help->backAction()->trigger();
        QCOMPARE(help->currentAnchor(), QString("topik-12"));
        QVERIFY(help->forwardAction()->isEnabled());
        help->forwardAction()->trigger();
        QCOMPARE(help->currentAnchor(), QString("isi"));
        help->contentsAction()->trigger();
        QCOMPARE(help->currentAnchor(), QString("isi"));
    }

    void helpFileHasATopicForEveryContext() {
        HelpViewer* help = HelpViewer::of(window.get());
        help->showContents();
        const QString html = help->browser()->toHtml();
        for (int context = 7; context <= 14; ++context)
            QVERIFY2(html.contains(QStringLiteral("name=\"topik-%1\"").arg(context)),
                     qPrintable(QString::number(context)));
    }

    void unreadableHelpFileIsReportedInTheViewer_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a directory") << "directory";
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("huge") << "huge";
    }

    void unreadableHelpFileIsReportedInTheViewer() {
        QFETCH(QString, kind);
        const QString helpFile = programDir.filePath("norvat.HLP");
        if (kind == "directory") {
            QVERIFY(QDir(programDir.path()).mkdir("norvat.HLP"));
        } else if (kind == "pipe") {
            QCOMPARE(mkfifo(QFile::encodeName(helpFile).constData(), 0600), 0);
        } else if (kind == "huge") {
            QFile file(helpFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(qint64(64) * 1024 * 1024));
        }
        qApp->setProperty("helpFile", helpFile);

        // F1 in a field, as the user meets it: no message box, the viewer names the file.
        window->zakatrate->setFocus(Qt::TabFocusReason);
        pressF1();
        HelpViewer* help = viewer();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox*>(top) || !top->isVisible());
        QVERIFY(help->browser()->toPlainText().contains(helpFile));
        QCOMPARE(help->currentAnchor(), QString());
        QVERIFY(!help->backAction()->isEnabled());

        // Once the file is back, the next request shows the topic.
        QDir(programDir.path()).rmdir("norvat.HLP");
        QFile::remove(helpFile);
        QVERIFY(QFile::copy(sourceHelpFile, helpFile));
        norvat::showHelpTopic(window.get(), 8);
        QCOMPARE(help->currentAnchor(), QString("topik-8"));
        QVERIFY(!help->browser()->toPlainText().contains(helpFile));
        QVERIFY(QFile::remove(helpFile));
    }
};

QTEST_MAIN(HelpTest)
#include "help_test.moc"
