/*
 * Draws a grid of as many whole months as the widget has room for, with week numbers, and lets
 * mouse, keys and wheel move a selected day or page through the months. updateGeometryCache turns
 * font and size into cell sizes and a column and row count; the rectangles for painting, hit
 * testing, tooltips and screen readers derive from these, so it must run before any of them.
 * Changes of the selection end in selectionMoved, which repaints, renews the accessible texts and
 * emits the signal, while paging changes firstMonth_ alone.
 */
#include "controls/month_calendar.h"

#include "calc/calendar/calendar_weeks.h"
#include "calc/calendar/hijri_date.h"
#include "calc/text/month_names.h"
#include "controls/active_locale.h"
#include "controls/contrast.h"
#include "controls/interface_locale.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <map>

namespace norvat {

namespace {

// The most rows a month can need: 31 days that start in the last column take 6 + 31 = 37 cells,
// more than five rows of 7. Months with fewer rows keep the same height, so the grid stays even.
constexpr int weekRows = 6;
constexpr int monthPadding = 4;
constexpr int monthGapX = 8;
constexpr int monthGapY = 6;
constexpr int outerMargin = 6;

// Day names in the language of the windows; the month names are the program's own.
QLocale names() {
    return interfaceLocale();
}

QDate firstOfMonth(QDate date) {
    return QDate(date.year(), date.month(), 1);
}

// Red like the circle drawn around today on a paper calendar; on a dark background it is
// lightened just enough to be seen, as a line needs less than a text.
QColor todayColourOn(const QColor& background) {
    return lightenedFor(QColor(0xC0, 0x00, 0x00), background, 3.0);
}

// The week numbers stand back from the days in the desktop's colour for secondary text. A
// dark scheme may leave that colour dark (or half transparent over the background), so it
// is taken as it shows on the background and lightened where it would not read.
QColor weekNumberColour(const QPalette& colours) {
    const QColor background = colours.color(QPalette::Base);
    const QColor secondary = colours.color(QPalette::PlaceholderText);
    const float cover = secondary.alphaF();
    // The colour is weighed against the background by its alpha, channel by channel: white at
    // alpha 0.5 over black gives 0.5 in each. The result is opaque, so its contrast can be judged
    // as it is seen.
    const QColor shown =
        QColor::fromRgbF(secondary.redF() * cover + background.redF() * (1 - cover),
                         secondary.greenF() * cover + background.greenF() * (1 - cover),
                         secondary.blueF() * cover + background.blueF() * (1 - cover));
    return lightenedFor(shown, background);
}

QString monthName(QDate date) {
    return QString::fromStdString(dateMonthName(date.month() - 1));
}

QString dayMonthYear(QDate date) {
    return QStringLiteral("%1 %2 %3").arg(date.day()).arg(monthName(date)).arg(date.year());
}

// A day of the calendar as a screen reader's focus. Each day is an object of its own: a
// reader ignores a focus event for the object it is already on, and the toolkit's
// name-change event does not carry the new name, so a move within the one calendar object
// went unsaid.
class CalendarDayAccessible : public QAccessibleInterface {
public:
    CalendarDayAccessible(MonthCalendar* calendar, QDate day) : calendar_(calendar), day_(day) {}

    // The day's object can be asked for after the widget has gone; calendar_ is then null, which
    // makes the object invalid and its window and rectangle empty.
    bool isValid() const override { return calendar_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return calendar_ ? calendar_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(calendar_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name)
            return {};
        return MonthCalendar::dayText(day_) + QStringLiteral(" \u00B7 ") +
               MonthCalendar::hijriHint(day_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!calendar_)
            return {};
        // A day on a month that is paged away has an empty rectangle. The test comes before
        // mapToGlobal, which would otherwise give that empty rectangle a place on the screen.
        const QRect drawn = calendar_->dateRect(day_);
        return drawn.isEmpty() ? QRect()
                               : QRect(calendar_->mapToGlobal(drawn.topLeft()), drawn.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // Worked out at the time of asking, so the object of a day left behind reports itself
        // unselected without being told of the move.
        const bool selected = calendar_ && calendar_->selectedDate() == day_;
        state.focusable = true;
        state.selectable = true;
        state.selected = selected;
        state.focused = selected && calendar_->hasFocus();
        state.invisible = !calendar_ || !calendar_->isVisible() || !calendar_->isVisibleDate(day_);
        return state;
    }

private:
    QPointer<MonthCalendar> calendar_;
    QDate day_;
};

// The calendar is one focusable control to a screen reader, named by its selected date;
// its one child is the selected day. A day's object lives as long as the calendar, so a
// reader still finds it when it comes to the events of a quick run of moves.
class MonthCalendarAccessible : public QAccessibleWidget {
public:
    explicit MonthCalendarAccessible(MonthCalendar* calendar)
        : QAccessibleWidget(calendar, QAccessible::Grouping) {}

