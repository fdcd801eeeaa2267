/*
 * Shows a print job's pages in a scrolling window, laid out for a private high-resolution printer
 * that never prints. measure() lays the job out on that printer and fills the PreviewSheet.
 * ReportPageView reads that sheet by reference to size itself, and it paints only the exposed
 * pages, scaled from printer pixels to screen pixels. The preview keeps the page box, the
 * navigation actions and the zoom box in step with the scroll bar through pageScrolled and
 * applyZoom. After printing or saving through the print sink, layOut measures again, since the
 * sink may have laid the job out for another printer.
 */
#include "ui/reports/ReportPreview.h"

#include "app/DocumentFolder.h"
#include "app/PrintJob.h"
#include "app/PrintSink.h"
#include "app/Printer.h"
#include "app/ProgramDirectory.h"
#include "app/WhatsThis.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

namespace {
// The zoom box: the two fits, then sizes in percent of the paper's size.
constexpr int kFitWidth = 0;
constexpr int kFitPage = 1;
// Zoom box index i from 2 onward maps to kPercents[i - 2], so index 5 is 100%; zoomChoices,
// applyZoom and zoomBy all rely on this order.
const int kPercents[] = {25, 50, 75, 100, 125, 150, 200, 300};
} // namespace

ReportPageView::ReportPageView(const PrintJob& job, const PreviewSheet& sheet, QWidget* parent)
    : QWidget(parent), m_job(job), m_sheet(sheet)
{
    setObjectName(QStringLiteral("picPages"));
    // paintEvent fills every exposed pixel itself, dark background first, so Qt need not erase the
    // widget beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(false);
}

void ReportPageView::setScale(qreal scale)
{
    // The clamp keeps a tiny viewport or a huge paper from giving a zero or absurd page size;
    // documentChanged then resizes the widget to the new pages.
    m_scale = qBound<qreal>(0.005, scale, 10);
    documentChanged();
}

qreal ReportPageView::actualSizeScale() const
{
    // Screen dpi over printer dpi: with a 96-dpi screen and a 1200-dpi printer, 0.08 shows the
    // paper at its real size.
    return logicalDpiX() / m_sheet.dpi;
}

QSize ReportPageView::pageSize() const
{
    const QSizeF paper = m_sheet.paper * m_scale;
    // Rounded to whole screen pixels and at least one pixel each way, so a very small scale still
    // yields a page rectangle.
    return {qMax(1, qRound(paper.width())), qMax(1, qRound(paper.height()))};
}

QRect ReportPageView::pageRect(int page) const
{
    const QSize size = pageSize();
    // Pages stack with a gap above each; with a page height of 500, page 2 (0-based) starts at y =
    // 16 + 2 × 516 = 1048.
    return {Gap, Gap + page * (size.height() + Gap), size.width(), size.height()};
}

int ReportPageView::pageAt(int y) const
{
    const int pitch = pageSize().height() + Gap;
    // Subtracting half a gap gives the lower half of each gap to the page below, and the result is
    // clamped to a valid page (0 when there are none). For example, with a pitch of 516, y = 600
    // gives (600 - 8) / 516 = 1.
    return qBound(0, (y - Gap / 2) / pitch, qMax(0, m_sheet.pages - 1));
}

void ReportPageView::documentChanged()
{
    resize(sizeHint());
    update();
}

QSize ReportPageView::sizeHint() const
{
    const QSize size = pageSize();
    // Width is one page plus a gap on each side; height is a gap above every page plus one below
    // the last.
    return {size.width() + 2 * Gap, m_sheet.pages * (size.height() + Gap) + Gap};
}

void ReportPageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().color(QPalette::Dark));
    // Only the pages the exposed strip can touch are visited, so the cost follows the visible
    // area, not the page count. With no pages, last is -1 and the loop is empty.
    const int last = qMin(pageAt(exposed.bottom()), m_sheet.pages - 1);
    for (int page = pageAt(exposed.top()); page <= last; ++page) {
        const QRect sheet = pageRect(page);
        // Widened by 3 pixels so that a page whose drop shadow alone is exposed is still painted.
        if (!sheet.adjusted(0, 0, 3, 3).intersects(exposed))
            continue;
        painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 70));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        // Clipping to the page's visible part keeps the job from drawing over the gaps or
        // neighbouring pages.
        painter.setClipRect(sheet & exposed);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // The order matters: move to the page's corner in screen pixels, scale printer pixels to
        // screen pixels, then shift by the printable area's offset, so the job's coordinates land
        // inside the margins.
        painter.translate(sheet.topLeft());
        painter.scale(m_scale, m_scale);
        painter.translate(m_sheet.area.topLeft());
        m_job.paintPage(painter, page);
        painter.restore();
    }
}

