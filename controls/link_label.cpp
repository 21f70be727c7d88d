#include "controls/link_label.h"

#include "controls/address_opener.h"
#include "controls/contrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace norvat {

namespace {

// What a screen reader is told about a link: its role, its text as name, its address as
// description, and the action that follows it.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return link()->text();
        case QAccessible::Description:
            return link()->address().toString();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State linkState = QAccessibleWidget::state();
        linkState.linked = true;
        return linkState;
    }

    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            link()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction())
            return {QStringLiteral("Return"), QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

QAccessibleInterface* accessibleLink(const QString& className, QObject* object) {
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, const QUrl& address, QWidget* parent)
    : QLabel(text, parent), address_(address) {
    static const bool accessibleLinks = [] {
        QAccessible::installFactory(accessibleLink);
        return true;
    }();
    Q_UNUSED(accessibleLinks);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab only: a click opens the address and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(focusMargin, focusMargin, focusMargin, focusMargin);
}

void LinkLabel::activate() {
    openAddress(address_, this);
}

QColor LinkLabel::shownColour() const {
    return lightenedFor(palette().color(QPalette::WindowText), palette().color(QPalette::Window));
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    updateUnderline();
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    hovered_ = false;
    updateUnderline();
    QLabel::leaveEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
    updateUnderline();
    QLabel::focusInEvent(event);
}

void LinkLabel::focusOutEvent(QFocusEvent* event) {
    updateUnderline();
    QLabel::focusOutEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release over the link, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // Taken here, so that Enter on a link does not press the window's default button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor colour = shownColour();
    painter.setPen(colour);
    painter.setFont(font());
    painter.drawText(contentsRect(), static_cast<int>(alignment()), text());
    if (hasFocus()) {
        // A dotted frame in the link's own colour: plain to see on any background.
        QPen frame(colour);
        frame.setStyle(Qt::DotLine);
        painter.setPen(frame);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void LinkLabel::updateUnderline() {
    QFont underlinedFont = font();
    underlinedFont.setUnderline(hovered_ || hasFocus());
    setFont(underlinedFont);
    update();
}

} // namespace norvat
