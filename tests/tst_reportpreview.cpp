// The report's preview window: it opens on the first page of the laid-out
// report, moves between pages, zooms, paints the pages at the size they
// print, and prints or saves the report as a PDF file without losing a file
// of the same name when the job cannot be done.
#include "app/PrintSink.h"
#include "app/Printer.h"
#include "app/ProgramDirectory.h"
#include "app/WhatsThis.h"
#include "support/PdfPrintSink.h"
#include "support/TestEnv.h"
#include "ui/reports/ReportDocument.h"
#include "ui/reports/ReportJob.h"
#include "ui/reports/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

namespace {

ReportTemplate logTemplate()
{
    const auto read = ReportTemplates::Read(
        "title: Workout log\nsubtitle: {LikesToBeCalled}\nsource: log\ngroup: Date\n"
        "group heading: Workout of {Date}\nfooter: Printed {date} | | Page {page} of {pages}\n"
        "column: ExerciseNickName | Exercise | 50\ncolumn: Weight | Weight | 20 | right\n",
        QStringLiteral("log.rpt"));
    return read.report;
}

// A log of `count` rows, some pages long.
ReportDocument logDocument(int count = 300)
{
    ReportRows rows;
    rows.fields = QStringList{"LikesToBeCalled", "Date", "ExerciseNickName", "Weight"};
    for (int i = 0; i < count; ++i)
        rows.rows.append({QStringLiteral("Jo's"), QDate(2024, 1, 1 + i / 20),
                          QStringLiteral("Bench press"), 40.0 + i});
    return ReportDocument(logTemplate(), rows, QDate(2024, 5, 6));
}

// The preview shown, at its size, for a document.
struct Shown
{
    explicit Shown(ReportDocument& document)
        : job(document, QStringLiteral("Workout log \u2013 Jo's")), preview(job)
    {
        preview.resize(800, 700);
        preview.show();
        if (!QTest::qWaitForWindowExposed(&preview))
            qWarning("the preview was not exposed");
    }
    ReportJob job;
    ReportPreview preview;
};

// A report that is cancelled from its progress window while page 2 is
// painted.
class CancelledJob : public ReportJob
{
public:
    CancelledJob(ReportDocument& document, QWidget& parent)
        : ReportJob(document, QStringLiteral("Workout log")), m_parent(parent)
    {
    }
    void paintPage(QPainter& painter, int page) const override
    {
        ReportJob::paintPage(painter, page);
        if (page != 1)
            return;
        auto* progress = m_parent.findChild<QProgressDialog*>(QStringLiteral("dlgPrintProgress"));
        QVERIFY(progress);
        progress->cancel();
    }

private:
    QWidget& m_parent;
};

// The rows of `image` within `area` that hold a dark pixel.
int darkRows(const QImage& image, const QRect& area)
{
    int rows = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                ++rows;
                break;
            }
    return rows;
}

} // namespace

class TestReportPreview : public QObject
{
    Q_OBJECT

private slots:
    void opensOnTheFirstPage()
    {
        TestEnv env;
        ReportDocument document = logDocument();
        Shown shown(document);
        ReportPreview& p = shown.preview;
        const int pages = document.pageCount();
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        QCOMPARE(p.lblPageCount->text(), QStringLiteral("of %1").arg(pages));
        QCOMPARE(p.spnPage->maximum(), pages);
        QCOMPARE(p.spnPage->value(), 1);
        QVERIFY(!p.actFirstPage->isEnabled());
        QVERIFY(!p.actPreviousPage->isEnabled());
        QVERIFY(p.actNextPage->isEnabled());
        // Fit width: the page spans the view but for the gaps.
        QCOMPARE(p.cboZoom->currentText(), QStringLiteral("Fit width"));
        QVERIFY(qAbs(p.picPages->pageRect(0).width() -
                     (p.scrPages->viewport()->width() - 2 * ReportPageView::Gap)) <= 1);
        QCOMPARE(HelpTopicOf(&p), 920);
    }

