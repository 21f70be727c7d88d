/*
 * Draws twelve months of figures as two stacked bar panels with a shared legend and month names.
 * The work goes in two steps: a layout function turns figures, size and font metrics into
 * rectangles, lines and labels, and a paint function draws that layout in given colours. The
 * widget holds only the figures and runs the same paint function for the screen, PNG, SVG and
 * paper, changing just the size, palette and scale. Fonts are converted to pixel sizes before
 * measuring, so that the layout does not depend on the device painted on.
 */
#include "controls/year_glance_chart.h"

#include "calc/text/month_names.h"
#include "calc/text/number_text.h"
#include "controls/active_locale.h"
#include "controls/contrast.h"
#include "controls/page_colours.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace norvat {

namespace {

QString chartText(const char* source) {
    return QCoreApplication::translate("YearGlanceChart", source);
}

// The order matters: the paint function picks each key's colour by its index and draws the fourth
// as a line.
const char* const legendTexts[] = {
    QT_TRANSLATE_NOOP("YearGlanceChart", "Besarnya zakat"),
    QT_TRANSLATE_NOOP("YearGlanceChart", "Zakat dibayar"),
    QT_TRANSLATE_NOOP("YearGlanceChart", "Sisa pendapatan"),
    QT_TRANSLATE_NOOP("YearGlanceChart", "Nisab 1 bulan"),
};

// Graphics need less contrast than text to be seen.
constexpr double shapeContrast = 3.0;

// The smallest of 1, 2, 2.5 and 5 times a power of ten that is not below the value, so
// that the grid's labels are round amounts; 1 for nothing to show.
long double roundCeiling(long double value) {
    // Written as a negated test so that NaN ends here as well. The result is above zero in every
    // case, which the panels' ranges rely on.
    if (!(value > 0) || !std::isfinite(static_cast<double>(value)))
        return 1;
    // For 2300000 the power is 1000000; 1 and 2 times that fall short, so the result is 2500000.
    const long double power = std::pow(10.0L, std::floor(std::log10(value)));
    for (const long double step : {1.0L, 2.0L, 2.5L, 5.0L, 10.0L})
        if (step * power >= value)
            return step * power;
    // Reached only if rounding in the logarithm made the power too small for the steps above.
    return 10 * power;
}

// Amounts on the grid are whole: the decimals say nothing at this scale.
QString gridLabel(long double value) {
    LocaleFormat format = activeLocaleFormat();
    format.currencyDecimals = 0;
    return QString::fromStdString(moneyText(value, format));
}

// Expects a fresh panel, since labels are appended. The top is above zero and the bottom at or
// below it, so the range has a height and contains zero. For -300000 to 2300000 the grid values
// are -500000, 0, 1250000 and 2500000.
void setRange(GlancePanel& panel, long double smallest, long double largest) {
    panel.high = roundCeiling(largest);
    panel.low = smallest < 0 ? -roundCeiling(-smallest) : 0;
    panel.gridValues = {panel.low};
    if (panel.low < 0)
        panel.gridValues.push_back(0);
    panel.gridValues.push_back(panel.high / 2);
    panel.gridValues.push_back(panel.high);
    for (const long double value : panel.gridValues)
        panel.gridLabels.push_back(gridLabel(value));
}

// A bar from zero to the value, on whole pixels so that its edges are sharp.
QRectF bar(const GlancePanel& panel, qreal left, qreal right, long double value) {
    // A null rectangle paints nothing, so a month without an amount leaves its place empty.
    if (value == 0)
        return {};
    const qreal zero = std::round(panel.yOf(0));
    const qreal end = std::round(panel.yOf(value));
    // Vertical coordinates grow downwards: a positive value ends above zero, a negative one below.
    // Taking the smaller as the top keeps the rectangle's height from being negative in both
    // cases.
    return QRectF(QPointF(std::round(left), std::min(zero, end)),
                  QPointF(std::round(right), std::max(zero, end)));
}

qreal widestLabel(const GlancePanel& panel, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const QString& label : panel.gridLabels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

// Fills the legend from left to right, starting at the padding; the layout's size must be set
// beforehand, as the wrapping depends on it.
void layOutLegend(GlanceChartLayout& layout, const QFontMetricsF& metrics, qreal pad) {
    const qreal line = metrics.height();
    qreal x = pad;
    qreal y = pad;
    for (const char* source : legendTexts) {
        GlanceLegendEntry entry;
        entry.text = chartText(source);
        const qreal width = line + pad / 2 + metrics.horizontalAdvance(entry.text);
        // Entries wrap onto a new line rather than leave the picture.
        if (x > pad && x + width > layout.size.width() - pad) {
            x = pad;
            y += line + pad / 2;
        }
        // The swatch is 0.7 of a line high with 0.15 above it, which centres it on its text.
        entry.swatch = QRectF(x, y + line * 0.15, line * 0.7, line * 0.7);
        entry.textRect = QRectF(x + line + pad / 2 - line * 0.3, y,
                                metrics.horizontalAdvance(entry.text) + 1, line);
        layout.legend.push_back(entry);
        x += width + 1.5 * pad;
    }
}

} // namespace

qreal GlancePanel::yOf(long double value) const {
    // With a range of -500000 to 2500000 zero has a share of one sixth and lies that far up the
    // plot. The range must not be empty, or this divides by zero.
    const long double share = (value - low) / (high - low);
    return plot.bottom() - static_cast<qreal>(share) * plot.height();
}

GlanceColours glanceColours(const QPalette& scheme) {
    GlanceColours colours;
    colours.surface = pageSurfaceColour(scheme);
    colours.text = pageTextColour(scheme);
    colours.grid = colours.text;
    // Only this copy of the text colour becomes translucent, so the grid stays fainter than the
    // labels.
    colours.grid.setAlphaF(0.25f);
    // Orange against blue: told apart also by those who do not see red and green apart.
    colours.owed = standingOutFrom(QColor(0xd9, 0x6c, 0x00), colours.surface, shapeContrast);
    colours.paid = standingOutFrom(QColor(0x1f, 0x5f, 0xbf), colours.surface, shapeContrast);
    colours.remaining = standingOutFrom(QColor(0x80, 0x80, 0x80), colours.surface, shapeContrast);
    colours.nisab = standingOutFrom(QColor(0xc0, 0x00, 0x00), colours.surface, shapeContrast);
    return colours;
}

GlanceChartLayout glanceChartLayout(const YearGlance& glance, const QSizeF& size,
                                    const QFontMetricsF& metrics) {
    GlanceChartLayout layout;
    layout.size = size;
    const qreal line = metrics.height();
    const qreal pad = std::round(line / 2);
    layOutLegend(layout, metrics, pad);
    // The legend has four entries whatever the figures, so there is a last one; its bottom is that
    // of the lowest row.
    const qreal legendBottom = layout.legend.back().textRect.bottom();

    // Starting at zero keeps the zero line within both ranges, also when each month is empty.
    long double zakatLargest = 0;
    long double incomeSmallest = 0;
    long double incomeLargest = 0;
    for (const GlanceMonth& month : glance) {
        zakatLargest = std::max({zakatLargest, month.zakatOwed, month.zakatPaid});
        incomeSmallest = std::min(incomeSmallest, month.remainingIncome);
        // The nisab counts towards the top, or its mark could lie above the plot when incomes are
        // low.
        incomeLargest = std::max({incomeLargest, month.remainingIncome, month.nisabMonth});
    }
    layout.zakat.title =
        chartText(QT_TRANSLATE_NOOP("YearGlanceChart", "Besarnya zakat dan zakat dibayar"));
    layout.income.title =
        chartText(QT_TRANSLATE_NOOP("YearGlanceChart", "Sisa pendapatan dan nisab 1 bulan"));
    setRange(layout.zakat, 0, zakatLargest);
    setRange(layout.income, incomeSmallest, incomeLargest);

    // Two panels of equal height between the legend and the month names, each under its
    // title; the grid's labels stand left of both.
    const qreal left = std::round(
        pad + std::max(widestLabel(layout.zakat, metrics), widestLabel(layout.income, metrics)) +
        pad / 2);
    const qreal right = std::round(size.width() - pad);
    const qreal labelsTop = size.height() - pad - line;
    const qreal panelsTop = legendBottom + pad;
    // Taken off the height are half a pad above the month names, two titles with their gaps, and
    // three half lines: one above each plot and one between the panels. With a line of 16, a pad
    // of 8, a height of 400 and a one-row legend, each plot gets 138; the lower one ends at 372, 4
    // above the names at 376. A very low picture still gets plots one line high, though they may
    // then run over the names.
    const qreal plotHeight = std::max<qreal>(
        line,
        std::floor((labelsTop - pad / 2 - panelsTop - 2 * (line + pad / 2) - 1.5 * line) / 2));
    qreal top = panelsTop;
    for (GlancePanel* panel : {&layout.zakat, &layout.income}) {
        panel->titleRect = QRectF(left, top, right - left, line);
        // Half a line of room above the top grid label, which is centred on its line.
        top += line + pad / 2 + line / 2;
        panel->plot = QRectF(left, top, right - left, plotHeight);
        top = panel->plot.bottom() + line / 2;
    }

    const qreal slotWidth = (right - left) / 12;
    // With a slot of 60 the gap is 9: the two zakat bars are 21 wide each and touch in the middle,
    // and the income bar below spans their 42.
    const qreal gap = slotWidth * 0.15;
    // Whole month names where every column has room for its name, else all of them short:
    // a row of names cut here and there reads as a fault.
    bool wholeNames = true;
    for (int index = 0; index < 12; ++index)
        wholeNames = wholeNames &&
                     metrics.horizontalAdvance(QString::fromStdString(shownMonthName(index))) <=
                         slotWidth - pad / 2;
    for (int index = 0; index < 12; ++index) {
        const GlanceMonth& month = glance[static_cast<std::size_t>(index)];
        GlanceMonthShapes& shapes = layout.months[static_cast<std::size_t>(index)];
        const qreal slotLeft = left + index * slotWidth;
        shapes.slot = QRectF(slotLeft, layout.zakat.plot.top(), slotWidth,
                             layout.income.plot.bottom() - layout.zakat.plot.top());
        const qreal middle = slotLeft + slotWidth / 2;
        shapes.owed = bar(layout.zakat, slotLeft + gap, middle, month.zakatOwed);
        shapes.paid = bar(layout.zakat, middle, slotLeft + slotWidth - gap, month.zakatPaid);
        shapes.remaining =
            bar(layout.income, slotLeft + gap, slotLeft + slotWidth - gap, month.remainingIncome);
        // Without a calculation the line stays null, which the paint function takes as the sign to
        // leave it out.
        if (month.hasCalculation) {
            const qreal nisab = std::round(layout.income.yOf(month.nisabMonth));
            shapes.nisab = QLineF(slotLeft + gap / 2, nisab, slotLeft + slotWidth - gap / 2, nisab);
        }
        const QString name = QString::fromStdString(shownMonthName(index));
        // Three letters are also what the minimum size reckons with, so both must change together.
        shapes.label = wholeNames ? name : name.left(3);
        shapes.labelRect = QRectF(slotLeft, labelsTop, slotWidth, line);
    }
    return layout;
}

QSize glanceChartMinimumSize(const QFontMetricsF& metrics) {
    const qreal line = metrics.height();
    qreal widestMonth = 0;
    for (int index = 0; index < 12; ++index)
        widestMonth = std::max(
            widestMonth,
            metrics.horizontalAdvance(QString::fromStdString(shownMonthName(index)).left(3)));
    // Room for a grid label of ten figures, twelve short month names and panels of a few lines.
    const qreal width = 14 * metrics.averageCharWidth() + 12 * (widestMonth + line / 2) + line;
    // Sixteen lines leave each plot about four lines when the legend takes one row: with a line of
    // 16 the height is 256 and each plot 66.
    return QSize(int(std::ceil(width)), int(std::ceil(16 * line)));
}

void paintYearGlance(QPainter& painter, const YearGlance& glance, const QSizeF& size,
                     const QFont& font, const GlanceColours& colours) {
    QFont pixels = font;
    // A font set in points reports a pixel size of -1. Its size is resolved here without the
    // painter's device, whose resolution would otherwise change the text's size but not the
    // layout.
    if (pixels.pixelSize() <= 0)
        pixels.setPixelSize(QFontInfo(font).pixelSize());
    painter.save();
    painter.setFont(pixels);
    const QFontMetricsF metrics(pixels);
    const GlanceChartLayout layout = glanceChartLayout(glance, size, metrics);
    // Covers the whole picture first; the PNG export relies on it, as its image starts with
    // undefined pixels.
    painter.fillRect(QRectF(QPointF(0, 0), size), colours.surface);

    const QColor swatches[] = {colours.owed, colours.paid, colours.remaining, colours.nisab};
    for (std::size_t index = 0; index < layout.legend.size(); ++index) {
        const GlanceLegendEntry& entry = layout.legend[index];
        if (index == 3) {
            // The nisab is a mark across its month, and so is its key.
            const qreal middle = entry.swatch.center().y();
            painter.setPen(QPen(colours.nisab, std::max(2.0, metrics.height() / 8)));
            painter.drawLine(QPointF(entry.swatch.left(), middle),
                             QPointF(entry.swatch.right(), middle));
        } else {
            painter.fillRect(entry.swatch, swatches[index]);
        }
        painter.setPen(colours.text);
        painter.drawText(entry.textRect, Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }

    for (const GlancePanel* panel : {&layout.zakat, &layout.income}) {
        QFont bold = pixels;
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(colours.text);
        painter.drawText(panel->titleRect, Qt::AlignLeft | Qt::AlignVCenter, panel->title);
        painter.setFont(pixels);
        for (std::size_t index = 0; index < panel->gridValues.size(); ++index) {
            const qreal y = std::round(panel->yOf(panel->gridValues[index]));
            // The zero line takes the full text colour, since the bars stand on it or hang from
            // it.
            painter.setPen(panel->gridValues[index] == 0 ? colours.text : colours.grid);
            painter.drawLine(QPointF(panel->plot.left(), y), QPointF(panel->plot.right(), y));
            painter.setPen(colours.text);
            // Centred on its grid line and ending a quarter line left of the plot; the layout made
            // this column wide enough for the widest label.
            const QRectF labelRect(0, y - metrics.height() / 2,
                                   panel->plot.left() - metrics.height() / 4, metrics.height());
            painter.drawText(labelRect, Qt::AlignRight | Qt::AlignVCenter,
                             panel->gridLabels[index]);
        }
    }

    // A flat cap ends the mark at its end points; the default square cap would lengthen it into
    // the gap between months.
    const QPen nisabPen(colours.nisab, std::max(2.0, metrics.height() / 8), Qt::SolidLine,
                        Qt::FlatCap);
    // Drawn after the grid so that bars cover its lines, and with each nisab mark after its
    // month's bars, so that it stays visible across the income.
    for (const GlanceMonthShapes& month : layout.months) {
        painter.fillRect(month.owed, colours.owed);
        painter.fillRect(month.paid, colours.paid);
        painter.fillRect(month.remaining, colours.remaining);
        if (!month.nisab.isNull()) {
            painter.setPen(nisabPen);
            painter.drawLine(month.nisab);
        }
        painter.setPen(colours.text);
        painter.drawText(month.labelRect, Qt::AlignHCenter | Qt::AlignVCenter, month.label);
    }
    painter.restore();
}

YearGlanceChart::YearGlanceChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("YearGlanceChart"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void YearGlanceChart::setGlance(const YearGlance& glance) {
    // Keeps a copy, so the caller's figures need not outlive the call; the repaint follows from
    // the event loop.
    glance_ = glance;
    update();
}

// Applies the same conversion as the paint function, so that the minimum size is measured with the
// font that is drawn.
QFont YearGlanceChart::pixelFont() const {
    QFont pixels = font();
    if (pixels.pixelSize() <= 0)
        pixels.setPixelSize(QFontInfo(font()).pixelSize());
    return pixels;
}

QSize YearGlanceChart::minimumSizeHint() const {
    return glanceChartMinimumSize(QFontMetricsF(pixelFont()));
}

QSize YearGlanceChart::sizeHint() const {
    const QSize least = minimumSizeHint();
    // Multiplies before dividing, so that integer division loses less than a pixel: 401 becomes
    // 601.
    return QSize(least.width() * 3 / 2, least.height() * 3 / 2);
}

QSize YearGlanceChart::pictureSize() const {
    // Width and height are raised separately, so a window too narrow but high enough keeps its
    // height.
    return size().expandedTo(minimumSizeHint());
}

QByteArray YearGlanceChart::pngBytes() const {
    QImage image(pictureSize(), QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is encoded.
        QPainter painter(&image);
        paintYearGlance(painter, glance_, image.size(), pixelFont(), glanceColours(palette()));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray YearGlanceChart::svgBytes(const QString& title) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(pictureSize());
    // A view box equal to the size makes one drawing unit one pixel of the picture.
    svg.setViewBox(QRect(QPoint(0, 0), pictureSize()));
    // The CSS pixel: a browser shows the picture at the size it has on the screen.
    svg.setResolution(96);
    svg.setTitle(title);
    svg.setDescription(accessibleDescription());
    {
        // The generator writes its document when the painter ends, so the block must close before
        // the bytes are returned.
        QPainter painter(&svg);
        paintYearGlance(painter, glance_, pictureSize(), pixelFont(), glanceColours(palette()));
    }
    return bytes;
}

void YearGlanceChart::paintInto(QPainter& painter, const QRectF& target) const {
    // The window's shape need not suit a page: on paper the chart is at least a little more
    // than half as high as wide, in black on white whatever the desktop's scheme.
    QSizeF size = pictureSize();
    // A picture of 1000 by 400 becomes 1000 by 600; one that is already higher stays as it is.
    size.setHeight(std::max(size.height(), size.width() * 0.6));
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::WindowText, Qt::black);
    // The smaller ratio keeps the proportions and fits both ways: 1000 by 600 into 500 by 800 is
    // scaled by 0.5 and fills 500 by 300 from the target's top left corner.
    const qreal scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    paintYearGlance(painter, glance_, size, pixelFont(), glanceColours(paper));
    painter.restore();
}

void YearGlanceChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Uses the widget's real size, not the exports' enlarged one, so that the layout follows the
    // visible area.
    paintYearGlance(painter, glance_, size(), pixelFont(), glanceColours(palette()));
}

} // namespace norvat
