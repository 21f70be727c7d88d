#pragma once

#include <QLabel>

class QAbstractButton;

namespace norvat {

// Says why a command cannot be chosen, beside its button, while the button is disabled.
// It takes the Tab stop the disabled button cannot take, so a screen reader user who
// missed the message that disabled it hears the reason again; the button describes
// itself by the reason as well. Hidden while the button is enabled.
class DisabledReason : public QLabel {
public:
    DisabledReason(QAbstractButton* command, const QString& reason, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A Tab stop shows that it has the focus.
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QAbstractButton* command_;
    QString reason_;
};

} // namespace norvat
