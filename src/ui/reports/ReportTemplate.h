#pragma once

#include "app/Units.h"

#include <QList>
#include <QString>
#include <Qt>

// A report template: a plain text file a user can read and adjust. Each line
// is "setting: value"; a line that starts with # is a note; blank lines are
// skipped. For example:
//
//     title: Workout log
//     subtitle: {LikesToBeCalled}
//     source: log
//     group: Date
//     group heading: {Date}
//     header: Liftwise | Workout log
//     footer: Printed {date} | | Page {page} of {pages}
//     column: ExerciseNickName | Exercise | 30
//     column: Weight | Weight | 10 | right
//
// Settings:
//   title, subtitle      the first page's heading; subtitle may be left out
//   source               the data: trainees, exercises, workout, log, workout sheet
//   group                a field: a new section starts where its value changes
//   group heading        the section's heading (default: the group field's value)
//   page break           yes: each section after the first starts a new page
//   orientation          portrait (default) or landscape
//   header, footer       each page's top and bottom line: left | centre | right
//   empty                what the report says when no row is selected
//   grid                 lines (default): a rule under each row; boxes: every
//                        cell boxed, room to write in
//   row height           the least height of a row, in lines (1 to 10)
//   column               field | heading | width in percent | left, right or
//                        centre | options; options: corner (the value small in
//                        the cell's corner), shade-empty (a cell without a value
//                        is shaded)
// In titles, headings, header and footer, {Field} is a field's value (of the
// first row, or of the section's first row), {title} the title, {date} the day
// of printing, {page} and {pages} the page's number and the number of pages.
// There and in column headings, {weight unit} and {distance unit} are the
// units the user chose ("kg" or "lb", "km" or "mi").
struct ReportColumn
{
    QString field;
    QString heading;
    int width = 10; // percent of the page's width
    Qt::Alignment alignment = Qt::AlignLeft;
    bool corner = false;
    bool shadeEmpty = false;
};

struct ReportTemplate
{
    QString title;
    QString subtitle;
    QString source;
    QString group;
    QString groupHeading;
    bool pageBreak = false;
    bool landscape = false;
    QString header;
    QString footer;
    QString emptyText;
    bool boxes = false;
    int rowLines = 1;
    QList<ReportColumn> columns;
};

namespace ReportTemplates {

struct ReadResult
{
    bool ok = false;
    ReportTemplate report;
    QString error; // names the file and the line, when not ok
};

// Reads a template's text; `fileName` names it in the error.
ReadResult Read(const QByteArray& text, const QString& fileName);

// Puts the user's units in for {weight unit} and {distance unit} in every
// text of `report`, the column headings included.
void ApplyUnits(ReportTemplate& report, const Units& units);

// The limits of a template.
constexpr int MaxBytes = 64 * 1024;
constexpr int MaxColumns = 20;
constexpr int MaxTextLength = 500;

} // namespace ReportTemplates
