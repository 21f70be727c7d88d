#include "controls/focus_ring.h"

#include "controls/contrast.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace norvat {

namespace {

// The control as the user sees it: the text part of a combo or spin box is ringed with
// its box.
QWidget* wholeControl(QWidget* focused) {
    QWidget* control = focused;
    while (QWidget* parent = control->parentWidget()) {
        if (parent->focusProxy() != control && !qobject_cast<QComboBox*>(parent) &&
            !qobject_cast<QAbstractSpinBox*>(parent))
            break;
        control = parent;
    }
    return control;
}

// The text colour of the surface stands out from it by design; it is made to reach 3:1
// all the same.
QColor ringColour(const QWidget* surface) {
    const QPalette& around = surface->palette();
    const QColor background = around.color(QPalette::Window);
    const QColor text = around.color(QPalette::WindowText);
    if (contrastRatio(text, background) >= 3.0)
        return text;
    return relativeLuminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace

FocusRing::FocusRing(QObject* owner) : QObject(owner) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
    follow(QApplication::focusWidget());
}

FocusRing::~FocusRing() {
    release();
}

QRect FocusRing::ringPlace() const {
    if (!target_ || !target_->isVisible())
        return {};
    constexpr int margin = thickness + gap;
    return target_->geometry().adjusted(-margin, -margin, margin, margin);
}

void FocusRing::release() {
    if (target_)
        target_->removeEventFilter(this);
    if (surface_) {
        surface_->removeEventFilter(this);
        surface_->update(painted_);
    }
    target_ = nullptr;
    surface_ = nullptr;
    painted_ = QRect();
}

void FocusRing::follow(QWidget* focused) {
    release();
    QWidget* control = focused ? wholeControl(focused) : nullptr;
    if (!control || control->isWindow() || qobject_cast<QMenuBar*>(control))
        return;
    target_ = control;
    surface_ = control->parentWidget();
    target_->installEventFilter(this);
    surface_->installEventFilter(this);
    repaint();
}

void FocusRing::repaint() {
    if (!surface_)
        return;
    surface_->update(painted_);
    painted_ = ringPlace();
    surface_->update(painted_);
}

void FocusRing::paintOn(QWidget* surface) {
    if (painted_.isEmpty())
        return;
    QPainter painter(surface);
    QPen pen(ringColour(surface), thickness);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    constexpr double half = thickness / 2.0;
    painter.drawRect(QRectF(painted_).adjusted(half, half, -half, -half));
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == surface_ && event->type() == QEvent::Paint) {
        // The surface has its background by now; it paints its own content over the gap
        // (a frame's line) after, and its children lie inside their places.
        paintOn(surface_);
    } else if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            repaint();
            break;
        case QEvent::ParentChange:
            follow(target_);
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace norvat
