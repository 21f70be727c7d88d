#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>

class QWidget;

namespace norvat {

// A ring around the control that has the keyboard focus, in the text colour of the surface
// around the control, so it stands out whatever the colour scheme: a style's own focus
// frame is a shade of the selection colour, which a dark scheme may leave close to its
// background. One ring serves all of the program's windows, following the focus from
// control to control and window to window. It is painted on the control's parent, in the
// gap around the control, so it is no widget of its own that a click or a screen reader
// could meet.
class FocusRing : public QObject {
    Q_OBJECT
public:
    // Lives as long as `owner`.
    explicit FocusRing(QObject* owner);
    ~FocusRing() override;

    // The control ringed now; none while the focus is outside the program's windows or
    // on a menu bar.
    QWidget* ringed() const { return target_; }
    // Where the ring lies, in the coordinates of the control's parent.
    QRect ringPlace() const;

    // Width of the ring and its distance from the control.
    static constexpr int thickness = 2;
    static constexpr int gap = 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void release();
    void repaint();
    void paintOn(QWidget* surface);

    QPointer<QWidget> target_;
    QPointer<QWidget> surface_;
    QRect painted_;
};

} // namespace norvat
