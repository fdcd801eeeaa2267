#pragma once

#include "data/PersonalBestQueries.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The personal bests of a trainee, without widgets: per exercise the heaviest
// weight logged with its date and note, and the best estimated
// one-repetition maximum of its sets.
namespace PersonalBest {

struct Entry
{
    QString exercise;
    double weight = 0;                  // the heaviest weight logged
    QDate date;                         // of the entry that holds it: the first such in table order
    QString note;                       // its description
    std::optional<double> bestEstimate; // the best estimated maximum of a set
};

// One entry per exercise, in the order the exercises first occur in `rows`
// (table order). A heavier weight takes over an entry; an equal one does not.
QList<Entry> Bests(const QList<WeightedLogRow>& rows);

// A weight as the list shows it: "155", "137.5".
QString WeightText(double weight);
// An estimated maximum, to a tenth: "171", "103.3".
QString EstimateText(double estimate);
// The list item's text: the exercise, a blank and the weight.
QString ItemText(const Entry& entry);

// The list's columns, in order.
enum Column
{
    Best,
    WorkoutDate,
    Exercise,
    Value,
    EstimatedMax,
    Description,
    ColumnCount
};
QString ColumnTitle(int column);

// Messages.
QString NoExercisesMessage(const QString& trainee);
QString ErrorMessage();

} // namespace PersonalBest
