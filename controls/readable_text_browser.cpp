#include "controls/readable_text_browser.h"

#include "controls/text_boundaries.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace norvat {

namespace {

// The marks a text document holds where a frame (a table's cell) begins and ends.
constexpr QChar cellStart(0xfdd0);
constexpr QChar tableEnd(0xfdd1);

// The browser's text as a screen reader asks for it: lines are the lines on the screen,
// the caret is the browser's cursor.
class ReadableTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadableTextAccessible(ReadableTextBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // --- Text --------------------------------------------------------------------------

    int characterCount() const override { return document()->characterCount() - 1; }

    QString text(int startOffset, int endOffset) const override {
        // Character by character: a selection that reaches into a table grows to whole
        // cells, and would hold more than the offsets say.
        const int start = clamped(startOffset);
        const int end = clamped(endOffset);
        QString text;
        text.reserve(std::max(0, end - start));
        for (int position = start; position < end; ++position) {
            const QChar character = document()->characterAt(position);
            // The paragraph and line separators are line ends to a reader; so are the marks
            // where a table's cell starts and where the table ends, which a reader drops and
            // so glued the cells of a row into one word.
            const bool lineEnd = character == QChar::ParagraphSeparator ||
                                 character == QChar::LineSeparator || character == cellStart ||
                                 character == tableEnd;
            text += lineEnd ? QChar(u'\n') : character;
        }
        return text;
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return boundaries().answer(TextBoundaries::Side::At, offset, boundary, startOffset,
                                       endOffset);
        return lineAt(offset, startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return boundaries().answer(TextBoundaries::Side::Before, offset, boundary, startOffset,
                                       endOffset);
        int start = 0;
        int end = 0;
        lineAt(offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return lineAt(start - 1, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return boundaries().answer(TextBoundaries::Side::After, offset, boundary, startOffset,
                                       endOffset);
        int start = 0;
        int end = 0;
        lineAt(offset, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        return lineAt(end, startOffset, endOffset);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // One run per stretch of like text, so a reader builds whole lines from them.
        const QTextBlock block = document()->findBlock(clamped(offset));
        *startOffset = block.position();
        *endOffset = std::min(block.position() + block.length(), characterCount());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.contains(offset)) {
                *startOffset = fragment.position();
                *endOffset = fragment.position() + fragment.length();
                break;
            }
        }
        return {};
    }

    // --- Caret and selection ---------------------------------------------------------

    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override { browser()->setTextCursor(cursorAt(position)); }

    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const QTextCursor caret = browser()->textCursor();
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && caret.hasSelection()) {
            *startOffset = caret.selectionStart();
            *endOffset = caret.selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0)
            return;
        QTextCursor caret = browser()->textCursor();
        caret.clearSelection();
        browser()->setTextCursor(caret);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        QTextCursor range = cursorAt(startOffset);
        range.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        browser()->setTextCursor(range);
    }

    // --- Places on the screen --------------------------------------------------------

    QRect characterRect(int offset) const override {
        const QTextCursor at = cursorAt(offset);
        QRect place = browser()->cursorRect(at);
        const QString character = text(clamped(offset), clamped(offset + 1));
        place.setWidth(std::max(
            1, QFontMetrics(at.charFormat().font())
                   .horizontalAdvance(character.isEmpty() ? QStringLiteral(" ") : character)));
        return QRect(browser()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }

    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        if (!browser()->viewport()->rect().contains(local))
            return -1;
        return browser()->cursorForPosition(local).position();
    }

    void scrollToSubstring(int startIndex, int) override {
        const QRect place = browser()->cursorRect(cursorAt(startIndex));
        QScrollBar* bar = browser()->verticalScrollBar();
        bar->setValue(bar->value() + place.top());
    }

private:
    ReadableTextBrowser* browser() const { return static_cast<ReadableTextBrowser*>(widget()); }
    QTextDocument* document() const { return browser()->document(); }
    int clamped(int offset) const {
        return offset == -1 ? characterCount() : std::clamp(offset, 0, characterCount());
    }
    // Words, sentences and paragraphs by scans that always end (the toolkit's loop at the
    // text's end); lines are the screen's, below.
    TextBoundaries boundaries() const { return TextBoundaries(text(0, characterCount())); }
    QTextCursor cursorAt(int offset) const {
        QTextCursor cursor(document());
        cursor.setPosition(clamped(offset));
        return cursor;
    }

    // The line on the screen that holds the offset, with the break or space that ends it,
    // so the next line starts where this one ends.
    QString lineAt(int offset, int* startOffset, int* endOffset) const {
        const QTextBlock block = document()->findBlock(clamped(offset));
        int start = block.position();
        int end = block.position() + block.length();
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(clamped(offset) - block.position()) : QTextLine();
        if (line.isValid()) {
            start = block.position() + line.textStart();
            end = start + line.textLength();
            if (line.lineNumber() == layout->lineCount() - 1)
                ++end; // the paragraph's end
        }
        *startOffset = start;
        *endOffset = std::min(end, characterCount());
        return text(*startOffset, *endOffset);
    }
};

bool inTable(const QTextBlock& block) {
    return block.isValid() && QTextCursor(block).currentTable() != nullptr;
}

// Where Down (or Up) takes the caret when its block or the one it goes to is a table's
// cell: the start of the next (or previous) line, which is the next block's first line
// (or the previous block's last) at the block's end; -1 where the toolkit's move stands.
int tableStep(const QTextCursor& caret, bool down) {
    const QTextBlock block = caret.block();
    QTextBlock next = down ? block.next() : block.previous();
    // The block that only ends a table is no line to read.
    if (next.isValid() && caret.document()->characterAt(next.position()) == tableEnd)
        next = down ? next.next() : next.previous();
    if (!inTable(block) && !inTable(next))
        return -1;
    const QTextLayout* layout = block.layout();
    const QTextLine line =
        layout ? layout->lineForTextPosition(caret.positionInBlock()) : QTextLine();
    if (line.isValid()) {
        const int other = line.lineNumber() + (down ? 1 : -1);
        if (other >= 0 && other < layout->lineCount())
            return block.position() + layout->lineAt(other).textStart();
    }
    if (!next.isValid())
        return -1;
    const QTextLayout* nextLayout = next.layout();
    if (down || !nextLayout || nextLayout->lineCount() == 0)
        return next.position();
    return next.position() + nextLayout->lineAt(nextLayout->lineCount() - 1).textStart();
}

QAccessibleInterface* readableTextFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("norvat::ReadableTextBrowser"))
        return new ReadableTextAccessible(static_cast<ReadableTextBrowser*>(object));
    return nullptr;
}

} // namespace

ReadableTextBrowser::ReadableTextBrowser(QWidget* parent) : QTextBrowser(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(readableTextFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void ReadableTextBrowser::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool down = event->key() == Qt::Key_Down;
    if (plain && (down || event->key() == Qt::Key_Up)) {
        if (const int to = tableStep(textCursor(), down); to >= 0) {
            QTextCursor caret(document());
            caret.setPosition(to);
            setTextCursor(caret);
            ensureCursorVisible();
            event->accept();
            return;
        }
    }
    QTextBrowser::keyPressEvent(event);
}

} // namespace norvat
