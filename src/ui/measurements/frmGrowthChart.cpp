/*
 * A modal dialog that charts either one body measurement or one lift of a trainee over time, and
 * prints that chart on one page. The constructor reads the measurements once, while the lift log
 * is read only when the lifts option is first chosen and is then kept in m_logRows. DrawChart asks
 * GrowthChart for a Chart built from the cached rows and the selected item; showChart turns it
 * into a series and two axes, or failed hides the view. A successful draw records its item, mode
 * and kind of lift, and printing uses only those, never the current selection.
 */
#include "ui/measurements/frmGrowthChart.h"

#include "app/Clock.h"
#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/PrintJob.h"
#include "app/PrintSink.h"
#include "app/Prompt.h"
#include "data/SharedTables.h"

#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

using namespace GrowthChart;

namespace {

// Print positions are given in twips, 1440 to the inch, and paintPage's px converts them to device
// pixels.
constexpr int kTwipsPerInch = 1440;

} // namespace

frmGrowthChart::frmGrowthChart(const QString& trainee, QWidget* parent)
    : QDialog(parent), m_trainee(trainee)
{
    BusyPointer busy;
    setObjectName(QStringLiteral("frmGrowthChart"));
    setWindowTitle(QStringLiteral("Growth chart for ") + trainee);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetWindowHelp(this, HelpTopic::GrowthChart);
    buildControls();
    // Measurements that cannot be read chart as none.
    if (!Guarded([&] { m_growthRows = GrowthRows(Tables().database(), m_trainee); }, {}))
        m_growthRows.clear();
    fillMeasurements();
    adjustSize();
    CentreOverMainWindow(this);
    // Runs after fillMeasurements so that selectedItem returns the first measurement name and a
    // chart shows at once.
    DrawChart();
}

void frmGrowthChart::buildControls()
{
    fraChart = new QGroupBox(QStringLiteral("Growth chart"), this);
    fraChart->setObjectName(QStringLiteral("fraChart"));
    graGrowth = new QChartView(fraChart);
    graGrowth->setObjectName(QStringLiteral("graGrowth"));
    graGrowth->setAccessibleName(QStringLiteral("Chart"));
    graGrowth->setRenderHint(QPainter::Antialiasing);
    graGrowth->setMinimumSize(560, 360);
    graGrowth->setFocusPolicy(Qt::NoFocus);
    // A hidden chart keeps its place, so the window does not jump.
    QSizePolicy keep = graGrowth->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    graGrowth->setSizePolicy(keep);
    auto* chart = new QChart;
    chart->legend()->hide();
    graGrowth->setChart(chart);
    frmRedraw = new QPushButton(QStringLiteral("&Redraw"), fraChart);
    frmRedraw->setObjectName(QStringLiteral("frmRedraw"));
    // Changing the item or the check box never redraws by itself; only Redraw or a double click in
    // the list does.
    connect(frmRedraw, &QPushButton::clicked, this, [this] {
        BusyPointer busy;
        DrawChart();
    });
    auto* chartLayout = new QVBoxLayout(fraChart);
    chartLayout->addWidget(graGrowth, 1);
    auto* redrawRow = new QHBoxLayout;
    redrawRow->addStretch();
    redrawRow->addWidget(frmRedraw);
    chartLayout->addLayout(redrawRow);

    fraItemToChart = new QGroupBox(QStringLiteral("Item to chart"), this);
    fraItemToChart->setObjectName(QStringLiteral("fraItemToChart"));
    // Each button's id is its index in captions, and optWhatToChart_Click stores that id as the
    // mode: 0 for measurements, 1 for lifts.
    auto* group = new QButtonGroup(this);
    const QStringList captions{QStringLiteral("&Personal measurements"),
                               QStringLiteral("&Maximum weight lifts")};
    auto* itemLayout = new QVBoxLayout(fraItemToChart);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions.at(i), fraItemToChart);
        option->setObjectName(QStringLiteral("optWhatToChart%1").arg(i));
        group->addButton(option, i);
        itemLayout->addWidget(option);
        optWhatToChart << option;
    }
    optWhatToChart[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &frmGrowthChart::optWhatToChart_Click);
    chkEstimated = new QCheckBox(QStringLiteral("E&stimated maximum of every set"), fraItemToChart);
    chkEstimated->setObjectName(QStringLiteral("chkEstimated"));
    chkEstimated->setToolTip(
        QStringLiteral("Weight x (1 + repetitions / 30), from sets of 1 to 10 repetitions"));
    // Starts disabled because the measurements option is checked; optWhatToChart_Click enables it
    // only in mode 1.
    chkEstimated->setEnabled(false);
    auto* estimatedRow = new QHBoxLayout;
    // Indents the check box by a default radio button's size-hint height, lining it up roughly
    // under the option captions.
    estimatedRow->addSpacing(QRadioButton().sizeHint().height());
    estimatedRow->addWidget(chkEstimated);
    itemLayout->addLayout(estimatedRow);
    auto* listLabel = new QLabel(QStringLiteral("&Item:"), fraItemToChart);
    listLabel->setObjectName(QStringLiteral("lblItemToChart"));
    lstItemToChart = new QListWidget(fraItemToChart);
    lstItemToChart->setObjectName(QStringLiteral("lstItemToChart"));
    lstItemToChart->setAccessibleName(QStringLiteral("Item to chart"));
    listLabel->setBuddy(lstItemToChart);
    // A double click draws the item (Enter is the OK button's).
    connect(lstItemToChart, &QListWidget::itemDoubleClicked, this, [this] {
        BusyPointer busy;
        DrawChart();
    });
    itemLayout->addWidget(listLabel);
    itemLayout->addWidget(lstItemToChart, 1);

    cmdPrint = new QPushButton(QStringLiteral("Pri&nt"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    // Stays disabled until a draw succeeds, at which point showChart enables it.
    cmdPrint->setEnabled(false);
    connect(cmdPrint, &QPushButton::clicked, this, &frmGrowthChart::PrintChart);
    // Print prints what is drawn: another choice waits for Redraw.
    connect(lstItemToChart, &QListWidget::currentRowChanged, cmdPrint,
            [this] { cmdPrint->setEnabled(false); });
    connect(chkEstimated, &QCheckBox::toggled, cmdPrint, [this] { cmdPrint->setEnabled(false); });
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdOK);
    auto* side = new QVBoxLayout;
    side->addWidget(fraItemToChart, 1);
    side->addLayout(buttons);
    auto* top = new QHBoxLayout(this);
    top->addWidget(fraChart, 1);
    top->addLayout(side);

    for (QWidget* control : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(frmRedraw),
                             static_cast<QWidget*>(fraChart), static_cast<QWidget*>(graGrowth)})
        InstallWhatsThis(control);
    setTabOrder(optWhatToChart[0], optWhatToChart[1]);
    setTabOrder(optWhatToChart[1], chkEstimated);
    setTabOrder(chkEstimated, lstItemToChart);
    setTabOrder(lstItemToChart, frmRedraw);
    setTabOrder(frmRedraw, cmdPrint);
    setTabOrder(cmdPrint, cmdOK);
}

