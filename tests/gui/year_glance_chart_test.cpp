// The year-at-a-glance chart: where each month's bars stand and how tall, in its geometry
// and in the painted picture, and its colours under a light and a dark scheme.

#include "colour_scheme_support.h"
#include "controls/active_locale.h"
#include "controls/contrast.h"
#include "controls/page_colours.h"
#include "controls/year_glance_chart.h"
#include "gui_test_support.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <vector>

using norvat::GlanceChartLayout;
using norvat::YearGlance;

namespace {

struct MonthFigures {
    int month;
    long double owed;
    long double paid;
    long double remaining;
    long double nisab;
};

// July owes most (400,000): the zakat panel reaches the round 500,000 above it. February
// owes nothing yet paid; December is in debt; April to June and the rest have no file.
const MonthFigures figures[] = {
    {0, 300000, 300000, 12000000, 7000000}, {1, 0, 50000, 5000000, 7000000},
    {2, 200000, 100000, 8000000, 7000000},  {6, 400000, 0, 16000000, 7500000},
    {11, 0, 0, -1000000, 7500000},
};
constexpr long double zakatTop = 500000;

YearGlance fixtureGlance() {
    YearGlance glance{};
    for (const MonthFigures& month : figures) {
        auto& shown = glance[static_cast<std::size_t>(month.month)];
        shown.hasCalculation = true;
        shown.zakatOwed = month.owed;
        shown.zakatPaid = month.paid;
        shown.remainingIncome = month.remaining;
        shown.nisabMonth = month.nisab;
    }
    return glance;
}

QFont chartFont() {
    QFont font;
    font.setPixelSize(14);
    return font;
}

const QSize pictureSize(900, 620);

// The runs of columns in which a colour stands in the row band [top, bottom): for each,
// its centre and its height at the centre, counted in pixels of that colour.
struct Run {
    double centre;
    int height;
};
std::vector<Run> columnRuns(const QImage& picture, QRgb colour, int top, int bottom) {
    const auto count = [&](int x) {
        int pixels = 0;
        for (int y = top; y < bottom; ++y)
            pixels += picture.pixel(x, y) == colour;
        return pixels;
    };
    std::vector<Run> runs;
    int start = -1;
    for (int x = 0; x <= picture.width(); ++x) {
        const bool inside = x < picture.width() && count(x) > 0;
        if (inside && start < 0)
            start = x;
        if (!inside && start >= 0) {
            const int middle = (start + x - 1) / 2;
            runs.push_back({(start + x - 1) / 2.0, count(middle)});
            start = -1;
        }
    }
    return runs;
}

} // namespace

class YearGlanceChartTest : public QObject {
    Q_OBJECT

private slots:
    void init() { norvat::setActiveLocaleFormat(testing_support::indonesianFormat()); }

    // Twelve columns of equal width, January on the left; each bar in its own month's
    // column, standing on zero, as tall as its value over the panel's range.
    void eachMonthsBarsStandInItsColumnAtTheirHeight() {
        const QFontMetricsF metrics(chartFont());
        const GlanceChartLayout layout =
            norvat::glanceChartLayout(fixtureGlance(), pictureSize, metrics);
        QCOMPARE(layout.zakat.high, zakatTop);
        QCOMPARE(layout.zakat.low, 0.0L);
        // Debt takes the income panel below zero.
        QCOMPARE(layout.income.high, 20000000.0L);
        QCOMPARE(layout.income.low, -1000000.0L);

        const QRectF plot = layout.zakat.plot;
        QVERIFY(plot.left() > 0 && plot.right() <= pictureSize.width());
        const double slotWidth = plot.width() / 12;
        for (int month = 0; month < 12; ++month) {
            const auto& shapes = layout.months[static_cast<std::size_t>(month)];
            QCOMPARE(shapes.slot.left(), plot.left() + month * slotWidth);
            QCOMPARE(shapes.slot.width(), slotWidth);
        }
        const YearGlance glance = fixtureGlance();
        for (int month = 0; month < 12; ++month) {
            const auto& shapes = layout.months[static_cast<std::size_t>(month)];
            const auto& values = glance[static_cast<std::size_t>(month)];
            const QByteArray where = "month " + QByteArray::number(month);
            for (const auto& [bar, value] :
                 {std::pair{shapes.owed, values.zakatOwed}, {shapes.paid, values.zakatPaid}}) {
                if (value == 0) {
                    QVERIFY2(bar.isEmpty(), where);
                    continue;
                }
                QVERIFY2(shapes.slot.contains(bar.center()), where);
                QVERIFY2(std::abs(bar.bottom() - plot.bottom()) <= 0.5, where);
                const double height = plot.height() * double(value / zakatTop);
                QVERIFY2(std::abs(bar.height() - height) <= 1, where);
            }
            // Owed on the left, paid on the right.
            if (!shapes.owed.isEmpty() && !shapes.paid.isEmpty())
                QVERIFY2(shapes.owed.right() <= shapes.paid.left(), where);
            QCOMPARE(shapes.nisab.isNull(), !values.hasCalculation);
            if (values.hasCalculation) {
                const double nisab =
                    layout.income.plot.bottom() -
                    layout.income.plot.height() * double((values.nisabMonth + 1000000) / 21000000);
                QVERIFY2(std::abs(shapes.nisab.y1() - nisab) <= 1, where);
            }
        }
        // The debt hangs below zero.
        const QRectF debt = layout.months[11].remaining;
        QVERIFY(std::abs(debt.top() - layout.income.yOf(0)) <= 0.5);
        QVERIFY(std::abs(debt.height() - layout.income.plot.height() / 21) <= 1);
        // Nothing is left outside the picture, and the panels do not overlap.
        QVERIFY(layout.zakat.plot.bottom() < layout.income.titleRect.top());
        QVERIFY(layout.months[0].labelRect.top() >= layout.income.plot.bottom());
        QVERIFY(layout.months[0].labelRect.bottom() <= pictureSize.height());
        for (const auto& entry : layout.legend)
            QVERIFY(entry.textRect.right() <= pictureSize.width());
    }

