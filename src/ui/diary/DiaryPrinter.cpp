#include "ui/diary/DiaryPrinter.h"

#include "app/Printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace {
constexpr double kTwipsPerInch = 1440.0;
} // namespace

std::unique_ptr<QPrinter> MakeDiaryPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QString fixedFile = Printer::outputFile();
    if (!fixedFile.isEmpty() || QPrinterInfo::defaultPrinter().isNull()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(fixedFile.isEmpty() ? QStringLiteral("diary.pdf") : fixedFile);
    }
    Printer::applySetup(*printer);
    return printer;
}

int PrintDocument(const QTextDocument* document, QPrinter& printer, int left, int top, int right,
                  int bottom)
{
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(left / kTwipsPerInch, top / kTwipsPerInch,
                                     right / kTwipsPerInch, bottom / kTwipsPerInch),
                           QPageLayout::Inch);
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;
    std::unique_ptr<QTextDocument> copy(document->clone());
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    const QRectF body = printer.pageLayout().paintRectPixels(printer.resolution());
    copy->setPageSize(body.size());
    const int pages = copy->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage())
            break;
        painter.save();
        const QRectF clip(0, page * body.height(), body.width(), body.height());
        painter.translate(0, -clip.top());
        // Lines that only touch this page belong to the next one.
        painter.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return pages;
}