QChart* frmGrowthChart::chartControl() const
{
    return graGrowth->chart();
}

void frmGrowthChart::fillMeasurements()
{
    lstItemToChart->clear();
    lstItemToChart->addItems(SortedForList(MeasurementNames()));
    // Selecting row 0 emits currentRowChanged, which disables Print until the next draw. An empty
    // name list leaves no current item, and selectedItem then returns an empty string.
    lstItemToChart->setCurrentRow(0);
}

void frmGrowthChart::fillLifts()
{
    lstItemToChart->clear();
    // A log that cannot be read leaves the list empty, which is told below.
    const bool read = Guarded(
        [&] {
            // The log and the first log date are read at most once per window. A failed read
            // resets m_logRows below, so the next switch to lifts tries again.
            if (!m_logRows) {
                BusyPointer busy;
                m_logRows = WeightedLogRows(Tables().database(), m_trainee);
                m_firstLogDate = FirstLogDate(Tables().database(), m_trainee);
            }
            lstItemToChart->addItems(WeightedExercises(*m_logRows));
        },
        {});
    if (!read) {
        m_logRows.reset();
        lstItemToChart->clear();
    }
    // Covers both an unreadable log and a log with no weighted exercises. The frame stays disabled
    // until the next option click re-enables it.
    if (lstItemToChart->count() == 0) {
        ShowInformation(this, ReadErrorMessage());
        graGrowth->hide();
        cmdPrint->setEnabled(false);
        fraChart->setEnabled(false);
        return;
    }
    lstItemToChart->setCurrentRow(0);
}

void frmGrowthChart::optWhatToChart_Click(int index)
{
    // Checks the button itself, so a call made from code leaves the same state as a click.
    optWhatToChart.value(index)->setChecked(true);
    m_mode = index;
    // Print is disabled before the list is refilled; the newly chosen item is not drawn until
    // Redraw is used.
    cmdPrint->setEnabled(false);
    chkEstimated->setEnabled(index == 1);
    // Re-enables a frame that fillLifts disabled for an empty log; fillLifts may disable it again
    // just below.
    fraChart->setEnabled(true);
    if (index == 0)
        fillMeasurements();
    else
        fillLifts();
}

