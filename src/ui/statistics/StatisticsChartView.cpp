/*
 * Wraps a Qt Charts view and two labels in a widget that redraws itself from a `StatisticsChart`
 * definition. `draw` builds a new chart for each call: a bar, pie, or stacked-bar-with-line chart,
 * or none. It swaps the new chart into the view, deletes the old one, and then updates the message
 * and bottom-title labels and the accessible text. Series are coloured by their position from a
 * fixed cycling palette, applied after each series is added to the chart. The read-back accessors
 * return the label texts and the legend labels of the current chart.
 */
#include "ui/statistics/StatisticsChartView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

// Colours told apart easily, also by most colour-blind readers.
const QList<QColor>& chartColours()
{
    // Ten entries; chartColour wraps around them when there are more series than colours.
    static const QList<QColor> colours = {QColor(0x4e, 0x79, 0xa7), QColor(0xf2, 0x8e, 0x2b),
                                          QColor(0x59, 0xa1, 0x4f), QColor(0xe1, 0x57, 0x59),
                                          QColor(0x76, 0xb7, 0xb2), QColor(0xed, 0xc9, 0x48),
                                          QColor(0xb0, 0x7a, 0xa1), QColor(0xff, 0x9d, 0xa7),
                                          QColor(0x9c, 0x75, 0x5f), QColor(0xba, 0xb0, 0xac)};
    return colours;
}

QColor chartColour(qsizetype i)
{
    // Indexes past the end wrap around, for example index 12 of ten colours gives colour 2.
    return chartColours().at(i % chartColours().size());
}

// Text that reads on `background`.
QColor textOn(const QColor& background)
{
    // Lightness runs 0..255; below 150 the background counts as dark and gets white text,
    // otherwise black.
    return background.lightness() < 150 ? QColor(Qt::white) : QColor(Qt::black);
}

// Fill, border and label colour all follow the set's position, so set i always gets colour i.
void colourSets(const QList<QBarSet*>& sets)
{
    for (qsizetype i = 0; i < sets.size(); ++i) {
        sets[i]->setColor(chartColour(i));
        sets[i]->setBorderColor(chartColour(i));
        sets[i]->setLabelColor(textOn(chartColour(i)));
    }
}

} // namespace

