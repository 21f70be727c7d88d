// F1 and the Help menu: which topic each control leads to, the menu rule, and the help
// viewer with the real help file, a missing one and an odd one.

#include "calc/files/program_files.h"
#include "calc/text/interface_language.h"
#include "colour_scheme_support.h"
#include "controls/address_opener.h"
#include "controls/calc_edit.h"
#include "controls/float_edit.h"
#include "forms/help_viewer.h"
#include "forms/program_links.h"
#include "forms/uutama.h"
#include "gui_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QXmlStreamReader>
#include <memory>
#include <sys/stat.h>

using namespace testing_support;
using norvat::HelpViewer;
using norvat::TfrmUtama;

namespace {

// NORVAT_SOURCE_DIR must be a string literal, because it is joined to the rest of the path at
// compile time. The tests thus read the help from the source tree, not a copy beside a program.
const QString sourceHelpFile = QStringLiteral(NORVAT_SOURCE_DIR "/resources/help/norvat.html");

// The help in another interface language, beside the Indonesian source.
QString sourceHelpFileIn(const QString& language) {
    return QStringLiteral(NORVAT_SOURCE_DIR "/resources/help/norvat.%1.html").arg(language);
}

// The texts one element of a catalogue gives ("source" or "translation") in every catalogue
// of `files`, as a window shows them: access keys taken out, and each text also cut at its
// "%1" places and line breaks, so "Total zakat for %1: %2" gives "Total zakat for".
QSet<QString> catalogueTexts(const QStringList& files, const QString& element) {
    // A set, because helpNamesWhatTheWindowsShow() asks only whether a name occurs, by exact
    // match, and the same text may stand in several catalogues.
    QSet<QString> texts;
    for (const QString& name : files) {
        QFile file(QStringLiteral(NORVAT_SOURCE_DIR "/translations/") + name);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.fileName()));
        // The loop has no step of its own: readNext() in the condition below moves the reader on,
        // and readElementText() takes it to the end of the element it read.
        for (QXmlStreamReader xml(&file); !xml.atEnd();) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != element)
                continue;
            // With its default behaviour readElementText() stops with an error at a child element;
            // here the text inside children is joined to the rest.
            QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // A doubled "&" stands for a real one, so it is parked as \x01 while the single ones,
            // which mark access keys, are removed. "Simpan && &Tutup" becomes "Simpan \x01 Tutup"
            // and then "Simpan & Tutup".
            text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                .remove('&')
                .replace('\x01', '&');
            // The uncut text goes in beside its pieces. simplified() turns line breaks and runs of
            // spaces into one space, as namesInHelp() does with the names, so both sides compare
            // equal.
            texts << text.simplified();
            static const QRegularExpression cut(QStringLiteral("%\\d|\n"));
            // The text is split before its spaces are simplified, because a line break is one of
            // the places to cut at and simplified() would have turned it into a space.
            for (QString piece : text.split(cut, Qt::SkipEmptyParts)) {
                piece = piece.trimmed();
                // A field's caption may end with a colon that the help leaves out: "Berat:" enters
                // the set whole above and as "Berat" here. The second trim removes a space that
                // stood before the colon.
                if (piece.endsWith(':'))
                    piece.chop(1);
                texts << piece.trimmed();
            }
        }
    }
    return texts;
}

// The names a help document gives to commands, buttons, fields, columns and totals: the
// elements it marks class="ui", as read.
QStringList namesInHelp(const QString& path) {
    // A file that cannot be opened gives an empty list, which helpNamesWhatTheWindowsShow()
    // reports as a help that marks no names.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The class must be the last attribute of its tag, and the name ends at the next "<": markup
    // nested inside a marked element would cut the name short.
    static const QRegularExpression marked(QStringLiteral("class=\"ui\">([^<]*)<"));
    QStringList names;
    // Passing the match through an HTML fragment decodes its entities, so "&amp;" in the help
    // compares equal to the "&" of a catalogue. simplified() joins a name that is broken over two
    // lines of the source.
    for (auto it = marked.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
        names << QTextDocumentFragment::fromHtml(it.next().captured(1)).toPlainText().simplified();
    return names;
}

// Sends F1 where a real key press would go: to an open menu or other popup first, otherwise to the
// widget with the focus. QTest delivers the key straight to the widget it is given, so the choice
// has to be made here.
void pressF1() {
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    // A failed check returns from this helper only; the calling test goes on and fails as well at
    // its own comparison, or runs on without a key press.
    QVERIFY(target);
    QTest::keyClick(target, Qt::Key_F1);
}

// The first text line the viewer shows at its top edge.
QString topLineOf(QTextBrowser* browser) {
    // The point is counted from the corner of the visible area, a few pixels in. The result is the
    // text of the whole paragraph found there, even if its first line is scrolled out of view.
    return browser->cursorForPosition(QPoint(4, 4)).block().text();
}

// A run of the document's text as the viewer paints it: its colour and what lies behind it.
struct PaintedText {
    QString line; // the whole paragraph
    // One fragment, a stretch with a single format. A paragraph with a link in its middle gives
    // several entries that share the same line.
    QString text;
    QColor colour;
    // Resolved in this order: the run's own background, that of the table cell around it, the
    // palette's base colour.
    QColor background;
    QTextCharFormat format;
};

// Walks the document paragraph by paragraph and run by run, and fills in from the browser's
// palette the colours that a format leaves open. The palette is read at each call, so a call after
// a change of scheme sees the new colours.
QList<PaintedText> paintedTexts(QTextBrowser* browser) {
    QList<PaintedText> texts;
    const QPalette palette = browser->palette();
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // White space paints no glyphs, so it has no contrast to measure.
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            QColor colour = palette.color(QPalette::Text);
            // A format without a foreground brush is painted in the palette's text colour, which
            // is the value set above.
            if (format.foreground().style() != Qt::NoBrush)
                colour = format.foreground().color();
            QColor background = palette.color(QPalette::Base);
            // A fragment does not know which table it stands in; a cursor placed at its position
            // does.
            QTextCursor at(browser->document());
            at.setPosition(fragment.position());
            if (format.background().style() != Qt::NoBrush) {
                background = format.background().color();
            } else if (QTextTable* table = at.currentTable()) {
                // Only runs without a background of their own get here. A cell that sets none
                // either leaves the palette's base colour in place.
                const QBrush cell = table->cellAt(at).format().background();
                if (cell.style() != Qt::NoBrush)
                    background = cell.color();
            }
            texts.append({block.text(), fragment.text(), colour, background, format});
        }
    }
    return texts;
}