    ~MonthCalendarAccessible() override {
        // The day objects are registered with QAccessible, which holds them by id, so they have to
        // be deleted there by the same id.
        for (const auto& [day, id] : days_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? selectedDay() : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == selectedDay() ? 0 : -1;
    }

    // Finds the object of the selected day, or makes and registers it on the first visit. A day
    // visited again gets the same object back, which the pointer comparison in indexOfChild relies
    // on. The map is mutable because the const queries fill it.
    QAccessibleInterface* selectedDay() const {
        auto* calendar = static_cast<MonthCalendar*>(widget());
        const QDate day = calendar->selectedDate();
        auto known = days_.find(day);
        if (known == days_.end()) {
            const QAccessible::Id id =
                QAccessible::registerAccessibleInterface(new CalendarDayAccessible(calendar, day));
            known = days_.emplace(day, id).first;
        }
        return QAccessible::accessibleInterface(known->second);
    }

private:
    mutable std::map<QDate, QAccessible::Id> days_;
};

QAccessibleInterface* monthCalendarAccessible(const QString& className, QObject* object) {
    // Qt offers an object's class name to the installed factories; null for any other class leaves
    // that object to the next factory.
    if (className == QLatin1String("norvat::MonthCalendar") && object->isWidgetType())
        return new MonthCalendarAccessible(static_cast<MonthCalendar*>(object));
    return nullptr;
}

} // namespace

MonthCalendar::MonthCalendar(QWidget* parent) : QWidget(parent) {
    // The static's initialiser runs for the first calendar only, which installs the factory once
    // for the whole program.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(monthCalendarAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background of such a widget, so paintEvent has to cover the whole
    // rectangle itself; its first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The order matters: the selection starts from today and the first month from the selection.
    // The description comes last because it reads both dates. No selectionChanged is emitted here.
    today_ = QDateTime::currentDateTime();
    selectionDate_ = today_.date();
    selected_ = selectionDate_;
    firstMonth_ = firstOfMonth(selected_);
    updateGeometryCache();
    describeForScreenReaders();
}

void MonthCalendar::setSelectedDate(QDate date) {
    if (!date.isValid())
        return;
    // selectionDate_ keeps the date the program chose, while clicks and keys change selected_
    // alone; setToday returns to the former. Unlike moveSelection, this puts the date's month
    // first even if it was in view already.
    selectionDate_ = date;
    selected_ = date;
    showMonth(date);
    selectionMoved();
}

void MonthCalendar::setToday(const QDateTime& today) {
    today_ = today;
    // A new today applies the dates again: back to the selection date and its month.
    selected_ = selectionDate_;
    showMonth(selected_);
    selectionMoved();
}

bool MonthCalendar::isVisibleDate(QDate date) const {
    const QDate month = firstOfMonth(date);
    // Compared by first days, so any day of a shown month counts. With May first and four months
    // shown, 31 August becomes 1 August, before the limit of 1 September, and is visible.
    return month >= firstMonth_ && month < firstMonth_.addMonths(visibleMonthCount());
}

void MonthCalendar::pageForward() {
    // Goes on by as many months as are shown, so no month appears on both pages: May to August is
    // followed by September to December. The selection stays where it is and may be out of view.
    showMonth(firstMonth_.addMonths(visibleMonthCount()));
}

void MonthCalendar::pageBack() {
    showMonth(firstMonth_.addMonths(-visibleMonthCount()));
}

void MonthCalendar::showMonth(QDate month) {
    // Nothing before the Hijri era is offered: its years would count below zero.
    firstMonth_ = std::max(firstOfMonth(month), firstOfMonth(firstHijriDay()));
    update();
}

void MonthCalendar::moveSelection(QDate date) {
    // The keys pass dates on unchecked, so a step to before the first Hijri day is dropped here
    // and the selection stays.
    if (!date.isValid() || date < firstHijriDay())
        return;
    selected_ = date;
    // Scrolls no further than needed. An earlier month becomes the first one shown and a later
    // month the last: with January to March in view, a move to April gives April + (1 - 3), so
    // February to April. Neither case can pass below the limit that showMonth keeps, as the date
    // has been checked against it.
    if (firstOfMonth(date) < firstMonth_)
        firstMonth_ = firstOfMonth(date);
    else if (!isVisibleDate(date))
        firstMonth_ = firstOfMonth(date).addMonths(1 - visibleMonthCount());
    selectionMoved();
}

void MonthCalendar::selectionMoved() {
    update();
    // The name is renewed before the focus event, so a reader that asks the calendar in reply
    // finds the new day. The signal goes out last, when the view and the texts agree with the
    // selection.
    describeForScreenReaders();
    if (hasFocus() && QAccessible::isActive()) {
        // The focus moves onto the new day, so screen readers read it out.
        if (auto* calendar = dynamic_cast<MonthCalendarAccessible*>(
                QAccessible::queryAccessibleInterface(this))) {
            QAccessibleEvent focus(calendar->selectedDay(), QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    emit selectionChanged(selected_);
}

void MonthCalendar::describeForScreenReaders() {
    const QString name = selectedDateText();
    // Compared before setAccessibleName replaces the old name; afterwards the two would be equal
    // and the event below would not be sent.
    const bool renamed = name != accessibleName();
    setAccessibleName(name);
    // The week number is asked for by row, and the row is the whole weeks from the grid's start:
    // if the grid starts on 29 April, 15 May is 16 days on, and 16 / 7 gives row 2.
    setAccessibleDescription(
        tr("Kalender, minggu %1. Hari ini %2. Panah memindah hari, Page Up dan "
           "Page Down memindah bulan.")
            .arg(weekNumberOfRow(selected_, int(gridStart(selected_).daysTo(selected_)) / 7))
            .arg(dayText(today_.date())));
    if (renamed) {
        QAccessibleEvent nameChange(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChange);
    }
}

QString MonthCalendar::dayText(QDate date) {
    return names().dayName(date.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(", ") +
           dayMonthYear(date);
}

QString MonthCalendar::hijriHint(QDate date) {
    const HijriDate hijri = hijriDate(date);
    // Month 0 marks a date without a Hijri counterpart; the empty text makes the tooltip show
    // nothing.
    if (hijri.month == 0)
        return {};
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(hijriText(date)),
                                         QString::fromStdString(hijriReckoning(hijri)));
}

QString MonthCalendar::selectedDateText() const {
    return dayText(selected_) + QStringLiteral(" \u00B7 ") + hijriHint(selected_);
}

int MonthCalendar::weekNumberOfRow(QDate month, int row) const {
    return monthRowWeekNumber(month, row, firstDayOfWeek());
}

int MonthCalendar::firstDayOfWeek() const {
    const int day = activeLocaleFormat().firstDayOfWeek;
    // Days count as in QDate, from 1 for Monday to 7 for Sunday. A locale value outside that
    // range, such as 0, falls back to Monday, as the column arithmetic and dayName need a real
    // day.
    return day >= 1 && day <= 7 ? day : 1;
}

QDate MonthCalendar::gridStart(QDate month) const {
    return monthGridStart(month, firstDayOfWeek());
}

// --- Geometry -------------------------------------------------------------------------

void MonthCalendar::updateGeometryCache() {
    // The cache depends on the font and the widget's size, so resizeEvent and changeEvent call
    // this again. The column and row counts also decide how many months are visible.
    const QFontMetrics metrics(font());
    int widest = metrics.horizontalAdvance(QStringLiteral("00"));
    for (int day = 1; day <= 7; ++day)
        widest =
            std::max(widest, metrics.horizontalAdvance(names().dayName(day, QLocale::ShortFormat)));
    // A column has to hold the widest short day name and a two-digit number with room for the
    // circle around today. If "00" is 14 wide and the widest name 24, the cell is max(27, 22) =
    // 27.
    cellWidth_ = std::max(widest + 3, metrics.horizontalAdvance(QStringLiteral("00")) + 8);
    weekWidth_ = metrics.horizontalAdvance(QStringLiteral("00")) + 8;
    cellHeight_ = metrics.height() + 2;
    titleHeight_ = metrics.height() + 7;
    footHeight_ = metrics.height() + 6;

    const int monthWidth = weekWidth_ + 7 * cellWidth_ + 2 * monthPadding;
    // One row more than the weeks, for the day names; the 2 is the gap around the line beneath
    // them, which dateRect and the week numbers also add.
    const int monthHeight = titleHeight_ + (weekRows + 1) * cellHeight_ + 2 + monthPadding;
    const int usableWidth = width() - 2 * outerMargin;
    const int usableHeight = height() - 2 * outerMargin - footHeight_;
    // n months need n widths and n - 1 gaps, hence a gap added to both sides of the division. With
    // months 200 wide and 620 usable, 628 / 208 gives 3, and these take 616. At least one column
    // and one row remain however small the widget is, which also keeps monthRect from dividing by
    // zero.
    columns_ = std::max(1, (usableWidth + monthGapX) / (monthWidth + monthGapX));
    rows_ = std::max(1, (usableHeight + monthGapY) / (monthHeight + monthGapY));
    const int gridWidth = columns_ * monthWidth + (columns_ - 1) * monthGapX;
    const int gridHeight = rows_ * monthHeight + (rows_ - 1) * monthGapY + footHeight_;
    // Centres the grid with its foot: in a width of 632, a grid of 616 starts at 8. When the
    // widget is too small for one month, the margin holds the top-left corner in view and the rest
    // is cut off at the right and bottom.
    origin_ = QPoint(std::max(outerMargin, (width() - gridWidth) / 2),
                     std::max(outerMargin, (height() - gridHeight) / 2));
}

QRect MonthCalendar::monthRect(int index) const {
    // The same sums as in updateGeometryCache and sizeHint: a change to one has to be made in all
    // three, or the months no longer match the count and the room worked out for them. Months run
    // row by row, so with 3 columns index 4 is column 1 of row 1.
    const int monthWidth = weekWidth_ + 7 * cellWidth_ + 2 * monthPadding;
    const int monthHeight = titleHeight_ + (weekRows + 1) * cellHeight_ + 2 + monthPadding;
    const int column = index % columns_;
    const int row = index / columns_;
    return QRect(origin_.x() + column * (monthWidth + monthGapX),
                 origin_.y() + row * (monthHeight + monthGapY), monthWidth, monthHeight);
}

QRect MonthCalendar::dateRect(QDate date) const {
    if (!date.isValid() || !isVisibleDate(date))
        return {};
    const QDate month = firstOfMonth(date);
    // Months are counted across the turn of the year: from November 2024 to February 2025 is 12 +
    // 2 - 11 = 3.
    const int index =
        (month.year() - firstMonth_.year()) * 12 + month.month() - firstMonth_.month();
    const QRect area = monthRect(index);
    // Days from the grid's start give the cell: offset 16 is row 2, column 2. The start can lie in
    // the month before, which leaves the cells ahead of the 1st unused.
    const int offset = static_cast<int>(gridStart(month).daysTo(date));
    const int row = offset / 7;
    const int column = offset % 7;
    return QRect(area.left() + monthPadding + weekWidth_ + column * cellWidth_,
                 area.top() + titleHeight_ + cellHeight_ + 2 + row * cellHeight_, cellWidth_,
                 cellHeight_);
}

QDate MonthCalendar::dateAt(const QPoint& point) const {
    // Searches through dateRect instead of reversing its arithmetic, so a click or tooltip meets a
    // day exactly where it is painted. Titles, week numbers, blank cells and the gaps between
    // months give an invalid date.
    for (int index = 0; index < visibleMonthCount(); ++index) {
        if (!monthRect(index).contains(point))
            continue;
        const QDate month = monthAt(index);
        for (QDate day = month; day.month() == month.month(); day = day.addDays(1))
            if (dateRect(day).contains(point))
                return day;
    }
    return {};
}

QRect MonthCalendar::footRect() const {
    // The last month stands at the bottom right and the first at the left, so the foot spans the
    // whole grid directly below it. QRect's right() is the last pixel inside, hence the + 1 for
    // the width.
    const QRect last = monthRect(visibleMonthCount() - 1);
    const QRect first = monthRect(0);
    return QRect(first.left(), last.bottom() + 1, last.right() - first.left() + 1, footHeight_);
}

QRect MonthCalendar::previousArrowRect() const {
    const QRect first = monthRect(0);
    return QRect(first.left() + 2, first.top() + 2, titleHeight_ - 4, titleHeight_ - 4);
}

QRect MonthCalendar::nextArrowRect() const {
    const QRect last = monthRect(columns_ - 1);
    // Mirrors the other arrow's distance of 2 from the edge: with a title height of 24 and the
    // month's last pixel at 211, the square starts at 190, is 20 wide and ends at 209.
    return QRect(last.right() - titleHeight_ + 3, last.top() + 2, titleHeight_ - 4,
                 titleHeight_ - 4);
}

QSize MonthCalendar::sizeHint() const {
    const int monthWidth = weekWidth_ + 7 * cellWidth_ + 2 * monthPadding;
    const int monthHeight = titleHeight_ + (weekRows + 1) * cellHeight_ + 2 + monthPadding;
    // Room for exactly one month with the foot and margins; at this size updateGeometryCache
    // arrives at one column and one row.
    return QSize(monthWidth + 2 * outerMargin, monthHeight + footHeight_ + 2 * outerMargin);
}

QString MonthCalendar::footText() const {
    const QDate day = today_.date();
    return tr("Hari ini: %1  ·  %2").arg(dayMonthYear(day), hijriHint(day));
}

// --- Painting -------------------------------------------------------------------------

void MonthCalendar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Button));
    const QFontMetrics metrics(font());
    QFont bold = font();
    bold.setBold(true);

    for (int index = 0; index < visibleMonthCount(); ++index) {
        const QRect area = monthRect(index);
        const QDate month = monthAt(index);
        painter.fillRect(area, colours.color(QPalette::Base));

        // Title: month and year on a band of the button face.
        const QRect title(area.left(), area.top(), area.width(), titleHeight_);
        painter.fillRect(title.adjusted(1, 1, -1, -1),
                         colours.color(QPalette::Button).lighter(104));
        painter.setFont(bold);
        painter.setPen(colours.color(QPalette::Text));
        painter.drawText(title, Qt::AlignCenter,
                         QStringLiteral("%1 %2").arg(monthName(month)).arg(month.year()));
        painter.setFont(font());

        // The day names under a line, the week numbers left of one. The names are in the
        // selection colour, which a scheme may leave too pale or too dark to read on the
        // months.
        const int left = area.left() + monthPadding;
        const int namesTop = area.top() + titleHeight_;
        const QColor dayNameColour =
            standingOutFrom(colours.color(QPalette::Highlight), colours.color(QPalette::Base));
        for (int column = 0; column < 7; ++column) {
            // Turns a column into a day from 1 to 7, starting at the locale's first day: with
            // Sunday (7) first, column 0 gives 6 % 7 + 1 = 7 and column 1 gives 7 % 7 + 1 = 1,
            // Monday.
            const int day = (firstDayOfWeek() - 1 + column) % 7 + 1;
            painter.setPen(dayNameColour);
            painter.drawText(
                QRect(left + weekWidth_ + column * cellWidth_, namesTop, cellWidth_, cellHeight_),
                Qt::AlignCenter, names().dayName(day, QLocale::ShortFormat));
        }
        painter.setPen(colours.color(QPalette::Mid));
        painter.drawLine(left + weekWidth_, namesTop + cellHeight_,
                         left + weekWidth_ + 7 * cellWidth_, namesTop + cellHeight_);
        painter.drawLine(left + weekWidth_ - 1, namesTop + cellHeight_ + 2, left + weekWidth_ - 1,
                         namesTop + cellHeight_ + 2 + weekRows * cellHeight_);

        const QDate last = month.addMonths(1).addDays(-1);
        // Numbers just the rows the month uses, though the line beside them runs the full height
        // of weekRows.
        for (int row = 0; row < monthRowCount(month, firstDayOfWeek()); ++row) {
            const int week = weekNumberOfRow(month, row);
            painter.setPen(weekNumberColour(colours));
            painter.drawText(QRect(left, namesTop + cellHeight_ + 2 + row * cellHeight_,
                                   weekWidth_ - 4, cellHeight_),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(week));
        }
        for (QDate day = month; day <= last; day = day.addDays(1)) {
            const QRect cell = dateRect(day);
            QColor text = colours.color(QPalette::Text);
            // Fill, number and circle are painted in this order, so that the fill covers neither
            // of the others when today is selected.
            if (day == selected_) {
                painter.fillRect(cell.adjusted(1, 0, -1, 0), colours.color(QPalette::Highlight));
                text = colours.color(QPalette::HighlightedText);
            }
            painter.setPen(text);
            painter.drawText(cell, Qt::AlignCenter, QString::number(day.day()));
            if (day == today_.date()) {
                painter.setPen(QPen(todayColourOn(colours.color(QPalette::Base)), 1.5));
                // The arrows of a month painted before leave their brush set, which would fill the
                // circle and hide the number.
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
            }
        }

        // The paging arrows sit in the titles of the outer months of the first row.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.color(QPalette::ButtonText));
        if (index == 0) {
            const QRectF arrow = previousArrowRect().adjusted(5, 4, -5, -4);
            painter.drawPolygon(QPolygonF({QPointF(arrow.left(), arrow.center().y()),
                                           arrow.topRight(), arrow.bottomRight()}));
        }
        // A separate test, not an else: with a single column the first month carries both arrows.
        if (index == columns_ - 1) {
            const QRectF arrow = nextArrowRect().adjusted(5, 4, -5, -4);
            painter.drawPolygon(QPolygonF(
                {arrow.topLeft(), arrow.bottomLeft(), QPointF(arrow.right(), arrow.center().y())}));
        }
    }

    // The foot names today beside a little circle like the one in the months.
    const QRect foot = footRect();
    const QRect mark(foot.left() + 4, foot.top() + (foot.height() - cellHeight_) / 2, cellWidth_,
                     cellHeight_);
    painter.setPen(QPen(todayColourOn(colours.color(QPalette::Button)), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(bold);
    painter.setPen(colours.color(QPalette::ButtonText));
    // The circle starts 4 in from the foot's edge, so an indent of its width + 10 leaves 6 between
    // circle and text.
    painter.drawText(foot.adjusted(mark.width() + 10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     footText());
    if (hasFocus() && isVisibleDate(selected_)) {
        // A dotted frame on the selection shows that the keys go to the calendar.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colours.color(QPalette::Text), 1, Qt::DotLine));
        painter.drawRect(dateRect(selected_).adjusted(0, 0, -1, -1));
    }
}

void MonthCalendar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // firstMonth_ stays, so a smaller widget shows fewer months from the same start and a larger
    // one adds later months.
    updateGeometryCache();
}

void MonthCalendar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        updateGeometryCache();
        // A new font need not change the widget's size, so no resize can be relied on to repaint
        // it.
        update();
    }
}

// --- Input ----------------------------------------------------------------------------

void MonthCalendar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (previousArrowRect().contains(point)) {
        pageBack();
    } else if (nextArrowRect().contains(point)) {
        pageForward();
    } else if (footRect().contains(point)) {
        // The foot goes to today, as a click on "today" does on a paper-like calendar.
        moveSelection(today_.date());
        // moveSelection leaves the page alone if today is in view already; this puts today's month
        // first in either case.
        showMonth(today_.date());
    } else if (const QDate day = dateAt(point); day.isValid()) {
        moveSelection(day);
    }
}

void MonthCalendar::keyPressEvent(QKeyEvent* event) {
    // Keypad arrows carry the keypad modifier and count as plain ones. Combinations with Ctrl,
    // Shift or Alt go to the base class, which leaves them to the parent.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        moveSelection(selected_.addDays(-1));
        break;
    case Qt::Key_Right:
        moveSelection(selected_.addDays(1));
        break;
    case Qt::Key_Up:
        moveSelection(selected_.addDays(-7));
        break;
    case Qt::Key_Down:
        moveSelection(selected_.addDays(7));
        break;
    case Qt::Key_PageUp:
        // QDate shortens the day to fit the month, and the shortened day is kept: from 31 March
        // 2024 Page Up goes to 29 February, and Page Down from there to 29 March.
        moveSelection(selected_.addMonths(-1));
        break;
    case Qt::Key_PageDown:
        moveSelection(selected_.addMonths(1));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MonthCalendar::wheelEvent(QWheelEvent* event) {
    // One month for an event whatever its size, and the selection stays. A purely sideways turn
    // moves nothing, but it is accepted too, so a scrolling parent does not move along.
    const int steps = event->angleDelta().y();
    if (steps > 0)
        showMonth(firstMonth_.addMonths(-1));
    else if (steps < 0)
        showMonth(firstMonth_.addMonths(1));
    event->accept();
}

bool MonthCalendar::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The tip is tied to the day's cell, so Qt hides it once the mouse leaves that cell; away
        // from the days an open tip is closed.
        const QDate day = dateAt(help->pos());
        if (day.isValid())
            QToolTip::showText(help->globalPos(), hijriHint(day), this, dateRect(day));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace norvat
