#include "controls/balloon_hint.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace norvat {

namespace {

constexpr int padding = 8;
constexpr int cornerRadius = 8;
constexpr int pointerHeight = 14;
constexpr int pointerWidth = 14;
// How far the body reaches back past the pointer's tip.
constexpr int pointerInset = 16;
constexpr int maxTextWidth = 320;
constexpr int shownMilliseconds = 5000;

// The balloon itself: a frameless tooltip window that paints a rounded box with a
// triangular pointer and the hint text inside it.
class BalloonWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    BalloonWindow(const QString& text, QWidget* owner);

    QString text() const { return text_; }
    // Places the balloon so its pointer touches the tip, opening below and to the right
    // unless the screen has no room there.
    void pointAt(const QPoint& tip, const QRect& screen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QSize textSize_;
    QPainterPath outline_; // in the window's coordinates
    QRect textRect_;
};

BalloonWindow::BalloonWindow(const QString& text, QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                         Qt::BypassGraphicsProxyWidget),
      text_(text) {
    setObjectName(QStringLiteral("BalloonHintWindow"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    textSize_ =
        fontMetrics()
            .boundingRect(QRect(0, 0, maxTextWidth, QWIDGETSIZE_MAX), Qt::TextWordWrap, text_)
            .size();
}

void BalloonWindow::pointAt(const QPoint& tip, const QRect& screen) {
    const QSize body(textSize_.width() + 2 * padding, textSize_.height() + 2 * padding);
    const bool roomBelow = tip.y() + pointerHeight + body.height() <= screen.bottom() + 1;
    const bool roomRight = tip.x() - pointerInset + body.width() <= screen.right() + 1;

    int left = roomRight ? tip.x() - pointerInset : tip.x() + pointerInset - body.width();
    left = std::max(screen.left(), std::min(left, screen.right() + 1 - body.width()));
    const int top = roomBelow ? tip.y() + pointerHeight : tip.y() - pointerHeight - body.height();
    const QRect bodyRect(QPoint(left, top), body);

    // One side of the pointer stands upright above (or below) the tip.
    const int edgeY = roomBelow ? bodyRect.top() : bodyRect.bottom() + 1;
    const int baseFrom =
        std::clamp(roomRight ? tip.x() : tip.x() - pointerWidth, bodyRect.left() + cornerRadius,
                   bodyRect.right() + 1 - cornerRadius - pointerWidth);
    const QPolygon pointer{QPoint(baseFrom, edgeY), tip, QPoint(baseFrom + pointerWidth, edgeY)};

    const QRect windowRect = bodyRect.united(pointer.boundingRect());
    const QPoint origin = windowRect.topLeft();
    QPainterPath bodyPath;
    bodyPath.addRoundedRect(QRectF(bodyRect.translated(-origin)).adjusted(0.5, 0.5, -0.5, -0.5),
                            cornerRadius, cornerRadius);
    QPainterPath pointerPath;
    pointerPath.addPolygon(QPolygonF(pointer.translated(-origin)));
    pointerPath.closeSubpath();
    outline_ = bodyPath.united(pointerPath).simplified();
    textRect_ = QRect(bodyRect.topLeft() - origin + QPoint(padding, padding), textSize_);

    setGeometry(windowRect);
    // Where the window manager cannot show translucent windows, the mask keeps the shape.
    setMask(QRegion(outline_.toFillPolygon().toPolygon()).united(QRegion(textRect_)));
}

void BalloonWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawPath(outline_);
    painter.drawText(textRect_, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
}

} // namespace

BalloonHint::BalloonHint(QObject* parent) : QObject(parent), hideTimer_(new QTimer(this)) {
    hideTimer_->setSingleShot(true);
    hideTimer_->setInterval(shownMilliseconds);
    connect(hideTimer_, &QTimer::timeout, this, &BalloonHint::hideBalloon);
}

namespace {

QPointer<BalloonHint>& installedHint() {
    static QPointer<BalloonHint> installed;
    return installed;
}

} // namespace

void BalloonHint::install() {
    QPointer<BalloonHint>& installed = installedHint();
    if (installed == nullptr) {
        installed = new BalloonHint(qApp);
        qApp->installEventFilter(installed);
    }
}

void BalloonHint::showAt(QWidget* control, const QString& text) {
    install();
    // The pointer touches the field's lower edge, a little in from its left end.
    const QPoint tip = control->mapToGlobal(
        QPoint(std::min(pointerInset, control->width() / 2), control->height() - 2));
    installedHint()->showBalloon(control, text, tip);
}

bool BalloonHint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* control = qobject_cast<QWidget*>(watched);
        if (control == nullptr || control->toolTip().isEmpty()) {
            return false; // the control's parent may have a hint
        }
        if (control != quietControl_) {
            showBalloon(control, control->toolTip(), static_cast<QHelpEvent*>(event)->globalPos());
        }
        return true;
    }
    case QEvent::Leave:
        mouseLeft(qobject_cast<QWidget*>(watched));
        return false;
    case QEvent::Hide:
        if (watched == control_) {
            hideBalloon();
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate:
        hideBalloon();
        return false;
    default:
        return false;
    }
}

void BalloonHint::showBalloon(QWidget* control, const QString& text, const QPoint& tip) {
    if (balloon_ != nullptr && control == control_ && balloon_->property("text") == text) {
        return; // already shown; it stays where it opened
    }
    hideBalloon();
    QScreen* screen = QGuiApplication::screenAt(tip);
    if (screen == nullptr) {
        screen = control->screen();
    }
    auto* balloon = new BalloonWindow(text, control);
    balloon->pointAt(tip, screen->availableGeometry());
    balloon->show();
    balloon_ = balloon;
    control_ = control;
    quietControl_ = nullptr;
    hideTimer_->start();
}

void BalloonHint::hideBalloon() {
    hideTimer_->stop();
    if (balloon_ == nullptr) {
        return;
    }
    balloon_->hide();
    balloon_->deleteLater();
    balloon_ = nullptr;
    quietControl_ = control_;
    control_ = nullptr;
}

void BalloonHint::mouseLeft(QWidget* control) {
    if (control == nullptr || (control != control_ && control != quietControl_)) {
        return;
    }
    // A balloon opening under the mouse may make the control see a leave it did not have.
    if (control->rect().contains(control->mapFromGlobal(QCursor::pos()))) {
        return;
    }
    hideBalloon();
    quietControl_ = nullptr;
}

} // namespace norvat

#include "balloon_hint.moc"
