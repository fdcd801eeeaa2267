/*
 * A fixed date, once set, stands in for the system clock in both today() and now(); the default
 * invalid date falls back to the real clock.
 */
#include "app/Clock.h"

namespace {
QDate& fixedToday()
{
    static QDate date;
    return date;
}
} // namespace

QDate Clock::today()
{
    return fixedToday().isValid() ? fixedToday() : QDate::currentDate();
}

QDateTime Clock::now()
{
    if (fixedToday().isValid())
        return QDateTime(fixedToday(), QTime(12, 0));
    return QDateTime::currentDateTime();
}

void Clock::setToday(const QDate& date)
{
    fixedToday() = date;
}
