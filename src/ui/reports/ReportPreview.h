#pragma once

#include <QDialog>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class PrintJob;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;

// A job's pages as laid out for one printer: their number, the sheet of
// paper and, within it, the area the pages are painted in, in the printer's
// pixels; and the printer's resolution.
struct PreviewSheet
{
    int pages = 0;
    QSizeF paper;
    QRectF area;
    qreal dpi = 96;
};

// The pages of a laid-out job one under the other, each painted only when
// it comes into view: a report of a thousand pages shows as fast as one of
// ten.
class ReportPageView : public QWidget
{
    Q_OBJECT
public:
    ReportPageView(const PrintJob& job, const PreviewSheet& sheet, QWidget* parent = nullptr);

    // Screen pixels per pixel of the layout's device.
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    // The scale at which a page shows at the size of the paper.
    qreal actualSizeScale() const;
    // Page `page` (0-based) in the view's coordinates, and the page at `y`.
    QRect pageRect(int page) const;
    int pageAt(int y) const;
    // Call when the job was laid out again.
    void documentChanged();

    QSize sizeHint() const override;
    static constexpr int Gap = 16; // around and between the pages

signals:
    // The wheel turned with Ctrl held: one step in (+1) or out (-1).
    void zoomStep(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSize pageSize() const;

    const PrintJob& m_job;
    const PreviewSheet& m_sheet;
    qreal m_scale = 0.1;
};

// The preview window of a report: its pages as they will print, page by
// page or scrolled through, zoomed; it prints the report and saves it as a
// PDF file through the print sink.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    explicit ReportPreview(PrintJob& job, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // The page (1-based) at the top of the view, and scrolling to one.
    int currentPage() const;
    void showPage(int page);
    // The zoom choices, in the order of the zoom box.
    static QStringList zoomChoices();

    QWidget* tbPreview;
    QAction* actFirstPage;
    QAction* actPreviousPage;
    QAction* actNextPage;
    QAction* actLastPage;
    QAction* actZoomOut;
    QAction* actZoomIn;
    QLabel* lblPage;
    QSpinBox* spnPage;
    QLabel* lblPageCount;
    QLabel* lblZoom;
    QComboBox* cboZoom;
    QPushButton* cmdPrint;
    QPushButton* cmdSavePdf;
    QPushButton* cmdClose;
    QScrollArea* scrPages;
    ReportPageView* picPages;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyZoom();
    void zoomBy(int step);
    void pageScrolled();
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    // Lays the job out for the preview's paper and measures its sheet.
    void measure();
    // Lays the job out for the preview's paper (again after printing or
    // saving laid it out for another printer).
    void layOut();

    PrintJob& m_job;
    std::unique_ptr<QPrinter> m_paper; // the paper the preview shows; never prints
    PreviewSheet m_sheet;
};
