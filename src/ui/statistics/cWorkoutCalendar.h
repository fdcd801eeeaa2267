#pragma once

#include <QDate>
#include <QSet>
#include <QWidget>

#include <functional>

// The drawn month calendar of the statistics window: a title row with the
// month between two arrows, a row of day letters and the days of the month,
// Sunday first. Days that hold a workout read "12 *"; today's number is red
// (in every year), the others blue. Pressing an arrow shows the month before
// or after; pressing a day chooses it; pressing the letters or an empty cell
// chooses nothing. Each press plays its sound.
//
// From the keyboard: the arrow keys move the chosen day, Page Up and Page
// Down show the month before and after, Home goes back to today.
class cWorkoutCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit cWorkoutCalendar(QWidget* parent = nullptr);

    // The day numbers of a month that hold a workout. Asked again each time
    // a month is painted, so rows saved since are seen.
    using MarkedDays = std::function<QSet<int>(int year, int month)>;
    void setMarkedDays(MarkedDays markedDays) { m_markedDays = std::move(markedDays); }

    // Draws month `amonth` (1..12) of `ayear` and makes today the chosen day.
    void PaintCalendar(int amonth, int ayear);
    // A press at (x, y), in pixels of the drawing area.
    void MouseDown(int x, int y);
    // The chosen day; a null date when none is chosen.
    QDate CurrentDate() const { return m_currentDate; }

    int shownMonth() const { return m_month; }
    int shownYear() const { return m_year; }
    // The title: the month's short name and the year ("Sept 1997").
    QString title() const;
    // The text drawn for day `day` of the shown month ("5" or "5 *").
    QString dayText(int day) const;
    // A cell's box in widget coordinates: row 0 is the title, row 1 the day
    // letters, rows 2 to 7 the days.
    QRect cellRect(int row, int column) const;
    // The centre of day `day`'s cell, in widget coordinates.
    QPoint dayCentre(int day) const;

signals:
    // After every press, by mouse or key: the chosen day may have changed.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The column of the 1st of the shown month (Sunday 0).
    int firstColumn() const;
    int daysInMonth() const;
    void computeCells();
    void moveChosenDay(int days);
    void showMonth(int months);
    void describe();

    MarkedDays m_markedDays;
    QSet<int> m_marked;
    int m_month = 1;
    int m_year = 2000;
    int m_w = 0; // cell width in pixels
    int m_h = 0; // cell height in pixels
    QDate m_currentDate;
};
