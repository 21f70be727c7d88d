#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QTextBrowser;

namespace norvat {

// The help file as a window of the program: one HTML document (named by the application's
// "helpFile" property, beside the executable) with a contents section and a topic for each
// help context number. That file is the Indonesian help; the help of another interface
// language lies beside it, named with the language's code before the extension
// ("norvat.en.HLP"), and has the same anchors. A missing or unreadable file is reported
// inside the viewer.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner);

    // The viewer that belongs to the window of `from`, created on first use.
    static HelpViewer* of(QWidget* from);

    void showTopic(int context);
    void showContents();

    // The document of the interface language, or the Indonesian one when that language's
    // document is missing or cannot be read.
    QString helpFile() const;
    // The topic shown, by its anchor in the document ("isi" for the contents); empty when
    // the file could not be read.
    QString currentAnchor() const;

    QTextBrowser* browser() const { return browser_; }
    QAction* backAction() const { return back_; }
    QAction* forwardAction() const { return forward_; }
    QAction* contentsAction() const { return contents_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showAnchor(const QString& anchor);
    // Puts the text caret at the start of the topic shown, for reading on from there.
    void placeCaretAtTopic();
    // Puts it at the start of the first line in view, where a step back left the reader.
    void placeCaretAtView();
    void reportUnreadable(const QString& fileName);
    void bringToFront();

    QTextBrowser* browser_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* contents_ = nullptr;
    bool unreadable_ = false;
    // The topic stays at the top through resizes until the reader scrolls.
    bool keepAnchorAtTop_ = false;
};

// The two help commands. `from` is the window that asks; the viewer opens beside it.
void showHelpTopic(QWidget* from, int context);
void showHelpContents(QWidget* from);

// Tests take the requests instead of the viewer; `helpContentsRequest` stands for the
// contents. An empty function restores the viewer.
constexpr int helpContentsRequest = 0;
void setHelpRequestHandler(std::function<void(int)> handler);

} // namespace norvat