// The last run of the last paragraph that starts so: a topic's heading, not its entry in
// the contents.
PaintedText paintedTextStarting(QTextBrowser* browser, const QString& start) {
    // Each match overwrites the one before, so the last one is left. When no paragraph starts so,
    // the result has an empty text, which a caller can test for.
    PaintedText found;
    for (const PaintedText& text : paintedTexts(browser))
        if (text.line.startsWith(start))
            found = text;
    return found;
}

// What a screen reader reads at the caret: the line and the caret's offset in the text.
QString lineAtCaret(QWidget* text) {
    // The widget must offer an accessible text interface, as a QTextBrowser does; a plain widget
    // would give a null pointer here.
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(text)->textInterface();
    int start = 0;
    int end = 0;
    // textAtOffset() also returns where the line starts and ends; these two offsets are required
    // by the call and not used.
    return reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &start, &end)
        .trimmed();
}

} // namespace

// Each test gets a new window from init(), while the request handler, the address opener, the
// language and the palette belong to the whole process and are put back by cleanup(). Tests that
// call takeRequests() judge F1 by the numbers collected in requests; the others look at the viewer
// that opens.
class HelpTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;
    // Built in init() and destroyed in cleanup(), so a pointer to the window or its viewer must
    // not be kept from one test to the next.
    std::unique_ptr<TfrmUtama> window;
    // The context numbers in the order they arrived, with helpContentsRequest for a request for
    // the contents. It outlives a single test, so init() empties it.
    QList<int> requests;

    // Has to be called before the key press or command under test, because requests made earlier
    // are not recorded.
    void takeRequests() {
        norvat::setHelpRequestHandler([this](int context) { requests << context; });
    }

    // Goes to the result page as a user does. The salary is typed and left with Tab before the
    // click, since the calculate button takes no click while it is disabled.
    void showResultPage() {
        retype(window->netsalary, "5000000");
        QTest::keyClick(window->netsalary, Qt::Key_Tab);
        QTest::mouseClick(window->btnHitungZakat, Qt::LeftButton);
        QCOMPARE(window->nbZakat->currentIndex(), 1);
    }

    // Null when the window has no viewer. A closed viewer that still exists is found too, so tests
    // check isVisible() where it matters.
    HelpViewer* viewer() { return window->findChild<HelpViewer*>(); }

    // The palette the test program started with. The colour tests take it as the light scheme, and
    // cleanup() restores it.
    QPalette lightScheme;

