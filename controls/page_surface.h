#pragma once

#include <QWidget>
#include <vector>

namespace norvat {

// A page laid out in fixed pixel positions, as designed for a given width. Children can be
// anchored to the right edge (keeping their distance to it) or stretched with the page.
class PageSurface : public QWidget {
    Q_OBJECT
public:
    PageSurface(int designWidth, int designHeight, QWidget* parent = nullptr);

    // Keeps the widget's right margin; its width stays.
    void anchorRight(QWidget* widget);
    // Keeps both margins; the widget grows and shrinks with the page.
    void stretchRight(QWidget* widget);
    // Re-applies the right margin of an anchored widget whose size changed.
    void reanchor(QWidget* widget);

    // A row of columns, each a caption over a value, designed at fixed x positions. Where a
    // column is wider than the room to the next, the following columns move right to keep
    // `designGap` pixels between them, and the page grows (its scroll box then scrolls
    // sideways) so the last one stays whole. Called again after the texts change; one row
    // a page.
    struct Column {
        int designX;
        std::vector<QWidget*> widgets;
    };
    void spreadColumns(const std::vector<Column>& columns, int designGap);

    // Once the page is built in the drawing's pixels: it and its children grow to the
    // desktop font's scale (see scaleLayoutToDesktop). The design places and gaps given to
    // spreadColumns from then on are scaled alike.
    void scaleToDesktop();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Anchor {
        QWidget* widget;
        int rightMargin;
        bool stretch;
    };
    void apply(const Anchor& anchor);

    int designWidth_;
    int designHeight_;
    double scale_ = 1.0;
    std::vector<Anchor> anchors_;
};

} // namespace norvat
