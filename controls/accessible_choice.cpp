/*
 * Replaces the accessible interface of combo boxes that cannot be typed into, so that the chosen
 * item can be read as a value and as text. Once the factory is installed, the toolkit asks it for
 * an interface when one is needed, and the object it returns reads everything from the box at the
 * moment of the question, keeping no copy. Separately, speakChoiceChanges listens to a single box
 * and announces a new item while its list is closed.
 */
#include "controls/accessible_choice.h"

#include "controls/accessible_field.h"
#include "controls/text_boundaries.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace norvat {

namespace {

// The box as a reader asks for it: its caption, the chosen item as a read-only text, and
// an action that opens the list.
class AccessibleChoice : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleChoice(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The result is a bare void pointer that the toolkit takes for the interface it named. The
    // class has two bases at different addresses, so the cast to the text base must be explicit;
    // returning plain `this` would hand over the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }

    // Whether the list is open is read from its view at each request, so no signal has to keep the
    // state up to date.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view() && box()->view()->isVisible();
        state.hasPopup = true;
        return state;
    }

    QStringList actionNames() const override {
        return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // Text: the chosen item.
    QString text(int startOffset, int endOffset) const override {
        // Reversed offsets must stop here: with 3 and 2 the length would be -1, which mid() takes
        // as "up to the end". Offsets past the end need no check, since mid() cuts them off.
        if (startOffset > endOffset)
            return {};
        return item().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(item().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    // The item is read-only text without a caret: no selection is ever reported, the caret stands
    // at 0, and requests to change either do nothing.
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return TextBoundaries(item()).answer(TextBoundaries::Side::Before, offset, boundary,
                                             startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return TextBoundaries(item()).answer(TextBoundaries::Side::At, offset, boundary,
                                             startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return TextBoundaries(item()).answer(TextBoundaries::Side::After, offset, boundary,
                                             startOffset, endOffset);
    }
    // Positions of single characters are not offered: the rectangle is empty and no point maps to
    // an offset.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        // The end offset itself is accepted, as a caret may stand there. For a four-letter item,
        // offsets 0 to 4 give the run 0 to 4, while 5 or -1 gives the empty run 0 to 0.
        const int count = characterCount();
        *startOffset = 0;
        *endOffset = offset < 0 || offset > count ? 0 : count;
        return {};
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QString item() const { return box()->currentText(); }
};

// The toolkit asks with the object's own class name first and then with those of its base classes,
// so subclasses of QComboBox get here too. A null answer lets the search go on to the other
// factories. Whether the box is editable is looked at only now, when its interface is made.
QAccessibleInterface* choiceFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = static_cast<QComboBox*>(object);
    // One that is typed into reads its line edit, as the toolkit reports it.
    return box->isEditable() ? nullptr : new AccessibleChoice(box);
}

} // namespace

void installAccessibleChoices() {
    // The initialiser of a local static runs once, so describeField may call this for each field
    // without installing the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(choiceFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void speakChoiceChanges(QComboBox* box) {
    // The box is also the connection's context, so the lambda and its bare pointer go when the box
    // does. Each call adds a connection: call it once per box, or a change is spoken more than
    // once.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
        // The signal also comes when the program sets the index. The focus test keeps such changes
        // silent unless the user is on the box, and the list test leaves out moves made while the
        // list is open.
        const bool listOpen = box->view() && box->view()->isVisible();
        if (box->hasFocus() && !listOpen && box->isVisible())
            announce(box->window(), box->currentText());
    });
}

} // namespace norvat
