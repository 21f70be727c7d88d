#pragma once

#include "calc/report/year_glance.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QFontMetricsF;
class QPainter;
class QPalette;

namespace norvat {

// The chart's colours under a colour scheme: the page's surface and text, and a colour per
// series that keeps its hue and stands out from the surface in a light and a dark scheme.
struct GlanceColours {
    QColor surface;
    QColor text;
    QColor grid;
    QColor owed;
    QColor paid;
    QColor remaining;
    QColor nisab;
};
GlanceColours glanceColours(const QPalette& scheme);

// One of the chart's two panels: where it plots and the values at its bottom and top edge.
struct GlancePanel {
    QString title;
    QRectF titleRect;
    QRectF plot;
    long double low = 0;
    long double high = 1;
    // The values a grid line marks, with their labels on the left.
    std::vector<long double> gridValues;
    std::vector<QString> gridLabels;
    // The height of a value in the plot (the plot's bottom for `low`).
    qreal yOf(long double value) const;
};

// What stands in one month's column. A month without a calculation has empty bars and a
// null nisab mark.
struct GlanceMonthShapes {
    QRectF slot;      // the month's column, over both panels
    QRectF owed;      // upper panel: the zakat amount when due
    QRectF paid;      // upper panel, right of it: the zakat paid
    QRectF remaining; // lower panel: the remaining income, down from zero when in debt
    QLineF nisab;     // lower panel: the monthly nisab across the column
    QString label;    // the month's name, shortened when the column is narrow
    QRectF labelRect; // under the panels
};

struct GlanceLegendEntry {
    QString text;
    QRectF swatch;
    QRectF textRect;
};

// Where everything of the chart stands; the painter draws this and nothing else, so that a
// test of the geometry is a test of the picture.
struct GlanceChartLayout {
    QSizeF size;
    std::vector<GlanceLegendEntry> legend; // owed, paid, remaining income, nisab
    GlancePanel zakat;                     // zakat owed and paid
    GlancePanel income;                    // remaining income and the nisab
    std::array<GlanceMonthShapes, 12> months;
};

// The chart's geometry in `size`, its texts measured by `metrics`: each month a column of
// equal width, January on the left; a bar's height is its value over the panel's range.
GlanceChartLayout glanceChartLayout(const YearGlance& glance, const QSizeF& size,
                                    const QFontMetricsF& metrics);

// The smallest size in which the chart's texts fit with this font.
QSize glanceChartMinimumSize(const QFontMetricsF& metrics);

// Paints the chart into (0, 0, size) of the painter's device: the fonts' sizes are taken in
// pixels, so a printer or an SVG shows it as the screen does.
void paintYearGlance(QPainter& painter, const YearGlance& glance, const QSizeF& size,
                     const QFont& font, const GlanceColours& colours);

// The year at a glance: twelve months of zakat owed against zakat paid, and the monthly
// nisab against the remaining income, in the page's colours. The same figures as a table
// are for a screen reader: the chart itself takes no focus.
class YearGlanceChart : public QWidget {
    Q_OBJECT
public:
    explicit YearGlanceChart(QWidget* parent = nullptr);

    void setGlance(const YearGlance& glance);
    const YearGlance& glance() const { return glance_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // The size exports and the print draw the chart in: as shown, at least readable.
    QSize pictureSize() const;
    // The chart as a PNG file's bytes, and as an SVG file's.
    QByteArray pngBytes() const;
    QByteArray svgBytes(const QString& title) const;
    // Paints the chart for paper, as wide as pictureSize() and scaled to fit `target`, on
    // any device.
    void paintInto(QPainter& painter, const QRectF& target) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont pixelFont() const;

    YearGlance glance_{};
};

} // namespace norvat
