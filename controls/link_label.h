#pragma once

#include <QLabel>
#include <QUrl>

namespace norvat {

// A link in a window: its text in blue, underlined while the mouse is over it, with a hand
// pointer; a click hands its address to the desktop (see address_opener.h).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, const QUrl& address, QWidget* parent = nullptr);

    QUrl address() const { return address_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setUnderlined(bool underlined);

    QUrl address_;
};

} // namespace norvat
