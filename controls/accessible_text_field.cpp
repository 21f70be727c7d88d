/*
 * Replaces the accessible interfaces of plain line edits and of spin boxes, date and time fields
 * included. LineEditText does the shared work of reading, selecting, measuring and editing, and
 * reaches its field through lineEdit(), which each of the two accessible classes supplies. Reading
 * goes through shown(), which hides what a password field holds, and changes to the text go
 * through setWhole, which respects read-only fields and validators. The factory chooses the class
 * when the toolkit asks for an interface, and nothing about the field is cached in it.
 */
#include "controls/accessible_text_field.h"

#include "controls/selection_after_focus.h"
#include "controls/text_boundaries.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace norvat {

namespace {

// A line edit's text as a screen reader reads and edits it. A field that hides what is
// typed (a password) shows a reader no text, as the toolkit does.
class LineEditText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    // Called for every answer and used without a null check, so an implementation must return a
    // live line edit as long as the interface is in use.
    virtual QLineEdit* lineEdit() const = 0;

    // Text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // The only selection a line edit can have is number 0; for other indexes the offsets stay
        // 0 and 0.
        if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
            return;
        *startOffset = lineEdit()->selectionStart();
        *endOffset = lineEdit()->selectionEnd();
    }
    int selectionCount() const override { return lineEdit()->hasSelectedText() ? 1 : 0; }
    // Replaces the present selection, since a line edit cannot hold two.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { lineEdit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return lineEdit()->cursorPosition(); }
    void setCursorPosition(int position) override { lineEdit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // A reversed range would turn into a negative length, and mid() reads -1 as "everything
        // from here on".
        if (startOffset > endOffset)
            return {};
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        // The text is passed through shown(), so for a hidden field the boundaries are looked for
        // in an empty string. The offset goes through caretOr first, as TextBoundaries has no
        // caret to ask.
        return TextBoundaries(shown()).answer(TextBoundaries::Side::Before, caretOr(offset),
                                              boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return TextBoundaries(shown()).answer(TextBoundaries::Side::At, caretOr(offset), boundary,
                                              startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return TextBoundaries(shown()).answer(TextBoundaries::Side::After, caretOr(offset),
                                              boundary, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        // Where the glyph stands: the text's start (as the field aligns it) plus the width
        // of what comes before it.
        const QString display = lineEdit()->displayText();
        const QFontMetrics metrics(lineEdit()->font());
        const QRect area = textArea();
        const int width = metrics.horizontalAdvance(display);
        // With a text area from x = 4, 120 wide, right() is 123. A text 50 wide starts at 73 when
        // right-aligned, at 4 + (120 - 50) / 2 = 39 when centred, and at 4 otherwise.
        const int start = (lineEdit()->alignment() & Qt::AlignRight) ? area.right() - width
                          : (lineEdit()->alignment() & Qt::AlignHCenter)
                              ? area.left() + (area.width() - width) / 2
                              : area.left();
        const int x = start + metrics.horizontalAdvance(display.left(offset));
        // An offset before the text or at its end has no glyph to measure. The test keeps at()
        // within the string, and the rectangle comes out with no width.
        const int glyph = offset >= 0 && offset < display.size()
                              ? metrics.horizontalAdvance(display.at(offset))
                              : 0;
        const QRect local(x, area.top(), glyph, area.height());
        return QRect(lineEdit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
    }
    // Moving the caret is what makes a line edit scroll, since it keeps the caret in view. So the
    // caret really moves, and the end of the substring is not taken into account.
    void scrollToSubstring(int startIndex, int) override {
        lineEdit()->setCursorPosition(startIndex);
    }
    // For "94", offsets 0 to 2 give the run 0 to 2, the last being the caret's place after the
    // text; -1 or 3 gives the empty run 0 to 0.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // No attributes anywhere: one run over the whole text.
        const int count = characterCount();
        *startOffset = 0;
        *endOffset = offset < 0 || offset > count ? 0 : count;
        return {};
    }

    // Editable text.
    void deleteText(int startOffset, int endOffset) override {
        // Starts from text() and not from shown(): for a password field shown() is empty, and an
        // edit built on it would throw away what was typed before.
        setWhole(lineEdit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        setWhole(lineEdit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        setWhole(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
    }

protected:
    // Any echo mode but Normal counts as hidden, so NoEcho and PasswordEchoOnEdit give an empty
    // text as well. characterCount is then 0, and the length is not revealed either.
    QString shown() const {
        return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString();
    }

    // A text the field could not have been typed into is refused, as typing it would be.
    void setWhole(QString text) {
        // A read-only line edit stops the user's typing but not setText, so a reader's edit has to
        // be turned away here.
        if (lineEdit()->isReadOnly())
            return;
        // The complete new text must be Acceptable; one that is merely Intermediate leaves the
        // field as it was. The validator may correct the string it is given, and the corrected
        // form is what is set below.
        if (const QValidator* validator = lineEdit()->validator()) {
            int position = 0;
            if (validator->validate(text, position) != QValidator::Acceptable)
                return;
        }
        // This emits textChanged but not textEdited, and puts the caret at the end of the new
        // text, wherever the edit was made.
        lineEdit()->setText(text);
    }

private:
    // A reader may ask at the caret by offset -2.
    int caretOr(int offset) const { return offset == -2 ? lineEdit()->cursorPosition() : offset; }

    // Follows the current style, which knows how thick its frame is, then takes off the margins
    // set on the field. The result is in the line edit's own coordinates; characterRect maps it to
    // the screen.
    QRect textArea() const {
        QStyleOptionFrame option;
        option.initFrom(lineEdit());
        option.rect = lineEdit()->rect();
        const QRect area =
            lineEdit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, lineEdit());
        return area.marginsRemoved(lineEdit()->textMargins());
    }
};

// Joins the toolkit's widget interface to the shared text code; what it adds is the state, the
// value and the line edit itself.
class AccessibleLineEdit : public QAccessibleWidget, public LineEditText {
public:
    explicit AccessibleLineEdit(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit* lineEdit() const override { return static_cast<QLineEdit*>(widget()); }

    // Each base of the class lies at its own address, and the caller gets only a void pointer. The
    // cast to the exact interface asked for is what makes that pointer usable.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !lineEdit()->isReadOnly();
        state.readOnly = lineEdit()->isReadOnly();
        state.selectableText = true;
        // Uses the same test as shown(), so a field that gives no text is always reported as a
        // password field and not as an empty one.
        state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // This overload would hide the text(int, int) inherited from LineEditText; the using
    // declaration after it brings that one back into the class.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }
    using LineEditText::text;

    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            setWhole(text);
        else
            QAccessibleWidget::setText(t, text);
    }
};

// A spin box: its number as a value, its line edit's text as its text, and the steps up
// and down as actions.
class AccessibleSpinBox : public QAccessibleWidget,
                          public LineEditText,
                          public QAccessibleValueInterface {
public:
    explicit AccessibleSpinBox(QAbstractSpinBox* spin)
        : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    // QAbstractSpinBox keeps its lineEdit() protected, so the child is searched for instead.
    // Searching at each call means that a line edit exchanged later is found as well.
    QLineEdit* lineEdit() const override { return spin()->findChild<QLineEdit*>(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !spin()->isReadOnly();
        state.readOnly = spin()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The spin box's text includes its prefix and suffix, so a reader hears a unit shown with the
    // number.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return spin()->text();
        return QAccessibleWidget::text(t);
    }
    using LineEditText::text;

    // Value.
    QVariant currentValue() const override {
        // The two number classes share no base with a value(), so each is tried in turn. Whatever
        // is neither, such as a date field, gives its text.
        if (const auto* whole = qobject_cast<const QSpinBox*>(spin()))
            return whole->value();
        if (const auto* real = qobject_cast<const QDoubleSpinBox*>(spin()))
            return real->value();
        return spin()->text();
    }
    // setValue keeps the number within the range: with limits 1 and 12, a request for 40 sets 12.
    // For a field that is neither kind of number box the request has no effect.
    void setCurrentValue(const QVariant& value) override {
        if (auto* whole = qobject_cast<QSpinBox*>(spin()))
            whole->setValue(value.toInt());
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(spin()))
            real->setValue(value.toDouble());
    }
    // An invalid QVariant means that there is no limit to report, as for a date field; the minimum
    // and the step size answer likewise.
    QVariant maximumValue() const override {
        if (const auto* whole = qobject_cast<const QSpinBox*>(spin()))
            return whole->maximum();
        if (const auto* real = qobject_cast<const QDoubleSpinBox*>(spin()))
            return real->maximum();
        return {};
    }
    QVariant minimumValue() const override {
        if (const auto* whole = qobject_cast<const QSpinBox*>(spin()))
            return whole->minimum();
        if (const auto* real = qobject_cast<const QDoubleSpinBox*>(spin()))
            return real->minimum();
        return {};
    }
    QVariant minimumStepSize() const override {
        if (const auto* whole = qobject_cast<const QSpinBox*>(spin()))
            return whole->singleStep();
        if (const auto* real = qobject_cast<const QDoubleSpinBox*>(spin()))
            return real->singleStep();
        return {};
    }

    // Actions.
    QStringList actionNames() const override {
        // The spin box's own actions come first, followed by the general ones of the widget. Each
        // name added here needs its branch in doAction, as the base class does not know how to
        // step.
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& actionName) override {
        // stepUp and stepDown act as the arrow keys do, so the step size, the limits and wrapping
        // hold here too.
        if (actionName == increaseAction())
            spin()->stepUp();
        else if (actionName == decreaseAction())
            spin()->stepDown();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QAbstractSpinBox* spin() const { return static_cast<QAbstractSpinBox*>(widget()); }
};

QAccessibleInterface* textFieldFactory(const QString& className, QObject* object) {
    // The toolkit tries an object's own class name before those of its bases. A factory that knows
    // the derived name, as the one for the number fields does, therefore answers first, and other
    // subclasses of QLineEdit end up here.
    if (className == QLatin1String("QLineEdit")) {
        auto* edit = static_cast<QLineEdit*>(object);
        // A spin box's line edit is reported through its spin box.
        if (edit->objectName() == QLatin1String("qt_spinbox_lineedit"))
            return nullptr;
        return new AccessibleLineEdit(edit);
    }
    // Matched at each level where the toolkit has a spin box of its own.
    if (className == QLatin1String("QSpinBox") || className == QLatin1String("QDoubleSpinBox") ||
        className == QLatin1String("QDateTimeEdit") ||
        className == QLatin1String("QAbstractSpinBox"))
        return new AccessibleSpinBox(static_cast<QAbstractSpinBox*>(object));
    // Null leaves the object to the next factory, and in the end to the toolkit's own interfaces.
    return nullptr;
}

} // namespace

void installAccessibleTextFields() {
    // Runs once, on the first call. The handling of selection after focus is installed together
    // with the factory, so a caller needs only this function for both.
    static const bool installed = [] {
        QAccessible::installFactory(textFieldFactory);
        installSelectionAfterFocus();
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace norvat
