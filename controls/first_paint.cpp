#include "controls/first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace norvat {

namespace {

// Watches every widget for the first paint event of one of the window's widgets, then
// leaves.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), window_(window), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_)
            return false;
        qApp->removeEventFilter(this);
        // Posted during the paint, it runs once the whole window has been painted.
        QTimer::singleShot(0, window_, std::move(then_));
        deleteLater();
        return false;
    }

private:
    QWidget* window_;
    std::function<void()> then_;
};

} // namespace

void afterFirstPaint(QWidget* window, std::function<void()> then) {
    new FirstPaint(window, std::move(then));
}

} // namespace norvat
