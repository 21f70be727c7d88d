// Qt's own dialogs, buttons and menus speak the interface's language: every dialog and
// context menu the program can show is opened offscreen, in each language that has a
// catalogue, and judged three ways: every text Qt looks up while it is built or shown has
// an entry in the catalogue, no visible text holds an English word, and no two of its
// texts share an access key. The file dialogs also keep their longer texts whole.

#include "calc/text/interface_language.h"
#include "controls/calc_edit.h"
#include "controls/colour_box.h"
#include "controls/currency_edit.h"
#include "controls/float_edit.h"
#include "controls/spin_edit.h"
#include "forms/command_guard.h"
#include "forms/help_viewer.h"
#include "forms/print_text_lines.h"
#include "forms/urecap.h"
#include "main_window_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <functional>

using namespace testing_support;

namespace {

// The catalogues of Qt's texts, one per language; Indonesian is the interface's.
const QStringList languages = {"id", "ms"};

QString catalogueFile(const QString& language, const char* suffix) {
    return QStringLiteral("qt_") + language + QLatin1String(suffix);
}

// One entry of a catalogue's source file.
struct CatalogueEntry {
    QString context, source, comment, translation;
};

QList<CatalogueEntry> readCatalogue(const QString& language) {
    QFile file(QStringLiteral(NORVAT_SOURCE_DIR "/translations/") + catalogueFile(language, ".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<CatalogueEntry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entries.append({context, {}, {}, {}});
        else if (xml.name() == QLatin1String("source"))
            entries.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            entries.last().comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            entries.last().translation = xml.readElementText();
    }
    return entries;
}

// The contexts of the program's own catalogues ("norvat_*.ts"): their texts are Norvat's,
// not Qt's, and have catalogues of their own.
QSet<QString> programContexts() {
    QSet<QString> contexts;
    const QDir folder(QStringLiteral(NORVAT_SOURCE_DIR "/translations"));
    for (const QString& name : folder.entryList({QStringLiteral("norvat_*.ts")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("name"))
                contexts << xml.readElementText();
    }
    return contexts;
}

// Consulted before the program's own translators: notes every text Qt asks for that the
// catalogue has no entry for, and then lets the lookup go on as usual.
class MissingTextRecorder : public QTranslator {
public:
    mutable QStringList missing;

    bool loadCatalogue(const QString& language) {
        return catalogue_.load(QString::fromLatin1(norvat::translationsFolder) + '/' +
                               catalogueFile(language, ".qm"));
    }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        static const QSet<QString> ownContexts = programContexts();
        if (ownContexts.contains(QString::fromUtf8(context)))
            return QString();
        if (catalogue_.translate(context, sourceText, disambiguation, n).isEmpty()) {
            QString entry = QStringLiteral("%1 | %2").arg(QString::fromUtf8(context),
                                                          QString::fromUtf8(sourceText));
            if (disambiguation && *disambiguation)
                entry += QStringLiteral(" | ") + QString::fromUtf8(disambiguation);
            if (!missing.contains(entry))
                missing << entry;
        }
        return QString();
    }

    bool isEmpty() const override { return false; }

private:
    QTranslator catalogue_;
};

// The words of the catalogue's English source texts that its translations never use, and
// the common words of a dialog: an English word on a window is one of them. Words the
// translations keep (OK, PDF, A4) are names here.
QSet<QString> englishWords(const QString& language) {
    QSet<QString> english = {
        "file",   "files",       "name",      "type",        "size",       "date",    "modified",
        "folder", "directory",   "computer",  "look",        "in",         "print",   "printer",
        "page",   "pages",       "paper",     "copies",      "cancel",     "yes",     "no",
        "open",   "save",        "close",     "apply",       "properties", "options", "all",
        "select", "copy",        "paste",     "cut",         "undo",       "redo",    "delete",
        "of",     "to",          "from",      "the",         "and",        "or",      "custom",
        "color",  "colors",      "basic",     "new",         "back",       "forward", "parent",
        "view",   "list",        "detail",    "show",        "hidden",     "rename",  "replace",
        "want",   "do",          "you",       "already",     "exists",     "warning", "question",
        "error",  "information", "help",      "reset",       "discard",    "abort",   "retry",
        "ignore", "portrait",    "landscape", "orientation", "margins"};
    // Indonesian writes "file" too: the program's own "File Norvat".
    const QSet<QString> shared = {"file"};
    // Key caps and paper sizes are names.
    const QSet<QString> names = {"QShortcut", "QPageSize"};
    // Single letters are paper sizes (A4), access keys and the like.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    const auto addWords = [&word](QSet<QString>& words, const QString& text) {
        for (const QRegularExpressionMatch& match : word.globalMatch(QString(text).remove('&')))
            words << match.captured().toLower();
    };
    QSet<QString> kept;
    for (const CatalogueEntry& entry : readCatalogue(language))
        if (!names.contains(entry.context)) {
            addWords(english, entry.source);
            addWords(kept, entry.translation);
        }
    return english - kept - shared;
}

QString plain(const QString& text) {
    QString shown =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    // "&&" shows one ampersand; a single one marks the access key.
    return shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove('&')
        .replace('\x01', '&');
}

void addItemTexts(QStringList& texts, const QAbstractItemModel* model, bool rows) {
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    if (rows)
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, 0).data().toString();
}