QString frmGrowthChart::selectedItem() const
{
    const QListWidgetItem* item = lstItemToChart->currentItem();
    return item ? item->text() : QString();
}

GrowthChart::Lift frmGrowthChart::lift() const
{
    return chkEstimated->isChecked() ? Lift::EstimatedMaximum : Lift::SingleRepetition;
}

void frmGrowthChart::DrawChart()
{
    // Cleared first, so after a failed draw chart() reports not ok and PrintChart refuses to
    // print.
    m_chart = {};
    const QString item = selectedItem();
    Chart drawn;
    if (m_mode == 0)
        drawn = MeasurementChart(m_growthRows, item, Units::current());
    else if (m_logRows)
        drawn = LiftChart(*m_logRows, item, lift(), Units::current(), m_firstLogDate);
    if (!drawn.ok) {
        failed();
        return;
    }
    // These fields are set only on success. After a failure they still hold the previous chart's
    // item, mode and lift, while m_chart is empty.
    m_drawnItem = item;
    m_drawnMode = m_mode;
    m_drawnLift = lift();
    showChart(drawn);
}

void frmGrowthChart::showChart(const Chart& drawn)
{
    m_chart = drawn;
    QChart* chart = graGrowth->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);

    auto* series = new QLineSeries;
    series->setPointsVisible(true);
    // low and high start at the first value and widen over all points; they set the value axis
    // range further down.
    double low = drawn.points.first().value;
    double high = low;
    auto* xAxis = new QCategoryAxis;
    xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    QStringList used;
    for (qsizetype i = 0; i < drawn.points.size(); ++i) {
        const Point& point = drawn.points.at(i);
        // Points are placed at 1, 2, 3 and so on by position, not by date, so uneven gaps between
        // recordings are drawn evenly spaced.
        const double x = static_cast<double>(i + 1);
        series->append(x, point.value);
        low = std::min(low, point.value);
        high = std::max(high, point.value);
        // Only every labelEvery-th point is labelled, starting with the first; with labelEvery 3,
        // points 0, 3 and 6 get labels.
        if (i % drawn.labelEvery != 0)
            continue;
        // The axis needs a label of its own for each place: two points of
        // one day carry the same date.
        QString label = point.label;
        while (used.contains(label))
            label += QChar(0x200B);
        used << label;
        xAxis->append(label, x);
    }
    // Adds half a step before the first point and after the last, so the end points do not sit on
    // the chart's edge.
    xAxis->setRange(0.5, static_cast<double>(drawn.points.size()) + 0.5);
    xAxis->setTitleText(drawn.bottomTitle);
    chart->addSeries(series);
    chart->addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);

    // The value axis is scaled to the data, not from zero.
    auto* yAxis = new QValueAxis;
    // The margin is a tenth of the spread, or for a flat line a twentieth of the value with a
    // floor of 1. Values 70 to 80 give a margin of 1 and a range of 69 to 81; a flat 70 gives a
    // margin of 3.5 and a range of 66.5 to 73.5.
    const double margin = high > low ? (high - low) * 0.1 : std::max(1.0, std::abs(high) * 0.05);
    yAxis->setRange(low - margin, high + margin);
    // Rounding to nice tick values can widen the range further, so the margins above are a
    // minimum.
    yAxis->applyNiceNumbers();
    yAxis->setTitleText(drawn.leftTitle);
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    chart->setTitle(drawn.title);
    // Shows the view again if failed or fillLifts hid it earlier.
    graGrowth->show();
    cmdPrint->setEnabled(true);
}

void frmGrowthChart::failed()
{
    // In measurement mode the message is always chosen as for single repetitions, so a check box
    // left ticked has no effect there.
    ShowInformation(this, FailureMessage(m_mode == 1 ? lift() : Lift::SingleRepetition));
    graGrowth->hide();
    cmdPrint->setEnabled(false);
    QChart* chart = graGrowth->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    chart->setTitle(QString());
}

// The chart's one page. While it prints, the window's caption says so.
class frmGrowthChart::ChartPrintJob : public PrintJob
{
public:
    ChartPrintJob(frmGrowthChart& window, QString title)
        : m_window(window), m_title(std::move(title))
    {
    }

