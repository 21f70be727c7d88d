/*
 * Keeps a label in step with a button's enabled state: an event filter on the button notices the
 * change, and follow() then shows or hides the label and updates the button's accessible
 * description. The constructor calls follow() once for the starting state.
 */
#include "controls/disabled_reason.h"

#include <QAbstractButton>
#include <QEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace norvat {

DisabledReason::DisabledReason(QAbstractButton* command, const QString& reason, QWidget* parent)
    : QLabel(reason, parent), command_(command), reason_(reason) {
    setWordWrap(true);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(reason);
    command_->installEventFilter(this);
    follow();
}

bool DisabledReason::eventFilter(QObject* watched, QEvent* event) {
    // EnabledChange arrives after the state has changed, so follow() reads the new one.
    if (watched == command_ && event->type() == QEvent::EnabledChange)
        follow();
    return QLabel::eventFilter(watched, event);
}

void DisabledReason::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void DisabledReason::follow() {
    const bool enabled = command_->isEnabled();
    command_->setAccessibleDescription(enabled ? QString() : reason_);
    setHidden(enabled);
}

} // namespace norvat