// What a user reads on a window: captions, labels, buttons, tool tips, list entries and
// column headers. The names of files and folders in a file dialog's list are the user's.
QStringList visibleTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        texts << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->placeholderText();
        else if (auto* view = qobject_cast<QAbstractItemView*>(widget))
            addItemTexts(texts, view->model(),
                         view->objectName() != "listView" && view->objectName() != "treeView");
        else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            for (QAction* action : menu->actions())
                texts << action->text() << action->shortcut().toString(QKeySequence::NativeText);
        }
    }
    if (auto* menu = qobject_cast<QMenu*>(window))
        for (QAction* action : menu->actions())
            texts << action->text() << action->shortcut().toString(QKeySequence::NativeText);
    QStringList shown;
    for (const QString& text : std::as_const(texts))
        if (!text.trimmed().isEmpty())
            shown << plain(text);
    return shown;
}

// The access key of a text ("&Buka" is B), or nothing.
QChar accessKey(const QString& text) {
    for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size();
         i = text.indexOf('&', i + 2))
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
    return {};
}

// The texts of `window` whose access key another text there has too: Alt and the letter
// would reach only one of them at a time.
QStringList sharedAccessKeys(QWidget* window) {
    QStringList texts;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
    }
    if (auto* menu = qobject_cast<QMenu*>(window))
        for (QAction* action : menu->actions())
            texts << action->text();
    QHash<QChar, QStringList> byKey;
    for (const QString& text : std::as_const(texts))
        if (const QChar key = accessKey(text); !key.isNull())
            byKey[key] << text;
    QStringList shared;
    for (const QStringList& same : std::as_const(byKey))
        if (same.size() > 1)
            shared << same.join(" / ");
    return shared;
}

// Runs `answer` on the first modal dialog or pop-up menu that `wanted` accepts, from the
// event loop that shows it.
void whenShown(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(&pendingAnswers());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, wanted, answer] {
        for (QWidget* shown :
             {QApplication::activePopupWidget(), QApplication::activeModalWidget()})
            if (shown && shown->isVisible() && wanted(shown)) {
                timer->stop();
                timer->setParent(nullptr);
                timer->deleteLater();
                answer(shown);
                return;
            }
    });
    timer->start();
}

bool isMenu(QWidget* widget) {
    return qobject_cast<QMenu*>(widget) != nullptr;
}

bool isClass(QWidget* widget, const char* name) {
    return widget->inherits(name);
}

} // namespace

class QtTextsTest : public QObject, public MainWindowFixture {
    Q_OBJECT

    MissingTextRecorder recorder;
    QSet<QString> english;
    // Where each dialog's English was found: "dialog: text".
    QStringList englishFound;
    // Texts of one window that share an access key: "dialog: text / text".
    QStringList accessKeysShared;

