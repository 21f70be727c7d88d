#include "controls/page_surface.h"

namespace norvat {

PageSurface::PageSurface(int designWidth, int designHeight, QWidget* parent)
    : QWidget(parent), designWidth_(designWidth) {
    setMinimumSize(designWidth, designHeight);
    resize(designWidth, designHeight);
}

void PageSurface::anchorRight(QWidget* widget) {
    anchors_.push_back({widget, designWidth_ - widget->geometry().right() - 1, false});
    apply(anchors_.back());
}

void PageSurface::stretchRight(QWidget* widget) {
    anchors_.push_back({widget, designWidth_ - widget->geometry().right() - 1, true});
    apply(anchors_.back());
}

void PageSurface::reanchor(QWidget* widget) {
    for (const Anchor& anchor : anchors_)
        if (anchor.widget == widget)
            apply(anchor);
}

void PageSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (const Anchor& anchor : anchors_)
        apply(anchor);
}

void PageSurface::apply(const Anchor& anchor) {
    QRect geometry = anchor.widget->geometry();
    const int right = width() - anchor.rightMargin - 1;
    if (anchor.stretch)
        geometry.setRight(right);
    else
        geometry.moveRight(right);
    anchor.widget->setGeometry(geometry);
}

} // namespace norvat
