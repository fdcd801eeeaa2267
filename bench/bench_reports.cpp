// The report engine on a long log: the log report's rows as the report reads
// them; the report in its preview window (rows, layout, and the window with
// its first pages painted), which should take well under a second for ten
// years of one trainee's log; and the whole report painted into a PDF file
// (kept as the file LW_BENCH_PDF names, when set).
#include "Harness.h"

#include "app/PrintSink.h"
#include "data/ReportQueries.h"
#include "ui/reports/ReportDocument.h"
#include "ui/reports/ReportJob.h"
#include "ui/reports/ReportPreview.h"
#include "ui/reports/ReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

namespace Bench {

namespace {

QList<ReportCondition> traineeCondition(const BenchContext& c)
{
    return {{QStringLiteral("user"), QStringLiteral("LikesToBeCalled"), c.trainee}};
}

QVariant traineeRowCount(BenchContext& c)
{
    return c.directValue(
        QStringLiteral("SELECT count(*) FROM setsAndReps WHERE LikesToBeCalled = ?"), {c.trainee});
}

ReportTemplate logTemplate()
{
    QFile file(QStringLiteral(LW_BENCH_RESOURCES_DIR "/reports/log.rpt"));
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(DbErrorCode::FileNotFound, file.fileName());
    return ReportTemplates::Read(file.readAll(), QStringLiteral("log.rpt")).report;
}

} // namespace

void addReportOperations(Registry& registry)
{
    auto openTables = [](BenchContext& c) { c.openTables(); };

    // The log report's rows. Floor: the trainee's row count.
    {
        Operation& op = registry.add(QStringLiteral("log report rows"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            const ReportRows rows =
                ReadReportRows(c.database(), QStringLiteral("log"), traineeCondition(c));
            return QVariant(static_cast<qlonglong>(rows.rows.size()));
        };
        op.floor.body = traineeRowCount;
    }

    // The log report as the user first sees it: rows, layout, and the preview
    // window painted with the pages in view. Floor: the trainee's row count.
    {
        Operation& op = registry.add(QStringLiteral("log report preview"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            static const ReportTemplate report = logTemplate();
            ReportRows rows =
                ReadReportRows(c.database(), QStringLiteral("log"), traineeCondition(c));
            const auto count = static_cast<qlonglong>(rows.rows.size());
            ReportDocument document(report, std::move(rows), QDate(2026, 1, 1));
            ReportJob job(document, QStringLiteral("Workout log"));
            ReportPreview preview(job);
            preview.resize(1000, 800);
            const QPixmap shown = preview.grab();
            if (shown.isNull() || document.pageCount() < 1)
                return QVariant();
            return QVariant(count);
        };
        op.floor.body = traineeRowCount;
    }

    // The whole log report into a PDF: rows, layout and every page painted.
    // Floor: the trainee's row count.
    {
        Operation& op = registry.add(QStringLiteral("log report to PDF"));
        op.prepare = openTables;
        op.run.body = [](BenchContext& c) {
            static const ReportTemplate report = logTemplate();
            const ReportRows rows =
                ReadReportRows(c.database(), QStringLiteral("log"), traineeCondition(c));
            QTemporaryDir dir;
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("log.pdf")));
            ReportDocument document(report, rows, QDate(2026, 1, 1));
            ReportJob job(document, QStringLiteral("Workout log"));
            PaintJob(job, printer);
            // LW_BENCH_PDF names a file that keeps the PDF, to look at its pages.
            if (const QString keep = qEnvironmentVariable("LW_BENCH_PDF"); !keep.isEmpty()) {
                QFile::remove(keep);
                QFile::copy(printer.outputFileName(), keep);
            }
            return QVariant(static_cast<qlonglong>(rows.rows.size()));
        };
        op.floor.body = traineeRowCount;
    }
}

} // namespace Bench