void ReportPageView::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        event->ignore(); // the scroll area scrolls
        return;
    }
    // One zoom step per wheel event, whatever the size of its delta.
    emit zoomStep(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
}

ReportPreview::ReportPreview(PrintJob& job, QWidget* parent)
    : QDialog(parent, Qt::Window), m_job(job),
      m_paper(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("dlgReportPreview"));
    setWindowTitle(m_job.title());
    SetWindowHelp(this, HelpTopic::Reports);
    m_paper->setDocName(m_job.title());
    Printer::applySetup(*m_paper);
    // This has to run before the widgets below are built, because the page box range, the page
    // count label and the page view all read m_sheet.
    measure();

    // The bar above the pages: a layout of its own, so that the window is
    // never narrower than its buttons.
    tbPreview = new QWidget(this);
    tbPreview->setObjectName(QStringLiteral("tbPreview"));
    auto* bar = new QHBoxLayout(tbPreview);
    bar->setContentsMargins(6, 4, 6, 4);
    bar->setSpacing(4);
    auto action = [this, bar](const char* name, const QString& text, const QIcon& icon,
                              const QString& glyph, const QKeySequence& key) {
        auto* a = new QAction(icon, text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setToolTip(QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
        addAction(a); // its key works wherever the focus is in the window
        if (icon.isNull())
            a->setIconText(glyph); // what a button without an icon shows
        auto* b = new QToolButton(tbPreview);
        // The button's name replaces the first three characters of the action's name, so actZoomIn
        // becomes btnZoomIn.
        b->setObjectName(QString::fromLatin1(name).replace(0, 3, QStringLiteral("btn")));
        b->setDefaultAction(a);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus); // reached by their keys; Tab goes to the boxes
        b->setIconSize(QSize(20, 20));
        if (icon.isNull()) {
            QFont bigger = b->font();
            bigger.setPointSizeF(bigger.pointSizeF() * 1.3);
            bigger.setBold(true);
            b->setFont(bigger);
        }
        bar->addWidget(b);
        return a;
    };
    auto standard = [this](QStyle::StandardPixmap icon) { return style()->standardIcon(icon); };
    actFirstPage =
        action("actFirstPage", QStringLiteral("First page"), standard(QStyle::SP_MediaSkipBackward),
               {}, QKeySequence(Qt::CTRL | Qt::Key_Home));
    actPreviousPage =
        action("actPreviousPage", QStringLiteral("Previous page"),
               standard(QStyle::SP_MediaSeekBackward), {}, QKeySequence(Qt::CTRL | Qt::Key_PageUp));

    lblPage = new QLabel(QStringLiteral("Pa&ge"), tbPreview);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    spnPage = new QSpinBox(tbPreview);
    spnPage->setObjectName(QStringLiteral("spnPage"));
    spnPage->setAccessibleName(QStringLiteral("Page"));
    // qMax keeps the range non-empty when the report has no pages.
    spnPage->setRange(1, qMax(1, m_sheet.pages));
    // With tracking off, typed digits jump to a page only on Enter or when the box loses focus,
    // not on every keystroke.
    spnPage->setKeyboardTracking(false);
    lblPage->setBuddy(spnPage);
    lblPageCount = new QLabel(tbPreview);
    lblPageCount->setObjectName(QStringLiteral("lblPageCount"));
    bar->addSpacing(4);
    bar->addWidget(lblPage);
    bar->addWidget(spnPage);
    bar->addWidget(lblPageCount);
    bar->addSpacing(4);

    actNextPage =
        action("actNextPage", QStringLiteral("Next page"), standard(QStyle::SP_MediaSeekForward),
               {}, QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    actLastPage =
        action("actLastPage", QStringLiteral("Last page"), standard(QStyle::SP_MediaSkipForward),
               {}, QKeySequence(Qt::CTRL | Qt::Key_End));
    bar->addSpacing(16);

    lblZoom = new QLabel(QStringLiteral("&Zoom"), tbPreview);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    bar->addWidget(lblZoom);
    actZoomOut = action("actZoomOut", QStringLiteral("Zoom out"), {}, QStringLiteral("\u2212"),
                        QKeySequence(QKeySequence::ZoomOut));
    cboZoom = new QComboBox(tbPreview);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->setAccessibleName(QStringLiteral("Zoom"));
    cboZoom->addItems(zoomChoices());
    lblZoom->setBuddy(cboZoom);
    bar->addWidget(cboZoom);
    actZoomIn = action("actZoomIn", QStringLiteral("Zoom in"), {}, QStringLiteral("+"),
                       QKeySequence(QKeySequence::ZoomIn));
    bar->addStretch(1);
    bar->addSpacing(16);

    auto button = [this, bar](const char* name, const QString& text) {
        auto* b = new QPushButton(text, tbPreview);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false); // Enter in the page box only goes to the page
        bar->addWidget(b);
        return b;
    };
    cmdPrint = button("cmdPrint", QStringLiteral("&Print\u2026"));
    cmdSavePdf = button("cmdSavePdf", QStringLiteral("Save as P&DF\u2026"));
    cmdClose = button("cmdClose", QStringLiteral("&Close"));
    lblPageCount->setText(QStringLiteral("of %1").arg(m_sheet.pages));

    picPages = new ReportPageView(m_job, m_sheet, this);
    scrPages = new QScrollArea(this);
    scrPages->setObjectName(QStringLiteral("scrPages"));
    scrPages->setAccessibleName(QStringLiteral("Pages"));
    scrPages->setBackgroundRole(QPalette::Dark);
    scrPages->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scrPages->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrPages->setFocusPolicy(Qt::StrongFocus);
    scrPages->setWidget(picPages);
    scrPages->verticalScrollBar()->setSingleStep(40);
    scrPages->viewport()->installEventFilter(this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tbPreview);
    column->addWidget(scrPages, 1);

    setTabOrder(scrPages, spnPage);
    setTabOrder(spnPage, cboZoom);
    setTabOrder(cboZoom, cmdPrint);
    setTabOrder(cmdPrint, cmdSavePdf);
    setTabOrder(cmdSavePdf, cmdClose);

    connect(actFirstPage, &QAction::triggered, this, [this] { showPage(1); });
    connect(actPreviousPage, &QAction::triggered, this, [this] { showPage(currentPage() - 1); });
    connect(actNextPage, &QAction::triggered, this, [this] { showPage(currentPage() + 1); });
    connect(actLastPage, &QAction::triggered, this, [this] { showPage(m_sheet.pages); });
    connect(spnPage, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != currentPage())
            showPage(page);
    });
    connect(actZoomOut, &QAction::triggered, this, [this] { zoomBy(-1); });
    connect(actZoomIn, &QAction::triggered, this, [this] { zoomBy(1); });
    connect(picPages, &ReportPageView::zoomStep, this, &ReportPreview::zoomBy);
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this] { applyZoom(); });
    connect(scrPages->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { pageScrolled(); });
    // rangeChanged also refreshes the page state, because zooming or a new layout changes the
    // scroll range without always changing the value.
    connect(scrPages->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { pageScrolled(); });
    connect(cmdPrint, &QPushButton::clicked, this, &ReportPreview::cmdPrint_Click);
    connect(cmdSavePdf, &QPushButton::clicked, this, &ReportPreview::cmdSavePdf_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // Tall enough for a good part of a page, wide enough for the bar above it.
    const QRect screenArea = screen()->availableGeometry();
    // For an available area of 1920×1080 and a narrower bar, height is 918 and width is min(1728,
    // max(bar, min(1000, 765))) = 765.
    const int height = qRound(screenArea.height() * 0.85);
    const int width = qMin(screenArea.width() * 9 / 10,
                           qMax(tbPreview->sizeHint().width(), qMin(1000, height * 5 / 6)));
    resize(width, height);
    // The zoom comes first because it fixes the page sizes that pageScrolled's page count depends
    // on.
    applyZoom();
    pageScrolled();
    scrPages->setFocus();
}