StatisticsChartView::StatisticsChartView(const QString& name, QWidget* parent)
    : QWidget(parent), m_view(new QChartView(this)), m_bottom(new QLabel(this)),
      m_message(new QLabel(this))
{
    setObjectName(name);
    m_view->setObjectName(name + QStringLiteral("View"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(380, 300);
    // The chart view is only for display, so keyboard focus skips it.
    m_view->setFocusPolicy(Qt::NoFocus);
    m_bottom->setObjectName(name + QStringLiteral("Bottom"));
    m_bottom->setAlignment(Qt::AlignCenter);
    m_message->setObjectName(name + QStringLiteral("Message"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_message);
    layout->addWidget(m_bottom);
}

QString StatisticsChartView::bottomTitle() const
{
    return m_bottom->text();
}

QString StatisticsChartView::message() const
{
    return m_message->text();
}

QStringList StatisticsChartView::legends() const
{
    QStringList names;
    // Before the first draw the view has no chart, and the list is empty.
    if (!m_view->chart())
        return names;
    for (QLegendMarker* marker : m_view->chart()->legend()->markers())
        names << marker->label();
    return names;
}

void StatisticsChartView::draw(const StatisticsChart& definition)
{
    // A fresh chart is built on every call; the previous one is deleted once the view has switched
    // over.
    auto* chart = new QChart;
    chart->setTitle(definition.title);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    chart->setTitleFont(titleFont);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));

    switch (definition.kind) {
    case StatisticsChart::Kind::None:
        break;
    case StatisticsChart::Kind::Bar: {
        // With no points no series is added, and the legend is hidden further down.
        if (definition.points.isEmpty())
            break;
        auto* series = new QBarSeries;
        double top = 0;
        for (const ChartPoint& point : definition.points) {
            // Each point becomes its own one-value set, so the bars stand side by side in one
            // category and each gets its own legend entry and colour.
            auto* set = new QBarSet(point.legend);
            *set << point.value;
            series->append(set);
            top = std::max(top, point.value);
        }
        series->setLabelsVisible(true);
        series->setLabelsFormat(QStringLiteral("@value"));
        series->setLabelsPrecision(4);
        chart->addSeries(series);
        // Coloured after addSeries for the same reason as the pie slices: the theme colours a
        // series as it is added.
        colourSets(series->barSets());
        auto* categories = new QBarCategoryAxis;
        // A single blank category, so the bottom axis shows no category name under the bars.
        categories->append(QStringLiteral(" "));
        chart->addAxis(categories, Qt::AlignBottom);
        series->attachAxis(categories);
        auto* values = new QValueAxis;
        // Leaves 15% headroom over the tallest bar for the value labels; a top of 200 asks for
        // 0..230 before applyNiceNumbers rounds the ends.
        values->setRange(0, top * 1.15);
        values->setTitleText(definition.valueAxisTitle);
        values->applyNiceNumbers();
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(values);
        break;
    }
    case StatisticsChart::Kind::Pie: {
        if (definition.points.isEmpty())
            break;
        auto* series = new QPieSeries;
        // The total is found first, since each slice's label is its share of it.
        double sum = 0;
        for (const ChartPoint& point : definition.points)
            sum += point.value;
        for (const ChartPoint& point : definition.points) {
            QPieSlice* slice = series->append(point.legend, point.value);
            // Slices under 4% get no label, so a value of 3 out of 100 stays bare while 5 out of
            // 100 reads "5%"; a zero total skips the division and shows no labels.
            if (sum > 0 && point.value / sum >= 0.04)
                slice->setLabel(QStringLiteral("%1%").arg(point.value / sum * 100, 0, 'f', 0));
            slice->setLabelVisible(sum > 0 && point.value / sum >= 0.04);
            slice->setLabelPosition(QPieSlice::LabelInsideHorizontal);
        }
        series->setPieSize(0.8);
        chart->addSeries(series);
        // The theme colours a series as it is added: colour it afterwards.
        const QList<QPieSlice*> slices = series->slices();
        for (qsizetype i = 0; i < slices.size(); ++i) {
            slices[i]->setColor(chartColour(i));
            slices[i]->setBorderColor(Qt::white);
            slices[i]->setLabelColor(textOn(chartColour(i)));
        }
        // The legend names the slices (the labels hold the shares).
        const QList<QLegendMarker*> markers = chart->legend()->markers(series);
        // Bounded by both counts, so a marker list that differs in length from the points never
        // indexes past either list.
        for (qsizetype i = 0; i < markers.size() && i < definition.points.size(); ++i)
            markers[i]->setLabel(definition.points.at(i).legend);
        break;
    }
    case StatisticsChart::Kind::StackedBar: {
        if (definition.series.isEmpty())
            break;
        auto* bars = new QStackedBarSeries;
        // Each series becomes one stacked layer; its values line up with the categories by
        // position.
        for (const ChartSeries& s : definition.series) {
            auto* set = new QBarSet(s.name);
            for (double v : s.values)
                *set << v;
            bars->append(set);
        }
        chart->addSeries(bars);
        colourSets(bars->barSets());
        auto* weeks = new QBarCategoryAxis;
        weeks->append(definition.categories);
        // Category names are turned upright so that many of them fit along the axis.
        weeks->setLabelsAngle(-90);
        chart->addAxis(weeks, Qt::AlignBottom);
        bars->attachAxis(weeks);
        auto* volume = new QValueAxis;
        volume->setTitleText(definition.valueAxisTitle);
        volume->setLabelFormat(QStringLiteral("%.0f"));
        volume->setMin(0);
        chart->addAxis(volume, Qt::AlignLeft);
        bars->attachAxis(volume);
        volume->applyNiceNumbers();
        // applyNiceNumbers may move the lower end, so the minimum is pinned at 0 again afterwards.
        volume->setMin(0);

        auto* line = new QLineSeries;
        line->setName(definition.line.name);
        // Starting at 1 keeps the line's maximum positive even when there are no values or all of
        // them are zero.
        double most = 1;
        for (qsizetype i = 0; i < definition.line.values.size(); ++i) {
            // The x value is the index, so point i sits over category i on the shared bottom axis.
            line->append(static_cast<double>(i), definition.line.values.at(i));
            most = std::max(most, definition.line.values.at(i));
        }
        line->setPointsVisible(true);
        QPen pen(Qt::black);
        pen.setWidth(2);
        line->setPen(pen);
        chart->addSeries(line);
        line->attachAxis(weeks);
        auto* workouts = new QValueAxis;
        workouts->setTitleText(definition.lineAxisTitle);
        // The right axis spans at least 0..7 with one tick per whole number, for example a top
        // value of 5 gives 0..7 with 8 ticks and 9 gives 0..9 with 10 ticks.
        workouts->setRange(0, std::max(7.0, most));
        workouts->setTickCount(static_cast<int>(std::max(7.0, most)) + 1);
        workouts->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(workouts, Qt::AlignRight);
        line->attachAxis(workouts);
        chart->legend()->setAlignment(Qt::AlignBottom);
        break;
    }
    }
    // Cases that stopped early added no series, so the legend shows only when something was drawn.
    chart->legend()->setVisible(!chart->series().isEmpty());

    QChart* old = m_view->chart();
    m_view->setChart(chart);
    // setChart gives the view ownership of the new chart and releases the old one, so the old
    // chart must be deleted here after the switch.
    delete old;
    // Hiding applies to the chart view only; the message and bottom title still follow their own
    // texts.
    m_view->setVisible(!definition.hidden);
    m_bottom->setText(definition.bottomTitle);
    m_bottom->setVisible(!definition.bottomTitle.isEmpty());
    m_message->setText(definition.message);
    // Empty labels are hidden so they take no space under the chart.
    m_message->setVisible(!definition.message.isEmpty());
    setAccessibleName(definition.title);
    // Screen readers get the message when there is one, otherwise the bottom title.
    setAccessibleDescription(definition.message.isEmpty() ? definition.bottomTitle
                                                          : definition.message);
}
