/*
 * Derives page colours from a scheme palette and keeps a page in step with it. Colouring a label
 * also leaves a dynamic property on it, which records the choice for later. When the application
 * palette changes, an event filter owned by the page holder resets the holder's palette, then
 * walks its child widgets and colours the marked ones again from those properties.
 */
#include "controls/page_colours.h"

#include "controls/contrast.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace norvat {

namespace {

// What a label was painted with, so it can be painted again under another scheme.
constexpr const char* fixedColourProperty = "norvatFixedTextColour";
constexpr const char* pageColourProperty = "norvatPageTextColour";

// Paints the page holder and its labels again when the desktop's colour scheme changes.
class SchemeWatch : public QObject {
public:
    explicit SchemeWatch(QWidget* holder) : QObject(holder), holder_(holder) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter also sees events bound for other objects, so the receiver is tested as well
        // as the type.
        if (event->type() == QEvent::ApplicationPaletteChange &&
            watched == QCoreApplication::instance())
            repaint(holder_);
        return false;
    }

private:
    static void repaint(QWidget* holder);

    QWidget* holder_;
};

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

void SchemeWatch::repaint(QWidget* holder) {
    holder->setPalette(pagePalette(QGuiApplication::palette()));
    for (QWidget* widget : holder->findChildren<QWidget*>()) {
        // The fixed colour is tested first because setFixedTextColour leaves the page mark in
        // place: a label moved from page to fixed colour carries both properties.
        if (const QVariant fixed = widget->property(fixedColourProperty); fixed.isValid())
            setFixedTextColour(widget, fixed.value<QColor>());
        else if (widget->property(pageColourProperty).toBool())
            setPageTextColour(widget);
    }
}

bool isDarkScheme(const QPalette& scheme) {
    return relativeLuminance(scheme.color(QPalette::Active, QPalette::Base)) <
           relativeLuminance(scheme.color(QPalette::Active, QPalette::Text));
}

QColor pageSurfaceColour(const QPalette& scheme) {
    return isDarkScheme(scheme) ? scheme.color(QPalette::Active, QPalette::Base)
                                : QColor(Qt::white);
}

QColor pageTextColour(const QPalette& scheme) {
    return scheme.color(QPalette::Active,
                        isDarkScheme(scheme) ? QPalette::Text : QPalette::WindowText);
}

QPalette pagePalette(const QPalette& scheme) {
    QPalette palette = scheme;
    const QColor surface = pageSurfaceColour(scheme);
    palette.setColor(QPalette::Window, surface);
    if (!isDarkScheme(scheme))
        palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::WindowText, pageTextColour(scheme));
    return palette;
}

void setFixedTextColour(QWidget* widget, const QColor& colour) {
    // Stores the colour as given, not the lightened one, so a return to a light scheme starts from
    // the original.
    widget->setProperty(fixedColourProperty, colour);
    setTextColour(widget, lightenedFor(colour, pageSurfaceColour()));
}

void setPageTextColour(QWidget* widget) {
    // An invalid QVariant removes the dynamic property; otherwise repaint would bring the old
    // fixed colour back.
    widget->setProperty(fixedColourProperty, QVariant());
    widget->setProperty(pageColourProperty, true);
    setTextColour(widget, pageTextColour());
}

void keepPageColours(QWidget* pageHolder) {
    pageHolder->setPalette(pagePalette(QGuiApplication::palette()));
    // The holder deletes the watch as its QObject parent. Each call adds another watch, so one
    // call per holder is enough.
    new SchemeWatch(pageHolder);
}

} // namespace norvat
