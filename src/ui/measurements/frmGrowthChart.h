#pragma once

#include "data/GrowthQueries.h"
#include "data/PersonalBestQueries.h"
#include "ui/measurements/GrowthChart.h"

#include <QDialog>
#include <QList>
#include <optional>

class QCheckBox;
class QChart;
class QChartView;
class QGroupBox;
class QListWidget;
class QPainter;
class QPushButton;
class QRadioButton;

// The growth chart: one body measurement of the trainee over time, or the
// development of one lift, as a line chart that prints on one page.
class frmGrowthChart : public QDialog
{
    Q_OBJECT
public:
    explicit frmGrowthChart(const QString& trainee, QWidget* parent = nullptr);

    // 0: personal measurements, 1: maximum weight lifts.
    int chartMode() const { return m_mode; }
    // The chart drawn last (not ok: none is shown).
    const GrowthChart::Chart& chart() const { return m_chart; }
    QChart* chartControl() const;

    // The option buttons, Redraw and Print, also for tests.
    void optWhatToChart_Click(int index);
    void DrawChart();
    // Prints the chart drawn last, as it was drawn, on one page; false when
    // nothing was printed. Choosing another item or mode disables Print until
    // the chart is drawn again.
    bool PrintChart();

private:
    class ChartPrintJob;
    void buildControls();
    void fillMeasurements();
    void fillLifts();
    void showChart(const GrowthChart::Chart& chart);
    void failed();
    GrowthChart::Lift lift() const;
    QString selectedItem() const;
    void paintPage(QPainter& painter, const QRect& page);

    QString m_trainee;
    int m_mode = 0;
    QList<GrowthRow> m_growthRows;
    std::optional<QList<WeightedLogRow>> m_logRows;
    QDate m_firstLogDate;
    GrowthChart::Chart m_chart;
    // What the chart drawn last shows: its item, mode and kind of lift.
    QString m_drawnItem;
    int m_drawnMode = 0;
    GrowthChart::Lift m_drawnLift = GrowthChart::Lift::SingleRepetition;

    QGroupBox* fraChart = nullptr;
    QChartView* graGrowth = nullptr;
    QPushButton* frmRedraw = nullptr;
    QGroupBox* fraItemToChart = nullptr;
    QList<QRadioButton*> optWhatToChart;
    QCheckBox* chkEstimated = nullptr;
    QListWidget* lstItemToChart = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
};

// Opens the growth chart of `trainee`, modal over `parent`.
void OpenGrowthChart(QWidget* parent, const QString& trainee);
