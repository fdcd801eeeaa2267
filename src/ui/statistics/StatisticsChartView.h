#pragma once

#include "ui/statistics/WorkoutStatistics.h"

#include <QWidget>

class QChartView;
class QLabel;

// The chart of a statistics page: the chart itself, the text under it, and in
// place of its data a note when there is too little to chart. The widget is
// named after the page's chart (graIntensity, ...); its chart view and labels
// take that name with "View", "Bottom" and "Message" after it.
class StatisticsChartView : public QWidget
{
    Q_OBJECT

public:
    StatisticsChartView(const QString& name, QWidget* parent = nullptr);

    // Draws `definition` (replacing what was drawn before).
    void draw(const StatisticsChart& definition);

    QChartView* chartView() const { return m_view; }
    QString bottomTitle() const;
    QString message() const;
    // The legends of the drawn points or series, in order.
    QStringList legends() const;

private:
    QChartView* m_view;
    QLabel* m_bottom;
    QLabel* m_message;
};
