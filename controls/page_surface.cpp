/*
 * Keeps child widgets at fixed distances from the right edge as the page is resized, and lays out
 * rows of columns that push one another rightward. A margin is measured when its widget is
 * registered, and every resize replays it through apply(). Scaling rewrites the design size and
 * margins, so later calls work in scaled pixels.
 */
#include "controls/page_surface.h"

#include "controls/desktop_scale.h"

#include <algorithm>

namespace norvat {

PageSurface::PageSurface(int designWidth, int designHeight, QWidget* parent)
    : QWidget(parent), designWidth_(designWidth), designHeight_(designHeight) {
    setMinimumSize(designWidth, designHeight);
    resize(designWidth, designHeight);
}

void PageSurface::anchorRight(QWidget* widget) {
    // Measured against the design width, not the current one, so the widget must still stand at
    // its designed place. A widget at x 500, 80 wide, on a 600 page has right() 579 and margin 20.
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

void PageSurface::scaleToDesktop() {
    scale_ = desktopScale();
    if (scale_ == 1.0)
        return;
    scaleLayoutToDesktop(this);
    designWidth_ = qRound(designWidth_ * scale_);
    designHeight_ = qRound(designHeight_ * scale_);
    setMinimumSize(designWidth_, designHeight_);
    resize(designWidth_, designHeight_);
    for (Anchor& anchor : anchors_) {
        // The resize above may have applied the unscaled margins; this pass corrects them.
        anchor.rightMargin = qRound(anchor.rightMargin * scale_);
        apply(anchor);
    }
}

void PageSurface::spreadColumns(const std::vector<Column>& columns, int designGap) {
    // The right margin of the page as designed, kept beside a pushed last column.
    const int rightMargin = qRound(24 * scale_);
    const int gap = qRound(designGap * scale_);
    int nextFree = 0;
    for (const Column& column : columns) {
        // With gap 10, a first column 120 wide at 0 pushes one designed at 100 to 130; a 60 wide
        // one leaves it at 100.
        const int x = std::max(qRound(column.designX * scale_), nextFree);
        int width = 0;
        for (QWidget* widget : column.widgets) {
            widget->move(x, widget->y());
            width = std::max(width, widget->sizeHint().width());
        }
        nextFree = x + width + gap;
    }
    setMinimumSize(std::max(designWidth_, nextFree - gap + rightMargin), designHeight_);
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
