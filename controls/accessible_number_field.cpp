/*
 * Gives three number field classes an accessible interface that reads and edits the line edit
 * directly. The factory matches a field by class name and wraps it; every answer is then taken
 * from the live QLineEdit, with nothing cached. Changes to the text, whether of the whole value or
 * of a part, all pass through setWhole, which lets the field's validator decide. Text before, at
 * and after an offset is not overridden here, so QAccessibleTextInterface works it out from the
 * text and the character count.
 */
#include "controls/accessible_number_field.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace norvat {

namespace {

class AccessibleNumberField : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface {
public:
    explicit AccessibleNumberField(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // Both text interfaces have to be named here, or a reader asking for them would get only what
    // QAccessibleWidget offers. Each cast picks the address of the right base, which is lost once
    // the pointer is a void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(t);
    }

    // Only the value is the field's text. A name or description set by a reader goes to the base
    // class and never touches the number.
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            setWhole(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // Text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has one selection at most, so index 0 is the only valid one. Any other
        // index, or no selection, leaves the 0 and 0 set above.
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // There is no second selection to add, so this replaces the one there is.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        // Offsets become a start and a length: 2 and 5 select three characters from position 2.
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // Without this, reversed offsets such as 3 and 2 would give mid() the length -1, and it
        // would return the rest of the text.
        if (startOffset > endOffset)
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    QRect characterRect(int offset) const override {
        // Where the glyph stands: the text's start (as the field aligns it) plus the width
        // of what comes before it.
        const QString shown = edit()->displayText();
        const QFontMetrics metrics(edit()->font());
        const QRect area = textArea();
        const int width = metrics.horizontalAdvance(shown);
        // With a text area from x = 10, 200 wide, right() is 209. A text 60 wide then starts at
        // 149 when right-aligned, at 10 + (200 - 60) / 2 = 80 when centred, and at 10 otherwise.
        const int start = (edit()->alignment() & Qt::AlignRight) ? area.right() - width
                          : (edit()->alignment() & Qt::AlignHCenter)
                              ? area.left() + (area.width() - width) / 2
                              : area.left();
        const int x = start + metrics.horizontalAdvance(shown.left(offset));
        // At the offset just past the last character there is no glyph, so the rectangle has no
        // width but still marks where the caret would stand.
        const int glyph = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
        const QRect local(x, area.top(), glyph, area.height());
        // Readers work in screen coordinates, so only the corner is mapped; the size stays the
        // same. offsetAtPoint maps the other way.
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { edit()->setCursorPosition(startIndex); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // No attributes anywhere: one run over the whole text.
        const int count = characterCount();
        *startOffset = 0;
        *endOffset = offset < 0 || offset > count ? 0 : count;
        return {};
    }

    // Editable text.
    void deleteText(int startOffset, int endOffset) override {
        // text() returns a copy, so the field is untouched until setWhole takes the result. The
        // validator thus judges the whole new number and not the piece: removing 0 to 1 from "94"
        // offers it "4", and inserting "5" at 1 offers it "954".
        setWhole(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        setWhole(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        setWhole(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // A text the field could not have been typed into is refused, as typing it would be.
    void setWhole(QString text) {
        // Only Acceptable passes; an Intermediate text, which may stand while a user is still
        // typing, is refused here and the old text stays. validate() may rewrite its argument,
        // which is why `text` is taken by value and why the validator's form of it is what gets
        // set.
        if (const QValidator* validator = edit()->validator()) {
            int position = 0;
            if (validator->validate(text, position) != QValidator::Acceptable)
                return;
        }
        // setText emits textChanged but not textEdited, so code listening only for the user's
        // edits does not hear of this change.
        edit()->setText(text);
    }

    // The room for the text as the current style lays it out, in the field's own coordinates: the
    // frame is taken off by the style, then the field's own text margins.
    QRect textArea() const {
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.rect = edit()->rect();
        QRect area = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QMargins margins = edit()->textMargins();
        return area.marginsRemoved(margins);
    }
};

// The names are those of the meta-objects, namespace included. If a class is renamed without
// changing its name here, nothing fails to compile, but the field silently loses this interface.
// All three must derive from QLineEdit for the cast to hold.
QAccessibleInterface* numberFieldFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("norvat::CurrencyEdit") ||
        className == QLatin1String("norvat::FloatEdit") ||
        className == QLatin1String("norvat::CalcEdit"))
        return new AccessibleNumberField(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace

void installAccessibleNumberFields() {
    // The static's initialiser runs on the first call only; later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(numberFieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace norvat
