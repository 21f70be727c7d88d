#pragma once

#include <QObject>
#include <QPointer>

class QPoint;
class QString;
class QTimer;
class QWidget;

namespace norvat {

// Shows every tooltip of the application as a balloon: a rounded box with a pointer
// towards the mouse, opening to the side where there is room, text only.
class BalloonHint : public QObject {
    Q_OBJECT
public:
    explicit BalloonHint(QObject* parent = nullptr);
    // Takes over the tooltips of the whole application.
    static void install();
    // Shows `text` in a balloon pointing at `control`, as its hint would show: for a
    // message about the field the keyboard is on, where no mouse points.
    static void showAt(QWidget* control, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBalloon(QWidget* control, const QString& text, const QPoint& tip);
    // Hides the balloon; its control stays quiet until the mouse leaves it.
    void hideBalloon();
    void mouseLeft(QWidget* control);

    QPointer<QWidget> balloon_;
    // The control whose hint the balloon shows.
    QPointer<QWidget> control_;
    // The control whose balloon was hidden while the mouse stayed on it.
    QPointer<QWidget> quietControl_;
    QTimer* hideTimer_ = nullptr;
};

} // namespace norvat
