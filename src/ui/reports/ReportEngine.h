#pragma once

#include "data/ReportQueries.h"
#include "ui/reports/ReportTemplate.h"

#include <QString>

class Database;
class QWidget;

// The report engine: runs a template of the report folder with a selection
// formula, to the preview window or the printer (through the print sink).
namespace Reports {

enum class Destination
{
    Preview = 0,
    Printer = 1
};

// The folder of the templates, in the data folder (where the user may adjust
// them) and in the installation (the shipped ones).
QString TemplateFolderName();
// The template's file: the data folder's copy, else the shipped one; empty
// when there is neither.
QString TemplatePath(const QString& name);

// The formulas the windows build, names quoted by QuoteSqlText:
// {User.LikesToBeCalled} = 'Jo''s'
QString TraineeFormula(const QString& trainee);
// {Routine.Day} = d and {StartingSetsAndReps.Level} = L and
// {User.LikesToBeCalled} = 'name'; without the day for day 8 (all days).
QString WorkoutSheetFormula(int day, int level, const QString& trainee);

// A report read and selected, ready to lay out; or why it cannot be.
struct Prepared
{
    QString error;
    ReportTemplate report;
    ReportRows rows;
    bool ok() const { return error.isEmpty(); }
};
// Reads the template, checks it against its data source, reads the formula
// and selects the rows (the formula's values bound). Asks nothing.
Prepared PrepareReport(Database& db, const QString& templateName, const QString& formula);

// Runs a report: prepares it and sends it to the destination. Returns why
// it could not be prepared (for a message box); empty when it was sent. The
// print sink tells of a failure to print.
QString RunReport(QWidget* parent, Database& db, const QString& templateName,
                  const QString& formula, Destination destination);

// The last report run asked for (for tests and the status line): its
// template, formula and destination.
struct RunRecord
{
    QString templateName;
    QString formula;
    Destination destination = Destination::Preview;
};
const RunRecord& LastRun();
void ForgetLastRun();

} // namespace Reports
