#pragma once

#include <QIcon>
#include <QWidget>

namespace norvat {

// Shows a picture scaled to the widget. The drawing is rendered when the widget is first
// painted, not when the window is built, so start-up does not wait for it.
class PictureView : public QWidget {
    Q_OBJECT
public:
    PictureView(QIcon picture, QWidget* parent = nullptr);

    const QIcon& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon picture_;
};

} // namespace norvat