ReportPreview::~ReportPreview() = default;

QStringList ReportPreview::zoomChoices()
{
    QStringList choices{QStringLiteral("Fit width"), QStringLiteral("Fit page")};
    for (int percent : kPercents)
        choices << QStringLiteral("%1%").arg(percent);
    return choices;
}

int ReportPreview::currentPage() const
{
    const QScrollBar* bar = scrPages->verticalScrollBar();
    // At the end of the scroll the last page may not reach the top.
    if (bar->maximum() > 0 && bar->value() == bar->maximum())
        return picPages->pageAt(bar->value() + scrPages->viewport()->height() / 2) + 1;
    // Otherwise the page is the one under a point one gap below the top edge. After showPage that
    // point is half a gap inside the page, so the previous page's gap is not counted.
    return picPages->pageAt(bar->value() + ReportPageView::Gap) + 1;
}

void ReportPreview::showPage(int page)
{
    // Clamped to 1..pages; the view scrolls to half a gap above the page's top. pageScrolled is
    // called directly because setValue emits nothing when the value does not change.
    page = qBound(1, page, qMax(1, m_sheet.pages));
    scrPages->verticalScrollBar()->setValue(picPages->pageRect(page - 1).top() -
                                            ReportPageView::Gap / 2);
    pageScrolled();
}

