#pragma once

#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace norvat {

// A block of centred, wrapped lines that climbs through the box one pixel per step, from
// the bottom edge until its last line has left the top, and then starts again at the
// bottom. Holding the mouse button on it stops it and lets the text follow the mouse up
// and down, wrapping round at the edges; releasing the button resumes from there. The box
// is a page (white under a light scheme, the scheme's base under a dark one) and the
// text keeps its colour's hue, lightened on a dark page as far as reading needs.
class ScrollingText : public QWidget {
    Q_OBJECT
public:
    explicit ScrollingText(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const { return lines_; }

    // Starts from the bottom edge; the timer steps every `interval` milliseconds.
    void start();
    void stop();
    bool isScrolling() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }

    // Where the block's top stands, in pixels from the box's top edge (the box's height at
    // the start, negative once the block has begun to leave the top).
    int position() const { return top_; }
    // The height the block takes: each line as many line heights as its wrapped text
    // needs (an empty line one), and never less than the box.
    int blockHeight() const;

    // One timer step: up by one pixel, back to the bottom once the block has left.
    void step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int lineHeight(const QString& line) const;
    // Keeps the block's top within the cycle from just above the top to the bottom edge.
    void setPosition(int top);

    QStringList lines_;
    QTimer timer_;
    int top_ = 0;
    bool dragging_ = false;
    bool resumeAfterDrag_ = false;
    int dragStartMouse_ = 0;
    int dragStartTop_ = 0;
};

} // namespace norvat
