/*
 * Each paint requests a pixmap for the widget's current size and pixel density, then fits it to
 * rect().
 */
#include "controls/picture_view.h"

#include <QPainter>

namespace norvat {

PictureView::PictureView(QIcon picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), picture_.pixmap(size(), devicePixelRatioF()));
}

} // namespace norvat
