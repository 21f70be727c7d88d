#pragma once

#include <QDate>
#include <QDateTime>
#include <QRect>
#include <QWidget>

namespace norvat {

// A calendar of whole months side by side and in rows, as many as fit, with week numbers,
// one selected date, and today circled and named at the foot (with its Hijri date). The
// arrows at the top page through the months; hovering a day shows its Hijri date. Screen
// readers know it by the selected date, which it announces at every move.
class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    // The date selected now, by the program or by the user.
    QDate selectedDate() const { return selected_; }
    // The calendar's own selection date: selected at once, its month shown first, and
    // selected again whenever today is set.
    void setSelectedDate(QDate date);

    QDateTime today() const { return today_; }
    // Sets today and applies the dates again: the selection date is selected and its month
    // shown, and the new today is circled.
    void setToday(const QDateTime& today);

    // The first month on show (its first day) and how many whole months fit.
    QDate firstVisibleMonth() const { return firstMonth_; }
    int visibleMonthCount() const { return columns_ * rows_; }
    bool isVisibleDate(QDate date) const;

    // Pages by as many months as are shown.
    void pageForward();
    void pageBack();

    // Where a date is drawn, for the tests and the hints; empty when not shown.
    QRect dateRect(QDate date) const;
    QDate dateAt(const QPoint& point) const;
    QRect footRect() const;

    // The ISO week number shown beside a row (0 = the first) of a month.
    int weekNumberOfRow(QDate month, int row) const;

    // The day's name, the day, the month as a date names it and the year.
    static QString dayText(QDate date);
    // The Hijri date (hijriText) and, in brackets, how it was reckoned (hijriReckoning).
    static QString hijriHint(QDate date);
    // The selected day with its Hijri date, as the window's foot and screen readers give it.
    QString selectedDateText() const;
    // "Hari ini: " with today and its Hijri date, as the foot names it.
    QString footText() const;

    QSize sizeHint() const override;

signals:
    void selectionChanged(QDate date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateGeometryCache();
    void showMonth(QDate month);
    void moveSelection(QDate date);
    // Repaints, tells screen readers and emits selectionChanged.
    void selectionMoved();
    void describeForScreenReaders();
    // The top-left corner of the month at this place of the grid.
    QRect monthRect(int index) const;
    QDate monthAt(int index) const { return firstMonth_.addMonths(index); }
    // The first day of the week row that holds the 1st of the month.
    QDate gridStart(QDate month) const;
    int firstDayOfWeek() const;
    QRect previousArrowRect() const;
    QRect nextArrowRect() const;

    QDate selectionDate_;
    QDate selected_;
    QDateTime today_;
    QDate firstMonth_;

    // Sizes from the font.
    int cellWidth_ = 24;
    int weekWidth_ = 20;
    int cellHeight_ = 16;
    int titleHeight_ = 24;
    int footHeight_ = 22;
    int columns_ = 1;
    int rows_ = 1;
    QPoint origin_;
};

} // namespace norvat
