#include "forms/help_viewer.h"

#include "calc/text/interface_language.h"
#include "controls/page_colours.h"
#include "controls/pictures.h"
#include "controls/readable_text_browser.h"
#include "forms/help_colours.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace norvat {

namespace {

const QString contentsAnchor = QStringLiteral("isi");

QString topicAnchor(int context) {
    return QStringLiteral("topik-%1").arg(context);
}

std::function<void(int)>& requestHandler() {
    static std::function<void(int)> handler;
    return handler;
}

// Far above any help document; a bigger file would only stall the window.
constexpr qint64 largestHelpFile = 4 * 1024 * 1024;

// A regular file that opens: a pipe or a device would block the reading.
bool readable(const QString& fileName) {
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || !info.isFile() || info.size() > largestHelpFile)
        return false;
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly);
}

// The document of `language` beside the Indonesian one, named with the language's code
// before the extension: "norvat.en.HLP" beside "norvat.HLP".
QString documentInLanguage(const QString& indonesianDocument, const QString& language) {
    const QFileInfo info(indonesianDocument);
    QString name = info.completeBaseName() + QLatin1Char('.') + language;
    if (!info.suffix().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    return info.path() + QLatin1Char('/') + name;
}

// Where the anchor of that name stands in the document; -1 when it has none.
int anchorPosition(const QTextDocument* document, const QString& name) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().anchorNames().contains(name))
                return fragment.position();
        }
    }
    return -1;
}

// The document as the viewer shows it: its colours suited to the colour scheme, and read
// anew when the scheme changes.
class HelpText : public ReadableTextBrowser {
public:
    using ReadableTextBrowser::ReadableTextBrowser;

    // Runs after every move to another place, the document's own links included, which
    // the browser does not announce as a change of source. `inHistory` tells a step back
    // or forward, which returns to the view the reader left there.
    std::function<void(bool inHistory)> afterNavigation;

    void backward() override {
        QTextBrowser::backward();
        navigated(true);
    }

    void forward() override {
        QTextBrowser::forward();
        navigated(true);
    }

    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !resource.isValid())
            return resource;
        const QString html = resource.userType() == QMetaType::QByteArray
                                 ? QString::fromUtf8(resource.toByteArray())
                                 : resource.toString();
        shownDark_ = isDarkScheme(palette());
        return htmlForScheme(html, palette());
    }

protected:
    // Tab goes to the next link after the caret, Shift+Tab to the one before it. Without a
    // link chosen the browser would start over from the document's start or end, so a
    // one-character choice beside the caret tells it where the reader is.
    bool focusNextPrevChild(bool next) override {
        const QTextCursor caret = textCursor();
        if (!caret.hasSelection()) {
            QTextCursor beside = caret;
            const int end = document()->characterCount() - 1;
            if (next && caret.position() > 0)
                beside.setPosition(caret.position() - 1, QTextCursor::KeepAnchor);
            else if (!next && caret.position() < end)
                beside.setPosition(caret.position() + 1, QTextCursor::KeepAnchor);
            setTextCursor(beside);
        }
        const QTextCursor chosen = textCursor();
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        // No link that way: the caret stays where the reader left it.
        if (textCursor() == chosen)
            setTextCursor(caret);
        return moved;
    }

    void doSetSource(const QUrl& address, QTextDocument::ResourceType type) override {
        QTextBrowser::doSetSource(address, type);
        navigated(false);
    }

    void changeEvent(QEvent* event) override {
        QTextBrowser::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && !source().isEmpty() &&
            isDarkScheme(palette()) != shownDark_)
            readAgain();
    }

private:
    void navigated(bool inHistory) {
        if (afterNavigation)
            afterNavigation(inHistory);
    }

    // Reading the document again keeps the reader's place: the caret and the view.
    void readAgain() {
        const int caret = textCursor().position();
        const int scrolled = verticalScrollBar()->value();
        reload();
        QTextCursor cursor(document());
        cursor.setPosition(qMin(caret, document()->characterCount() - 1));
        setTextCursor(cursor);
        verticalScrollBar()->setValue(scrolled);
    }

    bool shownDark_ = false;
};

} // namespace

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Bantuan Norvat"));
    setWindowIcon(commandPicture(10));
    // Closing the main window ends the program even while help is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 560);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("HelpToolbar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    contents_ = bar->addAction(commandPicture(10), tr("Isi"));
    contents_->setObjectName(QStringLiteral("HelpContentsButton"));
    back_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Kembali"));
    back_->setObjectName(QStringLiteral("HelpBackButton"));
    back_->setShortcut(QKeySequence::Back);
    forward_ = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Maju"));
    forward_->setObjectName(QStringLiteral("HelpForwardButton"));
    forward_->setShortcut(QKeySequence::Forward);

    auto* text = new HelpText(this);
    browser_ = text;
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(tr("Bantuan Norvat"));
    // The document links only to its own topics; nothing goes out to the network.
    browser_->setOpenExternalLinks(false);
    // A caret that the arrow keys move, so a screen reader can read the text line by line.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser_->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_, 1);

    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(contents_, &QAction::triggered, this, &HelpViewer::showContents);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { keepAnchorAtTop_ = false; });
    text->afterNavigation = [this](bool inHistory) {
        keepAnchorAtTop_ = !inHistory;
        if (inHistory)
            placeCaretAtView();
        else
            placeCaretAtTopic();
    };
}

