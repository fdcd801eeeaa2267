#pragma once

#include <QDate>
#include <QDateTime>

// "Today" and "now" come from here, so tests can fix them.
namespace Clock {
QDate today();
QDateTime now();
// Fixes today (and now, at noon of that day) for tests; an invalid date releases it.
void setToday(const QDate& date);
} // namespace Clock
