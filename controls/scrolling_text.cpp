/*
 * Moves lines of text vertically through the widget, driven by a timer or by dragging with the
 * left button. Both routes go through setPosition(), which wraps top_ into one cycle and requests
 * a repaint; paintEvent() then draws the lines downward from top_. A press stops the timer, and
 * the release restarts it only if it was running before.
 */
#include "controls/scrolling_text.h"

#include "controls/contrast.h"
#include "controls/desktop_scale.h"
#include "controls/page_colours.h"

#include <QMouseEvent>
#include <QPainter>

namespace norvat {

namespace {
constexpr int stepInterval = 100; // milliseconds per pixel
constexpr int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
} // namespace

ScrollingText::ScrollingText(QWidget* parent) : QWidget(parent) {
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(scaledToDesktop(11));
    setFont(verdana);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0, 128, 192));
    setPalette(colours);
    // Painted whole by paintEvent, on the colour of a page.
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setInterval(stepInterval);
    connect(&timer_, &QTimer::timeout, this, &ScrollingText::step);
}

void ScrollingText::setLines(const QStringList& lines) {
    lines_ = lines;
    update();
}

void ScrollingText::start() {
    top_ = height();
    // Ends a drag in progress, so further mouse moves no longer shift the text.
    dragging_ = false;
    timer_.start();
    update();
}

void ScrollingText::stop() {
    timer_.stop();
    // A release after stop() in mid-drag must not start the timer again.
    resumeAfterDrag_ = false;
}

int ScrollingText::lineHeight(const QString& line) const {
    const QFontMetrics metrics(font());
    if (line.isEmpty())
        return metrics.height();
    // Measures with the flags paintEvent() draws with, so both wrap alike; the very tall rectangle
    // leaves room for many wrapped rows.
    return metrics.boundingRect(QRect(0, 0, qMax(1, width()), 1 << 20), textFlags, line).height();
}

int ScrollingText::blockHeight() const {
    int total = 0;
    for (const QString& line : lines_)
        total += lineHeight(line);
    return qMax(total, height());
}

void ScrollingText::setPosition(int top) {
    // One cycle runs from the bottom edge (top == height) to the moment the last line has
    // left (top == -blockHeight), which counts as the bottom edge again.
    const int block = blockHeight();
    const int cycle = height() + block;
    // The offset is the distance climbed from the bottom edge. With height 100 and block 150 the
    // cycle is 250: top -150 gives 250 % 250 = 0, so top_ returns to 100. Dragged down to top 101,
    // the remainder is -1, becomes 249, and top_ is -149.
    int offset = (height() - top) % cycle;
    if (offset < 0)
        offset += cycle;
    top_ = height() - offset;
    update();
}

void ScrollingText::step() {
    setPosition(top_ - 1);
}

void ScrollingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor surface = pageSurfaceColour();
    painter.fillRect(rect(), surface);
    painter.setPen(lightenedFor(palette().color(QPalette::WindowText), surface));
    int y = top_;
    for (const QString& line : lines_) {
        const int h = lineHeight(line);
        if (y + h > 0 && y < height())
            painter.drawText(QRect(0, y, width(), h), textFlags, line);
        y += h;
    }
}

void ScrollingText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    // Must be read before the timer is stopped below, or scrolling would never resume.
    resumeAfterDrag_ = timer_.isActive();
    timer_.stop();
    dragStartMouse_ = qRound(event->position().y());
    dragStartTop_ = top_;
}

void ScrollingText::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Counted from the press, not the previous move, so wrapping adds no drift: pressed at 40 with
    // top 30, a move to 55 gives 45.
    setPosition(dragStartTop_ + qRound(event->position().y()) - dragStartMouse_);
}

void ScrollingText::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    if (resumeAfterDrag_)
        timer_.start();
}

} // namespace norvat
