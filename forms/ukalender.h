#pragma once

// ukalender: the calendar window TfrmCalendar ("Kalender").

#include <QDateTime>
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace norvat {

class MonthCalendar;

// The calendar window "Kalender": the months around today with week numbers, today
// circled and named at the foot, the selected day with its Hijri date beside the buttons.
// It only shows dates; nothing it selects is used.
class TfrmCalendar : public QDialog {
    Q_OBJECT
public:
    // `clock` gives the current date and time; tests fix it.
    explicit TfrmCalendar(QWidget* parent = nullptr,
                          std::function<QDateTime()> clock = &QDateTime::currentDateTime);

    // Button1Click: "OK": closes the window.
    void Button1Click();
    // Button2Click: "&Hari ini": sets the calendar's today to now, which brings back the opening
    // day, selected, and its month.
    void Button2Click();

    MonthCalendar* Kalender = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* lblTerpilih = nullptr;

    // The help topic F1 shows in this window.
    static constexpr int calendarHelpContext = 16;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();

    std::function<QDateTime()> clock_;
};

} // namespace norvat
