#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The Preferences window: the user's settings on four tabs, each saved by its
// own Apply button. OK closes the window and drops what was not applied.
class frmOptions : public QDialog
{
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

signals:
    // An Apply saved settings: what shows them (the bars, the menus) is to
    // follow them now.
    void settingsChanged();

private:
    void Form_Load();
    void cmdApply_Click();
    void cmdApplyMeasurements_Click();
    void cmdApplyOther_Click();
    void cmdApplyTraining_Click();
    QWidget* createSettingsTab();
    QWidget* createInternationalTab();
    QWidget* createOtherTab();
    QWidget* createTrainingTab();
    // Shows the training settings in the weight unit chosen.
    void FillTrainingTab();

    QTabWidget* tabOptions;
    QCheckBox* chkToolbar;
    QCheckBox* chkLocation;
    QCheckBox* chkStatusbar;
    QCheckBox* chkTips;
    QCheckBox* chkGetStarted;
    QList<QRadioButton*> optStartupView;
    QComboBox* cboDefaultRoutine;
    QComboBox* cboDefaultLocation;
    QComboBox* cboDefaultCourse;
    QPushButton* cmdApply;
    QRadioButton* optUSMeasures;
    QRadioButton* optInternationalMeasures;
    QRadioButton* optUSWeight;
    QRadioButton* optInternationalWeight;
    QPushButton* cmdApplyMeasurements;
    QCheckBox* chkUseWord;
    QPushButton* cmdApplyOther;
    QCheckBox* chkLastSessions;
    QCheckBox* chkSuggestion;
    QCheckBox* chkPlates;
    QCheckBox* chkRestTimer;
    QLineEdit* txtStep;
    QLineEdit* txtBarWeight;
    QLineEdit* txtPlates;
    QLineEdit* txtDefaultRest;
    QPushButton* cmdApplyTraining;
    QPushButton* cmdOK;
};
