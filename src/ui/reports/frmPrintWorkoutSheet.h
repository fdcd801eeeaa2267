#pragma once

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The workout sheet window: the current trainee's sheet for one day of the
// routine's week, or for all seven, with the starting sets of their level.
class frmPrintWorkoutSheet : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrintWorkoutSheet(const QString& trainee, QWidget* parent = nullptr);

    void optDay_Click(int index);
    void cmdCreate_Click();
    // The chosen day, 1..7, or 8 for all days; the trainee's level.
    int day() const { return m_day; }
    int level() const { return m_level; }

private:
    QString m_trainee;
    int m_day = 1;
    int m_level = 0;
    QGroupBox* Frame1;
    QList<QRadioButton*> optDay;
    QLabel* Picture1;
    QLabel* Label1;
    QLabel* lblName;
    QLabel* lblDay;
    QPushButton* cmdCreate;
    QPushButton* cmdOK;
};

// Opens the workout sheet window modally.
void OpenPrintWorkoutSheet(QWidget* parent, const QString& trainee);
