#pragma once

#include <QLabel>
#include <QUrl>

namespace norvat {

// A link in a window: its text in blue, underlined while the mouse is over it, with a hand
// pointer; a click hands its address to the desktop (see address_opener.h). It is also a
// stop of the Tab key, with a visible focus frame, that Enter or Space activates, and a
// screen reader meets it as a link whose description is its address. On a dark window the
// blue keeps its hue and is lightened as far as reading needs.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& text, const QUrl& address, QWidget* parent = nullptr);

    QUrl address() const { return address_; }
    // Hands the address to the desktop, as a click does.
    void activate();
    // The colour the text is painted in on the window behind it.
    QColor shownColour() const;

    // The room around the text for the focus frame: the text itself stands this far in
    // from the label's top-left corner.
    static constexpr int focusMargin = 2;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateUnderline();

    QUrl address_;
    bool hovered_ = false;
};

} // namespace norvat
