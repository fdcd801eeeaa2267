#pragma once

#include "ui/statistics/WorkoutStatistics.h"

#include <QDialog>
#include <QList>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class StatisticsChartView;
class cWorkoutCalendar;

// The workout statistics window: what one trainee has logged, on seven tabs.
// The first holds the month calendar with the exercises of the chosen day and
// the activity summary; the others print their figures beside a chart
// (intensity, locations, equipment, cardio, muscle groups, weekly volume).
// A page is filled the first time its tab is chosen. It only reads the log.
class frmWorkoutCalendar : public QDialog
{
    Q_OBJECT

public:
    enum Page
    {
        CalendarPage,
        IntensityPage,
        LocationPage,
        EquipmentPage,
        CardioPage,
        MuscleGroupsPage,
        VolumePage,
        PageCount
    };

    explicit frmWorkoutCalendar(const QString& trainee, QWidget* parent = nullptr);
    ~frmWorkoutCalendar() override;

    QTabWidget* tabStrip() const { return TabStrip1; }
    cWorkoutCalendar* calendar() const { return m_calendar; }
    // The lines printed on a page; empty until the page is filled.
    QStringList pageLines(int page) const;
    bool isPageBuilt(int page) const { return m_built.value(page); }
    StatisticsChartView* chart(int page) const;

    // Fills lstExercises with the exercises of the calendar's chosen day.
    void ListExercises();

private:
    void Picture1_MouseDown();
    void TabStrip1_Click(int index);
    void LoadTabInfo();
    void buildPage(int page);
    void showLines(int page, const QStringList& lines);

    WorkoutStatistics m_stats;
    QTabWidget* TabStrip1;
    QList<QWidget*> picTabs;
    QList<QLabel*> m_text;
    QList<StatisticsChartView*> m_charts; // null for the calendar page
    QList<QStringList> m_lines;
    QList<bool> m_built;
    cWorkoutCalendar* m_calendar;
    QLabel* lblExercises;
    QListWidget* lstExercises;
    QPushButton* cmdOK;
};

// Opens the statistics window for `trainee`, modally.
void OpenWorkoutStatistics(const QString& trainee, QWidget* parent);