HelpViewer* HelpViewer::of(QWidget* from) {
    QWidget* owner = from ? from->window() : nullptr;
    if (owner) {
        if (auto* viewer = owner->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly))
            return viewer;
    }
    auto* viewer = new HelpViewer(owner);
    // A dialog owns the help it asked for, or its modality would block the help. When the
    // dialog closes, help that is still open stays for the reader with the window below.
    if (auto* dialog = qobject_cast<QDialog*>(owner); dialog && dialog->parentWidget()) {
        // Help of a dialog stands above it: a window manager keeps a window that belongs
        // to another (a transient one) above its owner, where a plain window could open
        // behind a dialog shown full-screen. It keeps the buttons of a plain window.
        viewer->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
        connect(dialog, &QDialog::finished, viewer, [viewer, dialog] {
            if (!viewer->isVisible())
                return;
            const QRect place = viewer->geometry();
            viewer->setParent(dialog->parentWidget()->window(), Qt::Window);
            viewer->setGeometry(place);
            viewer->show();
        });
    }
    return viewer;
}

QString HelpViewer::helpFile() const {
    const QString indonesian = qApp->property("helpFile").toString();
    const QString language = interfaceLanguage();
    if (indonesian.isEmpty() || language.isEmpty() || language == QLatin1String("id"))
        return indonesian;
    // A help in Indonesian serves the reader better than none.
    const QString translated = documentInLanguage(indonesian, language);
    return readable(translated) ? translated : indonesian;
}

QString HelpViewer::currentAnchor() const {
    const QUrl source = browser_->source();
    if (unreadable_ || source.isEmpty())
        return {};
    return source.hasFragment() ? source.fragment() : contentsAnchor;
}

void HelpViewer::showTopic(int context) {
    showAnchor(topicAnchor(context));
}

void HelpViewer::showContents() {
    showAnchor(contentsAnchor);
}

void HelpViewer::showAnchor(const QString& anchor) {
    // Reopening the viewer is a new visit: the way back does not lead into the last one.
    const bool newVisit = !isVisible();
    const QString fileName = helpFile();
    if (!readable(fileName)) {
        reportUnreadable(fileName);
    } else {
        QUrl address = QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath());
        address.setFragment(anchor);
        // After a report the browser may still think it shows the file; make it read anew.
        if (unreadable_)
            browser_->setSource(QUrl());
        unreadable_ = false;
        browser_->setSource(address, QTextDocument::HtmlResource);
        if (newVisit)
            browser_->clearHistory();
        // Asking again for the topic shown is no navigation, but the reader expects the
        // caret back at its start.
        placeCaretAtTopic();
    }
    bringToFront();
}

void HelpViewer::placeCaretAtView() {
    // The first paragraph that starts in the view. The browser lays the document out bit
    // by bit, and asking for a paragraph's place lays it out as far as that.
    const QTextDocument* document = browser_->document();
    const int top = browser_->verticalScrollBar()->value();
    QTextBlock block = document->begin();
    while (block.next().isValid() &&
           document->documentLayout()->blockBoundingRect(block).top() < top)
        block = block.next();
    browser_->setTextCursor(QTextCursor(block));
}

void HelpViewer::placeCaretAtTopic() {
    const QString anchor = currentAnchor();
    if (anchor.isEmpty())
        return;
    const int position = anchorPosition(browser_->document(), anchor);
    QTextCursor caret(browser_->document());
    caret.setPosition(qMax(position, 0));
    browser_->setTextCursor(caret);
    // The caret is inside the topic's first line; the view still starts with that line.
    browser_->scrollToAnchor(anchor);
}

void HelpViewer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A window manager may size the window only after the topic was scrolled into view.
    const QString anchor = currentAnchor();
    if (keepAnchorAtTop_ && !anchor.isEmpty())
        browser_->scrollToAnchor(anchor);
}

void HelpViewer::reportUnreadable(const QString& fileName) {
    unreadable_ = true;
    browser_->clearHistory();
    browser_->setHtml(tr("<h3>Bantuan tidak dapat dibuka</h3>"
                         "<p>Berkas bantuan <b>%1</b> tidak ditemukan atau tidak dapat dibaca.</p>"
                         "<p>Berkas ini seharusnya terletak di folder yang sama dengan program "
                         "Norvat. Pasang ulang Norvat untuk memulihkannya.</p>")
                          .arg(fileName.isEmpty() ? tr("(tanpa nama)") : fileName.toHtmlEscaped()));
}

void HelpViewer::bringToFront() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    browser_->setFocus(Qt::OtherFocusReason);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void showHelpTopic(QWidget* from, int context) {
    if (requestHandler()) {
        requestHandler()(context);
        return;
    }
    HelpViewer::of(from)->showTopic(context);
}

void showHelpContents(QWidget* from) {
    if (requestHandler()) {
        requestHandler()(helpContentsRequest);
        return;
    }
    HelpViewer::of(from)->showContents();
}

void setHelpRequestHandler(std::function<void(int)> handler) {
    requestHandler() = std::move(handler);
}

} // namespace norvat
