/*
 * Finds, checks and runs report templates. PrepareReport looks for the template in the data folder
 * and then the program folder, reads it, applies the current units, checks its source and every
 * field it names against that source, parses the selection formula and checks that the source
 * takes each condition, then reads the rows under a guard; any failure stops there with a message
 * in the result's error. RunReport records each call as the last run, prepares the report, builds
 * a ReportDocument dated today and hands a ReportJob to the current print sink for preview or
 * printing. The formula helpers build the selection texts for trainee reports and workout sheets.
 */
#include "ui/reports/ReportEngine.h"

#include "app/Clock.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/PrintSink.h"
#include "app/ProgramDirectory.h"
#include "data/DbError.h"
#include "ui/reports/ReportDocument.h"
#include "ui/reports/ReportJob.h"
#include "ui/reports/ReportPreview.h"
#include "ui/reports/SelectionFormula.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Reports {

QString TemplateFolderName()
{
    return QStringLiteral("reports");
}

QString TemplatePath(const QString& name)
{
    const QString relative = TemplateFolderName() + u'/' + name;
    // The data folder's copy wins over the program folder's; empty when neither holds the file.
    for (const QString& path :
         {ProgramDirectory::dataFile(relative), ProgramDirectory::file(relative)})
        if (QFileInfo(path).isFile())
            return path;
    return {};
}

QString TraineeFormula(const QString& trainee)
{
    // The trainee's name goes through QuoteSqlText before it joins the formula.
    return QStringLiteral("{User.LikesToBeCalled} = ") + QuoteSqlText(trainee);
}

QString WorkoutSheetFormula(int day, int level, const QString& trainee)
{
    QString formula;
    // A day outside 1 to 7 leaves the day out: day 0 at level 2 gives "{StartingSetsAndReps.Level}
    // = 2 and " followed by the trainee's condition.
    if (day >= 1 && day <= 7)
        formula =
            QStringLiteral("{Routine.Day} = ") + QString::number(day) + QStringLiteral(" and ");
    return formula + QStringLiteral("{StartingSetsAndReps.Level} = ") + QString::number(level) +
           QStringLiteral(" and ") + TraineeFormula(trainee);
}

namespace {

RunRecord& lastRun()
{
    // One record for the whole program, written by RunReport, read by LastRun and reset by
    // ForgetLastRun.
    static RunRecord record;
    return record;
}

// The fields a template names: its columns, its group and the {Field}s of its
// texts (other than the page's own).
QStringList namedFields(const ReportTemplate& report)
{
    QStringList names;
    for (const ReportColumn& c : report.columns)
        names << c.field;
    if (!report.group.isEmpty())
        names << report.group;
    // The same placeholder pattern as ReportDocument::resolve; the names resolve fills itself are
    // not fields of the source, so they are skipped. A name may appear more than once.
    static const QRegularExpression placeholder(QStringLiteral("\\{([^{}]*)\\}"));
    for (const QString& text : {report.title, report.subtitle, report.groupHeading, report.header,
                                report.footer, report.emptyText}) {
        auto it = placeholder.globalMatch(text);
        while (it.hasNext()) {
            const QString name = it.next().captured(1).trimmed();
            if (name != QLatin1String("title") && name != QLatin1String("date") &&
                name != QLatin1String("page") && name != QLatin1String("pages"))
                names << name;
        }
    }
    return names;
}

} // namespace

Prepared PrepareReport(Database& db, const QString& templateName, const QString& formula)
{
    Prepared prepared;
    const QString path = TemplatePath(templateName);
    if (path.isEmpty()) {
        prepared.error =
            QStringLiteral("The report template \"%1\" cannot be found in %2 or in %3.")
                .arg(templateName,
                     QDir::toNativeSeparators(ProgramDirectory::dataFile(TemplateFolderName())),
                     QDir::toNativeSeparators(ProgramDirectory::file(TemplateFolderName())));
        return prepared;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prepared.error = QStringLiteral("The report template %1 cannot be read: %2.")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
        return prepared;
    }
    const ReportTemplates::ReadResult read =
        ReportTemplates::Read(file.read(ReportTemplates::MaxBytes + 1), templateName);
    if (!read.ok) {
        prepared.error = read.error;
        return prepared;
    }
    prepared.report = read.report;
    ReportTemplates::ApplyUnits(prepared.report, Units::current());
    if (!IsReportSource(read.report.source)) {
        prepared.error =
            QStringLiteral("The report template %1 names the data source \"%2\", "
                           "which does not exist. The sources are: %3.")
                .arg(templateName, read.report.source, ReportSources().join(QStringLiteral(", ")));
        return prepared;
    }
    const QStringList fields = ReportSourceFields(read.report.source);
    for (const QString& name : namedFields(prepared.report)) {
        if (!fields.contains(name)) {
            prepared.error = QStringLiteral("The report template %1 names the field \"%2\", which "
                                            "the data source \"%3\" does not have.")
                                 .arg(templateName, name, read.report.source);
            return prepared;
        }
    }
    const SelectionFormula::Result parsed = SelectionFormula::Parse(formula);
    if (!parsed.ok) {
        prepared.error = parsed.error;
        return prepared;
    }
    for (const ReportCondition& c : parsed.conditions) {
        if (!ReportSourceTakes(read.report.source, c)) {
            prepared.error = QStringLiteral("The report %1 cannot be limited by {%2}.")
                                 .arg(templateName, c.reference());
            return prepared;
        }
    }
    // When the read throws a DbError, the handler puts the message in the error and the report
    // stops.
    if (!Guarded([&] { prepared.rows = ReadReportRows(db, read.report.source, parsed.conditions); },
                 [&](const DbError& error) {
                     prepared.error = GuardMessage(
                         QStringLiteral("An error occurred reading the report's data."), error);
                 }))
        return prepared;
    // A rest day shows as one.
    const qsizetype program = prepared.rows.fields.indexOf(QStringLiteral("ProgramName"));
    // The trainees source keeps "off" as it is; the other sources show it as "Rest day".
    if (program >= 0 && read.report.source != QLatin1String("trainees"))
        for (QVariantList& row : prepared.rows.rows)
            if (row.at(program).toString() == QLatin1String("off"))
                row[program] = QStringLiteral("Rest day");
    return prepared;
}

QString RunReport(QWidget* parent, Database& db, const QString& templateName,
                  const QString& formula, Destination destination)
{
    // Recorded before preparing, so a run that fails is remembered too.
    lastRun() = {templateName, formula, destination};
    Prepared prepared = PrepareReport(db, templateName, formula);
    if (!prepared.ok())
        return prepared.error;
    ReportDocument document(prepared.report, prepared.rows, Clock::today());
    // The title for the job: the title and, when there is one, an en dash and the subtitle,
    // resolved against the first row.
    const QString title = document.resolve(
        prepared.report.title + (prepared.report.subtitle.isEmpty()
                                     ? QString()
                                     : QStringLiteral(" \u2013 ") + prepared.report.subtitle),
        prepared.rows.rows.isEmpty() ? nullptr : &prepared.rows.rows.first());
    ReportJob job(document, title);
    if (destination == Destination::Preview)
        PrintSink::current().preview(parent, job, [&job, parent] {
            ReportPreview window(job, parent);
            window.exec();
        });
    else
        PrintSink::current().print(parent, job);
    // An empty message means the report was handed on.
    return {};
}

const RunRecord& LastRun()
{
    return lastRun();
}

void ForgetLastRun()
{
    lastRun() = {};
}

} // namespace Reports