void ReportPreview::pageScrolled()
{
    const int page = currentPage();
    {
        // Blocking stops the box's valueChanged from calling showPage back and snapping the scroll
        // to a page top.
        const QSignalBlocker block(spnPage);
        spnPage->setValue(page);
    }
    actFirstPage->setEnabled(page > 1);
    actPreviousPage->setEnabled(page > 1);
    actNextPage->setEnabled(page < m_sheet.pages);
    actLastPage->setEnabled(page < m_sheet.pages);
}

void ReportPreview::applyZoom()
{
    // Read before rescaling so that showPage can return to the same page; the old scroll value
    // would point into a different page at the new scale.
    const int page = currentPage();
    const QSizeF paper = m_sheet.paper;
    const QSize room =
        scrPages->viewport()->size() - QSize(2 * ReportPageView::Gap, 2 * ReportPageView::Gap);
    // The viewport less a gap on each side, divided by the paper's width in printer pixels; qMax
    // avoids a division by zero.
    const qreal fitWidth = room.width() / qMax<qreal>(1, paper.width());
    const int choice = cboZoom->currentIndex();
    qreal scale;
    if (choice == kFitWidth)
        scale = fitWidth;
    else if (choice == kFitPage)
        scale = qMin(fitWidth, room.height() / qMax<qreal>(1, paper.height()));
    else
        scale = kPercents[choice - 2] / 100.0 * picPages->actualSizeScale();
    picPages->setScale(scale);
    showPage(page);
    // The percent comes from the clamped scale, so a fit is rated too; with the 0.5 tolerance,
    // 25.3% already disables zooming out.
    const qreal percent = picPages->scale() / picPages->actualSizeScale() * 100;
    actZoomOut->setEnabled(percent > kPercents[0] + 0.5);
    actZoomIn->setEnabled(percent < kPercents[std::size(kPercents) - 1] - 0.5);
}

void ReportPreview::zoomBy(int step)
{
    // From any zoom, the next listed size up or down.
    const qreal percent = picPages->scale() / picPages->actualSizeScale() * 100;
    const int count = static_cast<int>(std::size(kPercents));
    int next = -1;
    if (step > 0) {
        for (int i = 0; i < count && next < 0; ++i)
            if (kPercents[i] > percent + 0.5)
                next = i;
    } else {
        for (int i = count - 1; i >= 0 && next < 0; --i)
            if (kPercents[i] < percent - 0.5)
                next = i;
    }
    // Setting the index fires currentIndexChanged, which applies the zoom; past either end nothing
    // qualifies and nothing changes.
    if (next >= 0)
        cboZoom->setCurrentIndex(next + 2);
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The fits follow the view's size.
    if (watched == scrPages->viewport() && event->type() == QEvent::Resize &&
        (cboZoom->currentIndex() == kFitWidth || cboZoom->currentIndex() == kFitPage))
        applyZoom();
    return QDialog::eventFilter(watched, event);
}

void ReportPreview::measure()
{
    // paper is the whole sheet and area its printable rectangle, both in printer pixels at dpi;
    // the page view scales these to the screen.
    m_sheet.pages = m_job.layout(*m_paper);
    const QPageLayout page = m_paper->pageLayout();
    m_sheet.dpi = m_paper->resolution();
    m_sheet.paper = page.fullRectPixels(m_paper->resolution()).size();
    m_sheet.area = page.paintRectPixels(m_paper->resolution());
}

void ReportPreview::layOut()
{
    // The page count or paper may have changed, so the page box range, the label and the zoom are
    // refreshed after measuring.
    measure();
    spnPage->setRange(1, qMax(1, m_sheet.pages));
    lblPageCount->setText(QStringLiteral("of %1").arg(m_sheet.pages));
    applyZoom();
}

void ReportPreview::cmdPrint_Click()
{
    PrintSink::current().print(this, m_job);
    layOut();
}

void ReportPreview::cmdSavePdf_Click()
{
    PrintSink::current().saveAsPdf(
        this, m_job, QStringLiteral("Save the report as PDF"),
        DocumentFolder::file(ProgramDirectory::fileNameFrom(m_job.title()) +
                             QStringLiteral(".pdf")));
    layOut();
}
