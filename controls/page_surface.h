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
    // `gap` pixels between them, and the page grows (its scroll box then scrolls sideways)
    // so the last one stays whole. Called again after the texts change; one row a page.
    struct Column {
        int designX;
        std::vector<QWidget*> widgets;
    };
    void spreadColumns(const std::vector<Column>& columns, int gap);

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
    std::vector<Anchor> anchors_;
};

} // namespace norvat