private slots:
    // Qt Test runs this once, ahead of the first init(), so no test has changed the palette yet.
    void initTestCase() { lightScheme = QApplication::palette(); }

    void init() {
        // Set before the window is built, so that the window works in the test's own folder. All
        // tests share that folder, which is why cleanup() deletes the Norvat.ini left in it.
        norvat::setProgramDirectory(programDir.path());
        requests.clear();
        window = std::make_unique<TfrmUtama>();
        // The window names the file after the program; here it is the source of ours.
        qApp->setProperty("helpFile", sourceHelpFile);
        window->show();
        // Without an active window QApplication::focusWidget() is null and pressF1() would have no
        // target, so init() waits until the window is active.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup() {
        QApplication::setPalette(lightScheme);
        window.reset();
        norvat::setHelpRequestHandler({});
        norvat::setAddressOpener({});
        norvat::setInterfaceLanguage(QStringLiteral("id"));
        // The answers still waiting are deleted before the count is compared, so none of them can
        // answer a dialog of the next test. A count above zero means that an expected dialog never
        // came.
        QCOMPARE(dropPendingAnswers(), 0);
        QFile::remove(programDir.filePath("Norvat.ini"));
    }

    void f1ShowsTheTopicOfTheFocusedControl_data() {
        QTest::addColumn<QString>("control");
        // A list rather than a single number, so that a row can also expect no request at all, as
        // the calculate button does, and a second request for one key press would fail.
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
        // The rows name controls by their object names; a renamed control ends the test at the
        // check below instead of passing unnoticed.
        auto* widget = window->findChild<QWidget*>(control);
        QVERIFY(widget);
        widget->setFocus(Qt::TabFocusReason);
        // A disabled or hidden control does not take the focus. F1 would then go to some other
        // control, and the numbers would say nothing about the one in the row.
        QCOMPARE(QApplication::focusWidget(), widget);
        pressF1();
        QCOMPARE(requests, expected);
    }

    void everyControlOfTheResultPageLeadsToItsTopic() {
        takeRequests();
        showResultPage();
        for (QPushButton* button : {window->btnKembali, window->btnUlangi}) {
            // Emptied for each button, so that each has to lead to topic 13 by itself, exactly
            // once.
            requests.clear();
            button->setFocus(Qt::TabFocusReason);
            pressF1();
            QCOMPARE(requests, QList<int>{13});
        }
    }

    void dialogsWithoutHelpIgnoreF1_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("about box") << "HelpAbout"
                                   << "frmAbout";
    }

    void dialogsWithoutHelpIgnoreF1() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        takeRequests();
        // Shows that the dialog appeared and F1 was pressed in it. Without this flag an empty
        // request list would also pass when the dialog never opened.
        bool pressed = false;
        // The answer is set up before the command is triggered, because trigger() returns only
        // after the modal dialog has closed. All that happens inside the dialog must be done from
        // this function.
        whenModalShown(dialog, [&pressed](QWidget* shown) {
            pressF1();
            pressed = true;
            shown->close();
        });
        window->findChild<QAction*>(command)->trigger();
        QVERIFY(pressed);
        QCOMPARE(requests, QList<int>{});
    }

    void f1InTheOptionsDialogShowsItsTopic_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("gold price") << "PureGoldPriceX";
        QTest::newRow("colour list") << "colorbx1";
        QTest::newRow("button") << "Button2";
    }

    void f1InTheOptionsDialogShowsItsTopic() {
        QFETCH(QString, control);
        takeRequests();
        bool pressed = false;
        whenModalShown("frmOptions", [&](QWidget* shown) {
            // The row's control is looked up inside the dialog on show, not in the main window.
            // Whichever kind of control has the focus, the whole dialog leads to topic 18.
            shown->findChild<QWidget*>(control)->setFocus(Qt::TabFocusReason);
            pressF1();
            pressed = true;
            shown->close();
        });
        window->PeralatanPilihan->trigger();
        QVERIFY(pressed);
        QCOMPARE(requests, QList<int>{18});
    }

    void helpFromAModalDialogCanBeRead_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("topic");
        // The anchor of a topic is "topik-" and its context number: the options dialog, which
        // requests 18 above, must open at "topik-18".
        QTest::newRow("options") << "PeralatanPilihan"
                                 << "frmOptions"
                                 << "topik-18";
        QTest::newRow("calculator") << "ToolsCaculator"
                                    << "CalculatorDialog"
                                    << "topik-15";
        QTest::newRow("recap") << "ToolsRecap"
                               << "frmRecap"
                               << "topik-17";
        QTest::newRow("payments") << "ToolsPayments"
                                  << "PaymentsDialog"
                                  << "topik-19";
    }

    void helpFromAModalDialogCanBeRead() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QFETCH(QString, topic);
        // Filled in while the dialog is open and checked after it has closed, because a failed
        // check inside the answer would return from the answer only.
        HelpViewer* help = nullptr;
        QString anchor;
        // Both start at -1, so if no viewer opens, the check that the caret moved fails as well.
        int caretBefore = -1;
        int caretAfter = -1;
        bool aboveDialog = false;
        whenModalShown(dialog, [&](QWidget* shown) {
            // The dialog has the keyboard, as a window manager gives it to a new dialog.
            QApplication::setActiveWindow(shown);
            pressF1();
            // The visible viewer is picked out of all of them, since the window may own more than
            // one.
            for (HelpViewer* open : window->findChildren<HelpViewer*>())
                if (open->isVisible())
                    help = open;
            if (help) {
                anchor = help->currentAnchor();
                // A window manager keeps a dialog's own window above it, also when it shows
                // the dialog full-screen; X11 marks only windows of a dialog's kind so.
                aboveDialog = help->windowHandle()->transientParent() == shown->windowHandle() &&
                              help->windowHandle()->type() == Qt::Dialog;
                // Keys as the window system delivers them: a window that the modal dialog
                // blocks never sees them.
                caretBefore = help->browser()->textCursor().position();
                QTest::keyClick(help->windowHandle(), Qt::Key_Down);
                caretAfter = help->browser()->textCursor().position();
            }
            // Ends the dialog's event loop, and with it the trigger() call below.
            shown->close();
        });
        QPointer<HelpViewer> kept;
        window->findChild<QAction*>(command)->trigger();
        kept = help;
        QVERIFY(help);
        QCOMPARE(anchor, topic);
        QVERIFY(aboveDialog);
        QVERIFY(caretAfter > caretBefore);
        // Closing the dialog leaves the help open for reading on.
        QVERIFY(kept);
        QVERIFY(kept->isVisible());
        QCOMPARE(kept->currentAnchor(), topic);
        kept->close();
    }

    void f1InAMenuClosesItAndShowsTheCommandsTopic() {
        takeRequests();
        // Alt+B opens "&Bantuan" from the keyboard with its first item highlighted.
        QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
        // The menu opens through the event loop, so the test waits for it instead of expecting it
        // at once.
        QTRY_VERIFY(window->helpMenu->isVisible());
        QTest::keyClick(window->helpMenu, Qt::Key_Down);
        // The topic comes from the highlighted command, so there must be one before F1 is pressed.
        QVERIFY(window->helpMenu->activeAction());
        pressF1();
        QCOMPARE(requests, QList<int>{14});
        // The menu has to be gone as well: an open popup would keep taking the keys that the
        // reader means for the help.
        QVERIFY(!window->helpMenu->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    void f1InAMenuWithNothingHighlightedDoesNothing() {
        takeRequests();
        // A menu opened with popup() has no highlighted item, unlike one opened from the keyboard.
        // The call takes screen coordinates, hence the mapping.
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
        // Stands in for the desktop's browser and keeps the address. Returning true reports that
        // the address was opened.
        norvat::setAddressOpener([&](const QUrl& address) {
            opened << address;
            return true;
        });

        // The menu command and TBItem25 are two ways to the same request, so the contents request
        // is expected twice.
        window->HelpContents->trigger();
        window->TBItem25->trigger();
        // The extra brackets keep the macro from taking the comma between the braces as the end of
        // an argument.
        QCOMPARE(requests, (QList<int>{norvat::helpContentsRequest, norvat::helpContentsRequest}));

        QVERIFY(window->HelpHomepage->isEnabled());
        window->HelpHomepage->trigger();
        QCOMPARE(opened, QList<QUrl>{norvat::homePageAddress()});
    }

    void homepageWithoutABrowserSaysSo_data() {
        QTest::addColumn<int>("openerExit");
        QTest::addColumn<bool>("boxShown");
        QTest::newRow("browser opened") << 0 << false;
        QTest::newRow("no browser") << 3 << true;
        QTest::newRow("browser failed") << 4 << true;
    }

    // The desktop's opener (xdg-open) answers as it does with and without a browser; with
    // none, a box says so and gives the address to copy.
    void homepageWithoutABrowserSaysSo() {
        QFETCH(int, openerExit);
        QFETCH(bool, boxShown);
        QTemporaryDir bin;
        const QString opener = bin.filePath("xdg-open");
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes the address it was given to a file named after itself with ".called"
        // added, then ends with the row's exit code. The file shows both that it ran and what it
        // was handed.
        script.write(QString("#!/bin/sh\necho \"$1\" > \"%1.called\"\nexit %2\n")
                         .arg(opener)
                         .arg(openerExit)
                         .toUtf8());
        // The content must be on disk before the script is run, and Linux refuses to execute a
        // file that is still open for writing.
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // The folder goes in front of the old PATH, so this script is found before an xdg-open
        // installed on the machine.
        qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);
        QString said;
        whenModalShown("AddressBox", [&said](QWidget* box) {
            said = static_cast<QMessageBox*>(box)->text();
            static_cast<QMessageBox*>(box)->accept();
        });
        window->HelpHomepage->trigger();
        // The opener is a process of its own, so its file may appear only after trigger() has
        // returned.
        const bool called = QTest::qWaitFor([&] { return QFile::exists(opener + ".called"); });
        // When a box is due, the wait ends as soon as it has been answered. When none is due, no
        // event marks the end, so an unwanted box gets 300 ms to show itself.
        if (boxShown)
            QTRY_VERIFY(!said.isEmpty());
        else
            QTest::qWait(300);
        qputenv("PATH", path);
        QVERIFY(called);
        QFile handed(opener + ".called");
        QVERIFY(handed.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(handed.readAll()).trimmed(),
                 norvat::homePageAddress().toString());
        QCOMPARE(!said.isEmpty(), boxShown);
        if (boxShown)
            QVERIFY2(said.contains(norvat::homePageAddress().toString()), qPrintable(said));
        // In the row without a box the answer is still waiting, and cleanup() would count it as a
        // failure.
        dropPendingAnswers();
    }

    void viewerOpensAtTheTopicAndKeepsItsHistory() {
        norvat::showHelpTopic(window.get(), 12);
        HelpViewer* help = viewer();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QCOMPARE(help->currentAnchor(), QString("topik-12"));
        // The anchor alone could be right with the view still at the top. The scroll position and
        // the top line show that the reader really sees the topic.
        QVERIFY(help->browser()->verticalScrollBar()->value() > 0);
        QCOMPARE(topLineOf(help->browser()), QString("Persentase zakat"));
        // The first page of a visit has nothing before it to go back to.
        QVERIFY(!help->backAction()->isEnabled());

        // The help-contents command reuses the same viewer.
        window->HelpContents->trigger();
        // The same viewer moves on instead of a second one opening, so the history now holds topic
        // 12 and then the contents.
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

    void helpFileHasATopicForEveryContext_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("backToContents");
        QTest::newRow("Indonesian") << "id" << sourceHelpFile << "Kembali ke isi";
        QTest::newRow("English") << "en" << sourceHelpFileIn("en") << "Back to contents";
        QTest::newRow("Malay") << "ms" << sourceHelpFileIn("ms") << "Kembali ke kandungan";
    }

    void helpFileHasATopicForEveryContext() {
        QFETCH(QString, language);
        QFETCH(QString, document);
        QFETCH(QString, backToContents);
        // Set before the contents are shown, because the language decides which document is
        // loaded.
        norvat::setInterfaceLanguage(language);
        HelpViewer* help = HelpViewer::of(window.get());
        help->showContents();
        QCOMPARE(help->helpFile(), document);
        // This is the document as the viewer has loaded it, so an anchor that got lost in loading
        // is missed here even though the file contains it.
        const QString html = help->browser()->toHtml();
        QVERIFY(help->browser()->toPlainText().contains(backToContents));
        for (int context = 7; context <= 19; ++context)
            QVERIFY2(html.contains(QStringLiteral("name=\"topik-%1\"").arg(context)),
                     qPrintable(QString::number(context)));
        // Every link of the document, the contents' entries among them, leads somewhere.
        static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        // Only links within the document are matched. For href="#topik-9" the captured name is
        // "topik-9", and name="topik-9" must exist.
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            QVERIFY2(html.contains(QStringLiteral("name=\"%1\"").arg(target)), qPrintable(target));
        }
        // F1 and the links reach the same places in every language: the same anchors, in
        // the same order, as the Indonesian source.
        const auto anchorsOf = [](const QString& text) {
            static const QRegularExpression anchor(QStringLiteral("name=\"([^\"]+)\""));
            QStringList names;
            for (auto it = anchor.globalMatch(text); it.hasNext();)
                names << it.next().captured(1);
            return names;
        };
        QFile source(sourceHelpFile);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QStringList indonesian = anchorsOf(QString::fromUtf8(source.readAll()));
        QFile translated(document);
        QVERIFY(translated.open(QIODevice::ReadOnly));
        // Comparing the whole lists finds a missing, an added and a moved anchor alike. In the
        // Indonesian row the file is compared with itself.
        QCOMPARE(anchorsOf(QString::fromUtf8(translated.readAll())), indonesian);
    }

    // A help that names a button the window does not show sends its reader looking for
    // something that is not there: each language's help uses that language's own texts.
    void helpNamesWhatTheWindowsShow_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QSet<QString>>("shown");
        // These catalogues serve two rows: their source texts give the Indonesian names, their
        // translations the English ones.
        const QStringList english = {"norvat_core_en.ts", "norvat_main_en.ts",
                                     "norvat_windows_en.ts"};
        const QStringList malay = {"norvat_core_ms.ts", "norvat_main_ms.ts",
                                   "norvat_windows_ms.ts"};
        // Norvat's own texts only: Qt's catalogues hold words enough ("Maju" among them) to
        // let a wrong name pass. Indonesian is the code's language: its texts are the sources.
        QTest::newRow("Indonesian") << sourceHelpFile << catalogueTexts(english, "source");
        QTest::newRow("English") << sourceHelpFileIn("en")
                                 << catalogueTexts(english, "translation");
        QTest::newRow("Malay") << sourceHelpFileIn("ms") << catalogueTexts(malay, "translation");
    }

    void helpNamesWhatTheWindowsShow() {
        QFETCH(QString, document);
        QFETCH(QSet<QString>, shown);
        const QStringList names = namesInHelp(document);
        // With no names the loop below would find nothing unknown and the test would pass without
        // having checked anything.
        QVERIFY2(!names.isEmpty(), "the help marks no names");
        // Collected first and reported together, so one run shows every wrong name in the
        // document.
        QStringList unknown;
        for (const QString& name : names)
            if (!shown.contains(name))
                unknown << name;
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(" | "))));
    }

    void viewerShowsTheHelpOfTheInterfaceLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("documents"); // beside the program; "" is Indonesian
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("heading");
        const QStringList all{"", "en", "ms"};
        QTest::newRow("Indonesian") << "id" << all << "norvat.HLP"
                                    << "Persentase zakat";
        QTest::newRow("English") << "en" << all << "norvat.en.HLP"
                                 << "Zakat rate";
        QTest::newRow("Malay") << "ms" << all << "norvat.ms.HLP"
                               << "Kadar zakat";
        // When the document of the chosen language is not there, the Indonesian one has to take
        // its place.
        QTest::newRow("English missing") << "en" << QStringList{"", "ms"} << "norvat.HLP"
                                         << "Persentase zakat";
        // A folder with the name of the Malay document: the name exists but cannot be read as a
        // file, and this too must lead to the Indonesian one.
        QTest::newRow("Malay unreadable")
            << "ms" << QStringList{"", "en", "ms as a folder"} << "norvat.HLP"
            << "Persentase zakat";
        // The other way round: the document of the language must be found even though the path set
        // in helpFile itself does not exist.
        QTest::newRow("English without the Indonesian")
            << "en" << QStringList{"en"} << "norvat.en.HLP"
            << "Zakat rate";
    }

    void viewerShowsTheHelpOfTheInterfaceLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, documents);
        QFETCH(QString, shown);
        QFETCH(QString, heading);
        // The program's folder as the build and the install lay it out.
        QTemporaryDir folder;
        for (const QString& document : documents) {
            if (document.endsWith(" as a folder")) {
                // The code is the part before the first space: "ms as a folder" gives "ms", and so
                // a folder named norvat.ms.HLP.
                const QString code = document.section(' ', 0, 0);
                QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("norvat.%1.HLP").arg(code)));
            } else if (document.isEmpty()) {
                QVERIFY(QFile::copy(sourceHelpFile, folder.filePath("norvat.HLP")));
            } else {
                QVERIFY(
                    QFile::copy(sourceHelpFileIn(document),
                                folder.filePath(QStringLiteral("norvat.%1.HLP").arg(document))));
            }
        }
        // The property names norvat.HLP in every row. The viewer itself has to get from there to
        // norvat.en.HLP or norvat.ms.HLP.
        qApp->setProperty("helpFile", folder.filePath("norvat.HLP"));
        norvat::setInterfaceLanguage(language);

        window->zakatrate->setFocus(Qt::TabFocusReason);
        pressF1();
        HelpViewer* help = viewer();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->helpFile(), folder.filePath(shown));
        QCOMPARE(help->currentAnchor(), QString("topik-12"));
        // The anchor is topik-12 in all languages, so only the heading proves whose text is on
        // show.
        QCOMPARE(topLineOf(help->browser()), heading);
    }

    void reopenedViewerStartsANewHistory() {
        norvat::showHelpTopic(window.get(), 12);
        HelpViewer* help = viewer();
        window->HelpContents->trigger();
        QVERIFY(help->backAction()->isEnabled());
        // Escape hides the viewer without destroying it, so the pointer stays good and the same
        // object is shown again below.
        QTest::keyClick(help->browser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());

        norvat::showHelpTopic(window.get(), 9);
        QCOMPARE(help->currentAnchor(), QString("topik-9"));
        // Topic 12 and the contents of the first visit must be gone from the history; topic 9 is
        // now its only entry.
        QVERIFY(!help->backAction()->isEnabled());
        QVERIFY(!help->forwardAction()->isEnabled());

        // Within the new visit the way back works as before.
        window->HelpContents->trigger();
        QVERIFY(help->backAction()->isEnabled());
        help->backAction()->trigger();
        QCOMPARE(help->currentAnchor(), QString("topik-9"));
        // The way back ends at topic 9 and does not run on into the visit before.
        QVERIFY(!help->backAction()->isEnabled());
    }

    void f1PutsTheCaretAtTheTopicForReading_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("nextLine");
        QTest::newRow("expenses") << "foods"
                                  << "Pengeluaran kebutuhan dasar"
                                  << "Zakat gaji dihitung dari pendapatan";
        QTest::newRow("percentage") << "zakatrate"
                                    << "Persentase zakat"
                                    << "Persentase zakat menentukan";
        QTest::newRow("result page") << "btnKembali"
                                     << "Halaman hasil kalkulasi zakat"
                                     << "Setelah Anda menekan";
    }

    void f1PutsTheCaretAtTheTopicForReading() {
        QFETCH(QString, control);
        QFETCH(QString, heading);
        QFETCH(QString, nextLine);
        auto* widget = window->findChild<QWidget*>(control);
        // A control on the second page is hidden until a result has been calculated, and a hidden
        // widget cannot take the focus.
        if (window->nbZakat->widget(1)->isAncestorOf(widget))
            showResultPage();
        widget->setFocus(Qt::TabFocusReason);
        pressF1();
        HelpViewer* help = viewer();
        QVERIFY(help && help->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTextBrowser* text = help->browser();
        // The focus moves to the text through events after the window has become active, so the
        // check is repeated until it holds.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(text));

        // A document for reading, not a label: a text interface with a caret.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(text);
        QVERIFY(reader->textInterface());
        // A reader names a label and leaves it silent however the caret moves.
        QVERIFY(reader->role() != QAccessible::StaticText);
        QVERIFY(reader->state().readOnly);
        QVERIFY(reader->state().multiLine);
        QVERIFY(reader->state().focused);
        QCOMPARE(lineAtCaret(text), heading);
        QCOMPARE(topLineOf(text), heading);
        // Every topic ends with the same link text, so later only the position tells whether the
        // link found lies after or before this heading.
        const int topicStart = text->textCursor().position();

        // Down reads on, line by line, and the view stays where it was.
        const int scrolled = text->verticalScrollBar()->value();
        QTest::keyClick(text, Qt::Key_Down);
        // Only the start is compared, because where the line ends depends on how the text wraps in
        // the window.
        QVERIFY2(lineAtCaret(text).startsWith(nextLine), qPrintable(lineAtCaret(text)));
        const QString second = lineAtCaret(text);
        QTest::keyClick(text, Qt::Key_Down);
        QVERIFY(lineAtCaret(text) != second);
        // The lines read so far were already in view, so moving the caret over them must not
        // scroll the page.
        QCOMPARE(text->verticalScrollBar()->value(), scrolled);

        // Tab goes on to the next link after the caret, Shift+Tab back to the one before.
        QTest::keyClick(text, Qt::Key_Tab);
        // Moving to a link with Tab selects it, so the selected text is the text of the link.
        const QTextCursor link = text->textCursor();
        QCOMPARE(link.selectedText(), QString("Kembali ke isi"));
        QVERIFY(link.selectionStart() > topicStart);
        QTest::keyClick(text, Qt::Key_Backtab);
        QCOMPARE(text->textCursor().selectedText(), QString("Kembali ke isi"));
        // The text is the same as before, but it now starts ahead of this topic's heading: it is
        // the link that closes the topic before.
        QVERIFY(text->textCursor().selectionStart() < topicStart);
    }

    void linksOfTheContentsLeadTheCaretToTheirTopic() {
        norvat::showHelpContents(window.get());
        HelpViewer* help = viewer();
        QTextBrowser* text = help->browser();
        QCOMPARE(lineAtCaret(text), QString("Bantuan Norvat"));
        // Tab reaches the first entry of "Isi", Enter follows it.
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(text->textCursor().selectedText(), QString("Bulan pembayaran zakat"));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(help->currentAnchor(), QString("topik-7"));
        QCOMPARE(lineAtCaret(text), QString("Bulan pembayaran zakat"));
        // Tab had selected the text of the link; after the jump there has to be a plain caret at
        // the topic again.
        QVERIFY(!text->textCursor().hasSelection());
        // The way back returns the caret as well.
        help->backAction()->trigger();
        QCOMPARE(help->currentAnchor(), QString("isi"));
        QCOMPARE(lineAtCaret(text), QString("Bantuan Norvat"));
    }

    void wayBackReturnsToWhereTheReaderWas() {
        norvat::showHelpTopic(window.get(), 9);
        HelpViewer* help = viewer();
        QTextBrowser* text = help->browser();
        // Read on, well into the topic, then follow its link to the contents.
        for (int line = 0; line < 30; ++line)
            QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(text->textCursor().selectedText(), QString("Kembali ke isi"));
        // Measured after Tab, because moving to the link may scroll the page once more. This is
        // the position the reader leaves from and must get back to, not the top of the topic.
        const int scrolled = text->verticalScrollBar()->value();
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(help->currentAnchor(), QString("isi"));

        help->backAction()->trigger();
        QCOMPARE(help->currentAnchor(), QString("topik-9"));
        QCOMPARE(text->verticalScrollBar()->value(), scrolled);
        // The caret is on the first line in view, ready to read on.
        QVERIFY(text->cursorRect().top() >= 0);
        // Two line heights are allowed because the restored position may cut through the top line,
        // which puts the first whole line a little lower.
        QVERIFY(text->cursorRect().top() < text->fontMetrics().height() * 2);
    }

    void documentColoursSuitTheScheme_data() {
        // The two values differ in the last two rows, where the viewer is already open when the
        // scheme changes and has to recolour what it shows.
        QTest::addColumn<bool>("darkAtOpening");
        QTest::addColumn<bool>("darkAfterwards");
        QTest::newRow("light") << false << false;
        QTest::newRow("dark") << true << true;
        QTest::newRow("turned dark while open") << false << true;
        QTest::newRow("turned light while open") << true << false;
    }

    void documentColoursSuitTheScheme() {
        QFETCH(bool, darkAtOpening);
        QFETCH(bool, darkAfterwards);
        if (darkAtOpening)
            QApplication::setPalette(testing_support::darkColourScheme());
        norvat::showHelpTopic(window.get(), 9);
        HelpViewer* help = viewer();
        QTextBrowser* text = help->browser();
        // One line below the heading, so that a viewer which merely jumps back to its topic when
        // the scheme changes is found out by the caret's position.
        QTest::keyClick(text, Qt::Key_Down);
        const int caret = text->textCursor().position();

        QApplication::setPalette(darkAfterwards ? testing_support::darkColourScheme()
                                                : lightScheme);
        // Lets the viewer deal with the change of palette before its colours are read.
        QApplication::processEvents();
        // The reader keeps their place when the scheme changes.
        QCOMPARE(help->currentAnchor(), QString("topik-9"));
        QCOMPARE(text->textCursor().position(), caret);

        for (const PaintedText& painted : paintedTexts(text)) {
            // Every visible run is measured against what really lies behind it, so a table cell
            // that keeps its light background under light text fails here.
            const double contrast = norvat::contrastRatio(painted.colour, painted.background);
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QString("%1: %2").arg(painted.text.left(40)).arg(contrast)));
        }

        // The designed colours exactly in a light scheme; their hue in a dark one.
        struct Designed {
            QString start;
            QColor colour;
            bool isBackground;
        };
        const Designed designed[] = {
            {"Pengeluaran kebutuhan dasar", QColor(0x1e, 0x70, 0x42), false},     // a heading
            {"Yang dihitung", QColor(0xd8, 0xec, 0xdf), true},                    // a table header
            {"Nilai awal harga dan berat emas", QColor(0x55, 0x55, 0x55), false}, // a note
        };
        for (const Designed& expected : designed) {
            const PaintedText painted = paintedTextStarting(text, expected.start);
            // Without this check a heading that was renamed in the help would be compared as an
            // empty entry with no valid colour.
            QVERIFY2(!painted.text.isEmpty(), qPrintable(expected.start));
            const QColor shown = expected.isBackground ? painted.background : painted.colour;
            if (!darkAfterwards) {
                QCOMPARE(shown, expected.colour);
            } else {
                QVERIFY2(shown != expected.colour, qPrintable(expected.start));
                // The lightness may change but the hue may not: the heading's green has hue 146,
                // so 144 to 148 pass. Qt gives a grey the hue -1, so the note matches when it is
                // still grey.
                QVERIFY2(qAbs(shown.hslHue() - expected.colour.hslHue()) <= 2,
                         qPrintable(expected.start));
            }
        }
    }

    // A reader who needs a larger desktop font gets it in the help too.
    void textFollowsTheDesktopFontSize_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("9 pt") << 9;
        QTest::newRow("14 pt") << 14;
    }

    void textFollowsTheDesktopFontSize() {
        QFETCH(int, points);
        const QFont desktopFont = QApplication::font();
        QFont larger = desktopFont;
        larger.setPointSize(points);
        // Set before the viewer is opened, so the help is laid out with this font from the start.
        QApplication::setFont(larger);
        norvat::showHelpTopic(window.get(), 9);
        QTextBrowser* text = viewer()->browser();
        const auto sizeOf = [text](const QString& start) {
            const QFont font = paintedTextStarting(text, start).format.font();
            // A format that gives no size in points reports a value that is not positive; the run
            // then has the size of the browser's own font.
            return font.pointSizeF() > 0 ? font.pointSizeF() : text->font().pointSizeF();
        };
        const qreal paragraph = sizeOf("Zakat gaji dihitung dari pendapatan");
        const qreal heading = sizeOf("Pengeluaran kebutuhan dasar");
        // Put back ahead of the checks, because a failed one returns at once and cleanup() does
        // not restore the font.
        QApplication::setFont(desktopFont);
        QCOMPARE(paragraph, qreal(points));
        QVERIFY(heading > paragraph);
    }

    void unreadableHelpFileIsReportedInTheViewer_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a directory") << "directory";
        QTest::newRow("a pipe") << "pipe";
        QTest::newRow("huge") << "huge";
    }

    void unreadableHelpFileIsReportedInTheViewer() {
        // For "missing" none of the branches below applies, so the path stays without a file.
        QFETCH(QString, kind);
        const QString helpFile = programDir.filePath("norvat.HLP");
        if (kind == "directory") {
            QVERIFY(QDir(programDir.path()).mkdir("norvat.HLP"));
        } else if (kind == "pipe") {
            // Opening a pipe that nobody writes to blocks the reader, so a viewer that simply
            // opened the path would hang.
            QCOMPARE(mkfifo(QFile::encodeName(helpFile).constData(), 0600), 0);
        } else if (kind == "huge") {
            QFile file(helpFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is only stretched to 64 MiB, 67,108,864 bytes, without any content being
            // written, so making it is quick.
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
        // activeModalWidget() sees modal windows only; this loop also finds a message box that was
        // shown without blocking the others.
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox*>(top) || !top->isVisible());
        QVERIFY(help->browser()->toPlainText().contains(helpFile));
        // No topic is on show, so there is no anchor and nothing enters the history.
        QCOMPARE(help->currentAnchor(), QString());
        QVERIFY(!help->backAction()->isEnabled());

        // Once the file is back, the next request shows the topic.
        QDir(programDir.path()).rmdir("norvat.HLP");
        // The line above removes the folder, this one the pipe or the file; whichever does not
        // apply just fails. The path has to be free, because QFile::copy() does not overwrite.
        QFile::remove(helpFile);
        QVERIFY(QFile::copy(sourceHelpFile, helpFile));
        norvat::showHelpTopic(window.get(), 8);
        // The viewer has to read the file again at a new request instead of keeping its earlier
        // failure.
        QCOMPARE(help->currentAnchor(), QString("topik-8"));
        QVERIFY(!help->browser()->toPlainText().contains(helpFile));
        // The folder is shared by all tests, and the next row makes its own kind of file under the
        // same name.
        QVERIFY(QFile::remove(helpFile));
    }
};

// Makes the application object and runs the private slots, each with its _data rows. The include
// that follows is needed because a class with Q_OBJECT is defined in this source file, not in a
// header.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