    // Each step of the page buttons and the page box, and where it lands.
    void movesBetweenPages()
    {
        TestEnv env;
        ReportDocument document = logDocument();
        Shown shown(document);
        ReportPreview& p = shown.preview;
        const int pages = document.pageCount();
        auto at = [&p] {
            return QStringLiteral("%1/%2").arg(p.currentPage()).arg(p.spnPage->value());
        };
        p.actNextPage->trigger();
        QCOMPARE(at(), QStringLiteral("2/2"));
        QCOMPARE(p.scrPages->verticalScrollBar()->value(),
                 p.picPages->pageRect(1).top() - ReportPageView::Gap / 2);
        p.actLastPage->trigger();
        QCOMPARE(at(), QStringLiteral("%1/%1").arg(pages));
        QVERIFY(!p.actNextPage->isEnabled());
        QVERIFY(!p.actLastPage->isEnabled());
        p.actPreviousPage->trigger();
        QCOMPARE(at(), QStringLiteral("%1/%1").arg(pages - 1));
        p.actFirstPage->trigger();
        QCOMPARE(at(), QStringLiteral("1/1"));
        p.spnPage->setValue(3);
        QCOMPARE(at(), QStringLiteral("3/3"));
        // By keyboard: the view has the focus and the page keys go to the window.
        QTest::keyClick(p.scrPages, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(p.currentPage(), pages);
        QTest::keyClick(p.scrPages, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(p.currentPage(), 1);
        // Scrolling by hand keeps the page box in step.
        p.scrPages->verticalScrollBar()->setValue(p.picPages->pageRect(2).top() + 10);
        QCOMPARE(p.spnPage->value(), 3);
    }

    void zooms()
    {
        TestEnv env;
        ReportDocument document = logDocument();
        Shown shown(document);
        ReportPreview& p = shown.preview;
        auto pageWidth = [&p] { return p.picPages->pageRect(0).width(); };
        // 100%: the paper's own width on the screen.
        p.cboZoom->setCurrentText(QStringLiteral("100%"));
        const qreal paperInches = document.paperSize().width() / document.resolution();
        QVERIFY(qAbs(pageWidth() - paperInches * p.picPages->logicalDpiX()) <= 1);
        const int actual = pageWidth();
        p.actZoomIn->trigger();
        QCOMPARE(p.cboZoom->currentText(), QStringLiteral("125%"));
        QVERIFY(qAbs(pageWidth() - actual * 1.25) <= 1);
        p.actZoomOut->trigger();
        p.actZoomOut->trigger();
        QCOMPARE(p.cboZoom->currentText(), QStringLiteral("75%"));
        // Fit page: a whole page within the view.
        p.cboZoom->setCurrentText(QStringLiteral("Fit page"));
        QVERIFY(p.picPages->pageRect(0).height() <=
                p.scrPages->viewport()->height() - 2 * ReportPageView::Gap);
        // Zooming keeps the page one was reading.
        p.spnPage->setValue(4);
        p.cboZoom->setCurrentText(QStringLiteral("200%"));
        QCOMPARE(p.currentPage(), 4);
        p.cboZoom->setCurrentText(QStringLiteral("300%"));
        QVERIFY(!p.actZoomIn->isEnabled());
        // The wheel with Ctrl zooms; without, it is left to the scroll area.
        auto wheel = [&p](int delta, Qt::KeyboardModifiers keys) {
            const QPointF at(50, 50);
            QWheelEvent event(at, p.picPages->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, keys,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(p.picPages, &event);
            return event.isAccepted();
        };
        QVERIFY(wheel(-120, Qt::ControlModifier));
        QCOMPARE(p.cboZoom->currentText(), QStringLiteral("200%"));
        QVERIFY(!wheel(-120, Qt::NoModifier));
        QCOMPARE(p.cboZoom->currentText(), QStringLiteral("200%"));
    }

    // The pages painted on the screen: text where the page has it, at the
    // size it prints (a 20-point title is about a third of an inch tall).
    void paintsThePages()
    {
        TestEnv env;
        ReportDocument document = logDocument();
        Shown shown(document);
        ReportPreview& p = shown.preview;
        p.cboZoom->setCurrentText(QStringLiteral("100%"));
        p.showPage(1);
        const QRect page = p.picPages->pageRect(0);
        const QImage image = p.picPages->grab(page).toImage();
        const qreal scale = p.picPages->scale();
        const QPointF origin = document.paintArea().topLeft() * scale;
        const qreal dpi = p.picPages->logicalDpiY();
        // The title's band: from the top of the page area, an inch tall.
        const QRect title(qRound(origin.x()), qRound(origin.y()), image.width() / 2,
                          qRound(dpi * 0.6));
        const int titleRows = darkRows(image, title);
        QVERIFY2(titleRows > dpi * 20 / 72 * 0.4 && titleRows < dpi * 20 / 72 * 1.3,
                 qPrintable(QString::number(titleRows)));
        // The page's margin is bare paper.
        QCOMPARE(darkRows(image, QRect(0, 0, qRound(origin.x()) - 2, image.height() - 1)), 0);
    }

    void savesAsPdf()
    {
        TestEnv env;
        ProgramDirectory::setPath(env.dir());
        ReportDocument document = logDocument();
        Shown shown(document);
        ReportPreview& p = shown.preview;
        const int pages = document.pageCount();
        const QString path = QDir(env.dir()).filePath(QStringLiteral("log"));

        // Cancelled: nothing is written.
        p.cmdSavePdf->click();
        QCOMPARE(env.prompt().asked.last().kind, QStringLiteral("saveFile"));
        QCOMPARE(QDir(env.dir()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).size(), 0);

        // A name without an extension gets .pdf; nothing else is left beside it.
        env.prompt().answerFile(path);
        p.cmdSavePdf->click();
        QCOMPARE(PdfPageCount(path + QStringLiteral(".pdf")), pages);
        QCOMPARE(QDir(env.dir()).entryList({QStringLiteral("log*")}, QDir::Files),
                 QStringList{QStringLiteral("log.pdf")});
        // Made as any new file is, not private to the program.
        QFile plain(QDir(env.dir()).filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        QCOMPARE(QFile::permissions(path + QStringLiteral(".pdf")), plain.permissions());
        // The preview is laid out as before.
        QCOMPARE(document.pageCount(), pages);
        QCOMPARE(p.lblPageCount->text(), QStringLiteral("of %1").arg(pages));

        // A folder that cannot be written to: a message, and no file.
        env.prompt().answerFile(QDir(env.dir()).filePath(QStringLiteral("missing/log.pdf")));
        p.cmdSavePdf->click();
        QCOMPARE(env.prompt().asked.last().kind, QStringLiteral("message"));
        QVERIFY2(env.prompt().last().text.startsWith(
                     QStringLiteral("The report could not be saved as ") +
                     QDir::toNativeSeparators(
                         QDir(env.dir()).filePath(QStringLiteral("missing/log.pdf")))),
                 qPrintable(env.prompt().last().text));
        QVERIFY(!QFile::exists(QDir(env.dir()).filePath(QStringLiteral("missing"))));
        ProgramDirectory::setPath({});
    }

    // File > Printer setup: the paper accepted there is the preview's, the
    // PDF's and the printer's; a cancelled set-up changes nothing.
    void followsThePageSetup()
    {
        TestEnv env;
        ProgramDirectory::setPath(env.dir());
        auto paperOf = [](const ReportDocument& document) {
            return (document.paperSize() / document.resolution() * 72).toSize();
        };
        QVERIFY(!Printer::setUp(nullptr));
        QCOMPARE(env.prompt().asked.last().kind, QStringLiteral("pageSetup"));
        ReportDocument before = logDocument();
        {
            Shown shown(before);
            QVERIFY(paperOf(before) != QSize(612, 792));
        }

        env.prompt().answerPageSetup(QPageLayout(QPageSize(QPageSize::Letter),
                                                 QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                                                 QPageLayout::Millimeter));
        QVERIFY(Printer::setUp(nullptr));
        ReportDocument document = logDocument();
        Shown shown(document);
        // The paper is the set-up's; the report keeps its own orientation.
        QCOMPARE(paperOf(document), QSize(612, 792));
        const QString path = QDir(env.dir()).filePath(QStringLiteral("letter.pdf"));
        env.prompt().answerFile(path);
        shown.preview.cmdSavePdf->click();
        const QString printed = QDir(env.dir()).filePath(QStringLiteral("printed.pdf"));
        env.prompt().answerPrinter(printed);
        shown.preview.cmdPrint->click();
        for (const QString& pdf : {path, printed}) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(file.readAll().contains("/MediaBox [0 0 612.000000 792.000000]"),
                     qPrintable(pdf));
        }
        Printer::forgetSetup();
        ProgramDirectory::setPath({});
    }

    // A job told to stop after two pages paints no more and says so.
    void jobStopsWhenTold()
    {
        QTemporaryDir dir;
        ReportDocument document = logDocument();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("stopped.pdf")));
        QStringList told;
        ReportJob job(document, QStringLiteral("Workout log"));
        const bool done = PaintJob(job, printer, [&told](int page, int count) {
            told << QStringLiteral("%1/%2").arg(page).arg(count);
            return page < 2;
        });
        QVERIFY(!done);
        QCOMPARE(told, QStringList({QStringLiteral("1/%1").arg(document.pageCount()),
                                    QStringLiteral("2/%1").arg(document.pageCount())}));
        QVERIFY(PdfPageCount(printer.outputFileName()) <= 2);
    }

    // Cancelled in its progress window, a job into a file leaves the file of
    // that name as it was and nothing beside it.
    void cancelledJobKeepsTheFile()
    {
        TestEnv env;
        ReportDocument document = logDocument();
        QWidget parent;
        CancelledJob job(document, parent);
        const QString path = QDir(env.dir()).filePath(QStringLiteral("log.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        env.prompt().answerFile(path);
        QCOMPARE(PrintSink::current().saveAsPdf(&parent, job, QStringLiteral("Save"), path),
                 PrintOutcome::Cancelled);
        QCOMPARE(FileBytes(path), QByteArray("old"));
        QCOMPARE(QDir(env.dir()).entryList({QStringLiteral("log*")}, QDir::Files),
                 QStringList{QStringLiteral("log.pdf")});
        QCOMPARE(env.prompt().texts(), QStringList());
    }

    void prints()
    {
        TestEnv env;
        ReportDocument document = logDocument();
        Shown shown(document);
        ReportPreview& p = shown.preview;
        const QString pdf = QDir(env.dir()).filePath(QStringLiteral("printed.pdf"));
        // The print dialog cancelled: nothing printed.
        p.cmdPrint->click();
        QCOMPARE(env.prompt().asked.last().kind, QStringLiteral("printer"));
        QVERIFY(!QFile::exists(pdf));
        // Accepted: every page.
        env.prompt().answerPrinter(pdf);
        p.cmdPrint->click();
        QCOMPARE(PdfPageCount(pdf), document.pageCount());
        QCOMPARE(env.prompt().texts(), QStringList());
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