    // The painted picture: the owed and paid bars found in it, left to right, are those of
    // the months that have them, each in its own column and of its height.
    void thePictureShowsEachBarInItsMonthAtItsHeight_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void thePictureShowsEachBarInItsMonthAtItsHeight() {
        QFETCH(bool, dark);
        const QPalette scheme = dark ? testing_support::darkColourScheme() : QPalette();
        const norvat::GlanceColours colours = norvat::glanceColours(scheme);
        QImage picture(pictureSize, QImage::Format_RGB32);
        {
            QPainter painter(&picture);
            norvat::paintYearGlance(painter, fixtureGlance(), pictureSize, chartFont(), colours);
        }
        const GlanceChartLayout layout =
            norvat::glanceChartLayout(fixtureGlance(), pictureSize, QFontMetricsF(chartFont()));
        const QRectF plot = layout.zakat.plot;
        const int top = int(plot.top()) - 2;
        const int bottom = int(plot.bottom()) + 2;

        const struct {
            const char* series;
            QColor colour;
            std::vector<std::pair<int, long double>> bars; // month, value
        } cases[] = {
            {"owed", colours.owed, {{0, 300000}, {2, 200000}, {6, 400000}}},
            {"paid", colours.paid, {{0, 300000}, {1, 50000}, {2, 100000}}},
        };
        for (const auto& series : cases) {
            const std::vector<Run> runs = columnRuns(picture, series.colour.rgb(), top, bottom);
            QCOMPARE(runs.size(), series.bars.size());
            for (std::size_t index = 0; index < runs.size(); ++index) {
                const auto [month, value] = series.bars[index];
                const QRectF slot = layout.months[static_cast<std::size_t>(month)].slot;
                const QByteArray where =
                    QByteArray(series.series) + " of month " + QByteArray::number(month);
                QVERIFY2(runs[index].centre > slot.left() && runs[index].centre < slot.right(),
                         where);
                const double height = plot.height() * double(value / zakatTop);
                QVERIFY2(std::abs(runs[index].height - height) <= 1.5,
                         where + ": " + QByteArray::number(runs[index].height) + " pixels, not " +
                             QByteArray::number(height));
            }
        }
        // The background is the page's own surface.
        QCOMPARE(picture.pixelColor(1, 1), colours.surface);
    }

    // Every series stands out from the page in a light and a dark scheme, and no two
    // series share a colour.
    void theSeriesStandOutFromThePage_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void theSeriesStandOutFromThePage() {
        QFETCH(bool, dark);
        const QPalette scheme = dark ? testing_support::darkColourScheme() : QPalette();
        const norvat::GlanceColours colours = norvat::glanceColours(scheme);
        QCOMPARE(colours.surface, norvat::pageSurfaceColour(scheme));
        QVERIFY(norvat::contrastRatio(colours.text, colours.surface) >= 4.5);
        const QColor series[] = {colours.owed, colours.paid, colours.remaining, colours.nisab};
        for (const QColor& colour : series)
            QVERIFY2(norvat::contrastRatio(colour, colours.surface) >= 3,
                     qPrintable(colour.name()));
        for (std::size_t a = 0; a < std::size(series); ++a)
            for (std::size_t b = a + 1; b < std::size(series); ++b)
                QVERIFY(series[a] != series[b]);
    }
};

QTEST_MAIN(YearGlanceChartTest)
#include "year_glance_chart_test.moc"
