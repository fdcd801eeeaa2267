#include "ui/diary/DiaryPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>

namespace {
constexpr double kTwipsPerInch = 1440.0;
} // namespace

DiaryPrintJob::DiaryPrintJob(const QTextDocument* document, QString title, bool selection, int left,
                             int top, int right, int bottom)
    : m_document(document), m_title(std::move(title)), m_selection(selection), m_left(left),
      m_top(top), m_right(right), m_bottom(bottom)
{
}

DiaryPrintJob::~DiaryPrintJob() = default;

int DiaryPrintJob::layout(QPrinter& printer)
{
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(m_left / kTwipsPerInch, m_top / kTwipsPerInch,
                                     m_right / kTwipsPerInch, m_bottom / kTwipsPerInch),
                           QPageLayout::Inch);
    // The copy is laid out as the editor lays the diary out, with the
    // screen's font metrics and the editor's line width, and drawn scaled to
    // the page: the lines break on paper where they break on screen.
    m_copy.reset(m_document->clone());
    const QRectF body = printer.pageLayout().paintRectPixels(printer.resolution());
    qreal width = m_document->textWidth();
    if (width <= 0) {
        // Not laid out to a width yet: the page's printable width in screen pixels.
        const QScreen* screen = QGuiApplication::primaryScreen();
        width =
            body.width() * (screen ? screen->logicalDotsPerInchX() : 96.0) / printer.resolution();
    }
    m_scale = body.width() / width;
    m_pageWidth = width;
    m_pageHeight = body.height() / m_scale;
    m_copy->setPageSize(QSizeF(m_pageWidth, m_pageHeight));
    return m_copy->pageCount();
}

void DiaryPrintJob::paintPage(QPainter& painter, int page) const
{
    painter.save();
    painter.scale(m_scale, m_scale);
    const QRectF clip(0, page * m_pageHeight, m_pageWidth, m_pageHeight);
    painter.translate(0, -clip.top());
    // Lines that only touch this page belong to the next one.
    painter.setClipRect(clip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    m_copy->documentLayout()->draw(&painter, context);
    painter.restore();
}

void DiaryPrintJob::prepareDialog(QPrinter& printer) const
{
    if (m_selection)
        printer.setPrintRange(QPrinter::Selection);
}

QString DiaryPrintJob::printFailure(const QPrinter&) const
{
    return QStringLiteral("There was a problem printing to your printer.");
}