    // Notes the English words visible on `window`, under the name `where`.
    // A question box of the program keeps its own caption ("Confirm", "Warning"): that is
    // the program's text, not Qt's, and `ownCaption` leaves it out.
    void look(const QString& where, QWidget* window, bool ownCaption = false) {
        QApplication::processEvents();
        const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
        QStringList texts = visibleTexts(window);
        if (ownCaption)
            texts.removeOne(window->windowTitle());
        for (const QString& same : sharedAccessKeys(window))
            accessKeysShared << where + ": " + same;
        for (QString text : std::as_const(texts)) {
            // Paths are names: the user's folders and files.
            text.remove(QRegularExpression(QStringLiteral("\\S*/\\S*")));
            for (const QRegularExpressionMatch& match : word.globalMatch(text))
                if (english.contains(match.captured().toLower())) {
                    englishFound << where + ": " + text;
                    break;
                }
        }
    }

    // The context menu of `widget` as a right click opens it.
    void lookAtContextMenu(const QString& where, QWidget* widget) {
        bool seen = false;
        whenShown(isMenu, [&](QWidget* menu) {
            look(where, menu);
            seen = true;
            static_cast<QMenu*>(menu)->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        QTRY_VERIFY2(seen, qPrintable(where));
    }

    // Looks at the next message box and closes it as Escape would.
    void lookAtNextMessageBox(const QString& where) {
        whenShown([](QWidget* shown) { return qobject_cast<QMessageBox*>(shown) != nullptr; },
                  [this, where](QWidget* shown) {
                      auto* box = static_cast<QMessageBox*>(shown);
                      look(where, box);
                      if (QAbstractButton* escape = box->escapeButton())
                          escape->click();
                      else
                          box->reject();
                  });
    }

    // Opens the file dialog named `name` with `command` and looks at it, its list's
    // context menu and, with `typed`, the message it shows when that name is confirmed.
    void lookAtFileDialog(const QString& name, const std::function<void()>& command,
                          const QString& typed = {}) {
        bool seen = false;
        whenModalShown(name, [&](QWidget* widget) {
            auto* dialog = static_cast<QFileDialog*>(widget);
            dialog->setDirectory(work->path());
            look(name, dialog);
            if (auto* detail = dialog->findChild<QToolButton*>("detailModeButton"))
                detail->click();
            look(name + " (rincian)", dialog);
            // The menus of the list, its column headers and the side bar's places.
            if (auto* list = dialog->findChild<QTreeView*>("treeView")) {
                lookAtContextMenu(name + " (menu)", list->viewport());
                lookAtContextMenu(name + " (kolom)", list->header()->viewport());
            }
            if (auto* sideBar = dialog->findChild<QListView*>("sidebar"))
                lookAtContextMenu(name + " (tempat)", sideBar->viewport());
            if (!typed.isEmpty()) {
                lookAtNextMessageBox(name + " (" + typed + ")");
                dialog->findChild<QLineEdit*>("fileNameEdit")->setText(workFile(typed));
                static_cast<QDialog*>(dialog)->accept();
            }
            seen = true;
            dialog->reject();
        });
        command();
        QTRY_VERIFY2(seen, qPrintable(name));
        QCOMPARE(dropPendingAnswers(), 0);
    }

private slots:
    // Every test runs once for each language.
    void initTestCase_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void initTestCase() {
        // The file dialogs keep their columns and places in the user's settings: the test
        // keeps its own, started afresh.
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QSettings::UserScope, "QtProject").remove("FileDialog");
    }

    void init() {
        QFETCH_GLOBAL(QString, language);
        // Deleting a translator uninstalls it.
        qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
        // Qt's catalogue, and Norvat's own where the language has them.
        QVERIFY(norvat::installTranslations(language) >= 1);
        QVERIFY(recorder.loadCatalogue(language));
        QCoreApplication::removeTranslator(&recorder);
        QCoreApplication::installTranslator(&recorder);
        english = englishWords(language);
        QVERIFY(english.contains("cancel"));
        useFreshFolders();
        openWindow();
        recorder.missing.clear();
        englishFound.clear();
        accessKeysShared.clear();
    }

    void cleanup() {
        closeWindow();
        // One line each: a failure message would be cut short.
        for (const QString& entry : std::as_const(recorder.missing))
            qWarning("without a translation: %s", qPrintable(entry));
        for (const QString& text : std::as_const(englishFound))
            qWarning("English left: %s", qPrintable(text));
        for (const QString& texts : std::as_const(accessKeysShared))
            qWarning("one access key: %s", qPrintable(texts));
        QVERIFY2(recorder.missing.isEmpty(), "Qt texts without a translation");
        QVERIFY2(englishFound.isEmpty(), "English left on a dialog");
        QVERIFY2(accessKeysShared.isEmpty(), "texts sharing an access key");
    }

    void messageBoxesOfEveryKind() {
        // The save prompt, the reset question and the error box.
        whenModalShown("SavePrompt", [this](QWidget* box) {
            look("SavePrompt", box, true);
            static_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
        });
        enter(window->netsalary, "1000");
        window->tlbNewCalculationClick();
        whenModalShown("ResetQuestion", [this](QWidget* box) {
            look("ResetQuestion", box, true);
            static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        });
        window->tlbResetAllClick();
        whenModalShown("ErrorBox", [this](QWidget* box) {
            look("ErrorBox", box);
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        norvat::showErrorBox(window.get(), "Gagal");
        QCOMPARE(dropPendingAnswers(), 0);
    }

    void fileDialogs() {
        writeFile(workFile("ada.nvt"), "[Norvat]\n");
        // The save dialogs ask before replacing a file, the folder dialog warns of a
        // missing folder.
        lookAtFileDialog("opendlg", [this] { window->tlbOpenClick(); });
        lookAtFileDialog(
            "SaveDlg", [this] { window->FileSaveAsClick(); }, "ada.nvt");
        norvat::TfrmRecap recap(window.get(), work->path(), 2004, {});
        lookAtFileDialog(
            "FolderDlg", [&recap] { recap.btnFolderClick(); }, "tidak-ada");
        lookAtFileDialog(
            "CsvDlg", [&recap] { recap.btnEksporCsvClick(); }, "ada.nvt");
    }

    // Long type texts ("dokumen teks polos"), file names and translated places were cut short.
    void fileDialogsShowTheirTextsWhole() {
        writeFile(workFile("Zakat Desember 2026.nvt"), "[Norvat]\n");
        QList<int> cut;
        whenModalShown("opendlg", [&](QWidget* widget) {
            auto* dialog = static_cast<QFileDialog*>(widget);
            dialog->setDirectory(work->path());
            auto* view = dialog->findChild<QTreeView*>("treeView");
            auto* sideBar = dialog->findChild<QListView*>("sidebar");
            dialog->findChild<QToolButton*>("detailModeButton")->click();
            QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
            // The type comes from the MIME database after the name.
            QTRY_VERIFY(!view->model()->index(0, 2, view->rootIndex()).data().toString().isEmpty());
            for (int column = 0; column < view->header()->count(); ++column)
                if (view->header()->sectionSize(column) <
                    static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column))
                    cut << column;
            if (sideBar->viewport()->width() < sideBar->sizeHintForColumn(0))
                cut << -1;
            dialog->reject();
        });
        window->tlbOpenClick();
        QVERIFY2(cut.isEmpty(), "columns cut short (-1: the side bar)");
    }

    // Qt keeps the file dialog's columns in settings that every Qt program shares: fitted
    // columns stored as they are would no longer resize in other programs' dialogs.
    void fileDialogsLeaveTheSharedColumnsResizable() {
        whenModalShown("opendlg", [](QWidget* dialog) {
            dialog->findChild<QToolButton*>("detailModeButton")->click();
            static_cast<QDialog*>(dialog)->reject();
        });
        window->tlbOpenClick();
        window.reset(); // the dialog stores its settings as it goes
        const QByteArray stored = QSettings(QSettings::UserScope, "QtProject")
                                      .value("FileDialog/treeViewHeader")
                                      .toByteArray();
        QStandardItemModel model(0, 4);
        QHeaderView header(Qt::Horizontal);
        header.setModel(&model);
        QVERIFY(header.restoreState(stored));
        for (int column = 0; column < header.count(); ++column)
            QCOMPARE(header.sectionResizeMode(column), QHeaderView::Interactive);
    }

    void printDialogAndPageSetup() {
        QPrinter& printer = norvat::keptPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(workFile("laporan.pdf"));
        writeFile(workFile("laporan.pdf"), "%PDF-1.4\n");
        bool seen = false;
        whenModalShown("printdlg", [&](QWidget* dialog) {
            look("printdlg", dialog);
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->objectName() == "options" || button->text().contains(">>"))
                    button->click();
            look("printdlg (pilihan)", dialog);
            whenShown([](QWidget* w) { return isClass(w, "QPrintPropertiesDialog"); },
                      [&](QWidget* properties) {
                          for (auto* tabs : properties->findChildren<QTabWidget*>())
                              for (int i = 0; i < tabs->count(); ++i) {
                                  tabs->setCurrentIndex(i);
                                  look("properties", properties);
                              }
                          static_cast<QDialog*>(properties)->reject();
                      });
            if (auto* properties = dialog->findChild<QPushButton*>("properties"))
                properties->click();
            // The chooser of the output file, and the question before replacing it.
            whenShown([](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                      [this](QWidget* chooser) {
                          look("printdlg (berkas)", chooser);
                          static_cast<QDialog*>(chooser)->reject();
                      });
            dialog->findChild<QAbstractButton*>("fileBrowser")->click();
            lookAtNextMessageBox("printdlg (ganti)");
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            seen = true;
            static_cast<QDialog*>(dialog)->reject();
        });
        norvat::printTextLines(window.get(), "Norvat 2.0 - ", {});
        QTRY_VERIFY(seen);
        QCOMPARE(dropPendingAnswers(), 0);
    }

    void colourDialog() {
        norvat::ColourBox box;
        whenModalShown("ColorDialog", [this](QWidget* dialog) {
            look("ColorDialog", dialog);
            static_cast<QDialog*>(dialog)->reject();
        });
        box.setCurrentIndex(1);
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(dropPendingAnswers(), 0);
    }

    // A text that only one catalogue knows stays English in the other languages.
    void everyCatalogueHasEveryText() {
        QFETCH_GLOBAL(QString, language);
        QTranslator catalogue;
        QVERIFY(catalogue.load(QString::fromLatin1(norvat::translationsFolder) + '/' +
                               catalogueFile(language, ".qm")));
        for (const QString& other : languages)
            for (const CatalogueEntry& entry : readCatalogue(other))
                if (catalogue
                        .translate(qPrintable(entry.context), qPrintable(entry.source),
                                   entry.comment.isEmpty() ? nullptr : qPrintable(entry.comment))
                        .isEmpty())
                    recorder.missing << entry.context + " | " + entry.source;
    }

    void contextMenus() {
        // A money field, a number field, a spin box, the pages' scroll bars and the help text.
        lookAtContextMenu("netsalary", window->netsalary);
        lookAtContextMenu("puregoldprice", window->puregoldprice);
        lookAtContextMenu("goldweight", window->goldweight);
        lookAtContextMenu("year", window->year);
        // The scroll bars of the pages, both ways.
        lookAtContextMenu("ScrollBox1", window->ScrollBox1->verticalScrollBar());
        lookAtContextMenu("ScrollBox1", window->ScrollBox1->horizontalScrollBar());
        norvat::HelpViewer viewer(window.get());
        viewer.browser()->setHtml("<p>Bantuan <a href='#x'>tautan</a></p>");
        std::unique_ptr<QMenu> menu(viewer.browser()->createStandardContextMenu(QPoint(5, 5)));
        look("help viewer", menu.get());
    }
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
