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
    std::vector<Anchor> anchors_;
};

} // namespace norvat
