#pragma once

#include "data/ReportQueries.h"

#include <QList>
#include <QString>

// The record-selection formula of a report, without widgets or SQL:
//     {User.LikesToBeCalled} = 'Jo''s' and {Routine.Day} = 3
// A formula is conditions joined by "and"; each condition is a field reference
// in braces, "=", and a value: a number, a text in apostrophes (an apostrophe
// inside doubled), or Null (what QuoteSqlText gives for an empty name, and
// matches no row). Table and field names match without regard to case and are
// checked against the database's tables and fields; the conditions come out
// with the names as the database spells them, ready to be bound as values.
// An empty formula selects every row.
namespace SelectionFormula {

struct Result
{
    bool ok = false;
    QList<ReportCondition> conditions;
    QString error; // why the formula was refused, when not ok
};

Result Parse(const QString& formula);

// The kind of value a field takes: Number fields take numbers, the others
// texts in apostrophes.
enum class FieldKind
{
    Text,
    Number
};
struct KnownField
{
    QString table; // as the database spells it
    QString field;
    FieldKind kind;
};
// The tables and fields a formula may name.
const QList<KnownField>& KnownFields();

// Longest formula accepted; a longer one is refused unread.
constexpr int MaxLength = 4000;

} // namespace SelectionFormula