    QString title() const override { return m_title; }
    int layout(QPrinter& printer) override
    {
        // The page is the printable area in device pixels at the printer's resolution, anchored at
        // 0,0 because paintPage measures from its top left; the returned 1 is the page count.
        m_page = QRect(QPoint(), printer.pageLayout().paintRectPixels(printer.resolution()).size());
        return 1;
    }
    void paintPage(QPainter& painter, int) const override
    {
        const QString caption = m_window.windowTitle();
        // Reads the caption first, so restoring it afterwards gives back exactly the text that was
        // shown before printing.
        m_window.setWindowTitle(caption + QStringLiteral(" (printing)"));
        m_window.paintPage(painter, m_page);
        m_window.setWindowTitle(caption);
    }
    Dialog printDialog() const override { return Dialog::None; }
    QString printFailure(const QPrinter&) const override
    {
        return QStringLiteral("An error occurred printing the chart.");
    }

private:
    frmGrowthChart& m_window;
    QString m_title;
    QRect m_page;
};

bool frmGrowthChart::PrintChart()
{
    // Prints nothing when nothing has been drawn yet or the last draw failed.
    if (!m_chart.ok)
        return false;
    BusyPointer busy;
    // The title comes from the drawn item, not the current selection.
    ChartPrintJob job(*this, PrintTitle(m_drawnItem, m_trainee));
    // Returns true only for PrintOutcome::Done; any other outcome counts as not printed.
    return PrintSink::current().print(this, job) == PrintOutcome::Done;
}

void frmGrowthChart::paintPage(QPainter& painter, const QRect& page)
{
    // Positions are in twips from the top left of the printable area.
    const int dpi = painter.device()->logicalDpiY();
    // Converts with integer division: at 600 dpi, 720 twips give 720 × 600 / 1440 = 300 pixels.
    const auto px = [dpi](int twips) { return twips * dpi / kTwipsPerInch; };
    const int width = page.width();
    const int height = page.height();
    const QString& item = m_drawnItem;

    // Header: the title centred at 1/2 inch, a rule at 1 inch.
    QFont font(QStringLiteral("Arial"), 14, QFont::Bold);
    painter.setFont(font);
    // Rules and the chart's border a fiftieth of an inch wide.
    painter.setPen(QPen(Qt::black, std::max(1, px(kTwipsPerInch / 50))));
    const QString title = PrintTitle(item, m_trainee);
    const QFontMetrics titleMetrics(font, painter.device());
    // drawText places the baseline at y, so adding the ascent puts the title's top at half an
    // inch.
    painter.drawText((width - titleMetrics.horizontalAdvance(title)) / 2,
                     px(720) + titleMetrics.ascent(), title);
    painter.drawLine(px(1440), px(1440), width - px(1440), px(1440));

    // The caption line, centred at 2 inches.
    font = QFont(QStringLiteral("Arial"), 10);
    painter.setFont(font);
    const QFontMetrics metrics(font, painter.device());
    // Uses the drawn mode and lift, so the caption matches the chart even if the option or check
    // box has changed since.
    const QString caption = m_drawnMode == 0 ? MeasurementCaption(item) : LiftCaption(m_drawnLift);
    // The box spans the page between one-inch side margins, starts two inches down, and is four
    // lines of the caption font tall for word-wrapped text.
    const QRect captionBox(px(1440), px(2880), width - 2 * px(1440), 4 * metrics.height());
    painter.drawText(captionBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);

    // The chart at its size on screen, centred on the page, its top at a
    // quarter of the page height; smaller when the page is narrower.
    const double screenDpi = graGrowth->logicalDpiX();
    // Scales the on-screen size by the ratio of the two resolutions, keeping the physical size: a
    // 600-pixel view at 96 dpi becomes 3750 pixels at 600 dpi.
    QSizeF size = QSizeF(graGrowth->size()) * (dpi / screenDpi);
    const double room = width - 2.0 * px(1440);
    // Shrinks proportionally to fit between the side margins; the height is not checked against
    // the page.
    if (size.width() > room)
        size *= room / size.width();
    const QRectF target((width - size.width()) / 2, height / 4.0, size.width(), size.height());
    // Renders what the view currently shows, which is the chart drawn last, since any change of
    // choice disables Print.
    graGrowth->render(&painter, target, graGrowth->viewport()->rect());
    painter.drawRect(target);

    // Footer: a rule an inch above the bottom, the program and the date below it.
    painter.drawLine(px(1440), height - px(1440), width - px(1440), height - px(1440));
    // The footer's top sits half an inch above the bottom, below the rule, centred like the title.
    const QString footer = PrintFooter(AppTitle(), Clock::today());
    painter.drawText((width - metrics.horizontalAdvance(footer)) / 2,
                     height - px(720) + metrics.ascent(), footer);
}

void OpenGrowthChart(QWidget* parent, const QString& trainee)
{
    // The dialog lives on the stack; exec blocks until it closes, and the window is destroyed when
    // this function returns.
    frmGrowthChart window(trainee, parent);
    window.exec();
}
