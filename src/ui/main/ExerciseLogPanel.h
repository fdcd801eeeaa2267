#pragma once

#include "app/SpinButton.h"
#include "ui/main/LogEntry.h"
#include "ui/main/Toolbox.h"

#include <QGroupBox>
#include <QString>
#include <QWidget>

class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class RestTimer;
enum class NameList;

// The exercise log panel fraExerciseLog ("Update exercise log") of the main
// window's Log view: one workout entry for the current trainee and
// the exercise chosen in the routine tree, saved as a new setsAndReps row.
// Disabled and hidden at construction; the main window shows it once a trainee
// is chosen. The rules live in LogEntry.h; this class reads and writes the
// controls.
class ExerciseLogPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit ExerciseLogPanel(QWidget* parent = nullptr);

    // Fills the date list with today (Clock::today()) and the 30 days before it,
    // and selects today.
    void SetUpDate();
    // Fills the location and course lists from the Locations and Courses
    // tables and selects the settings DefaultLocation / DefaultCourse. Without
    // the feature it disables the location, duration and course controls.
    void SetUpLocations(bool locationFeature);

    void DisableLogLabels();
    void EnableBaseLogLabels();
    // The empty state after a trainee change: the most-recent label "No sets
    // logged for this exercise.", DisableLogLabels, the numbers "0", Duration
    // "60", no description, caption "Update exercise log", Save disabled. It
    // neither enables Save nor touches the status bar.
    void ResetLog();

    // The current trainee, whose entries are read and written.
    void setTrainee(const QString& trainee);
    QString trainee() const { return m_trainee; }

    // Loads `exercise` of `program` (the parent node in the tree), whose
    // exercises row has `muscleGroup`: shows the trainee's latest entry of it,
    // chooses the strength or cardio boxes and enables the panel.
    void LoadExercise(const QString& exercise, const QString& program, const QString& muscleGroup);
    QString exercise() const { return m_exercise; }
    QString muscleGroup() const { return m_muscleGroup; }

    // A day or program node was chosen: disables the panel and resets its caption.
    void DisableForNonExercise();
    // Empties the description (as a reset: Save and the status bar stay as they are).
    void ClearDescription();

    // The Save click: validates the boxes, appends one setsAndReps row through
    // the shared cursor. True when a row was written.
    bool Save();

    // The rest countdown that a Save starts (the status bar's); nullptr: none.
    void attachRestTimer(RestTimer* timer);
    // The preferences changed: the unit in the labels and the toolbox follow.
    void ApplySettings();

    // The toolbox. Ctrl+D: the boxes take the last session's first row, the
    // date goes back to today. Ctrl+G: the boxes take the suggestion. Both do
    // nothing where there is nothing to take or the part is switched off.
    void SameAsLastTime();
    void UseSuggestion();
    // +30 or -30 seconds of rest for the exercise (remembered) and the running count.
    void AdjustRest(int seconds);
    std::optional<Toolbox::Suggestion> suggestion() const { return m_suggestion; }

    // The Save button, for the main window's context help (topic 12).
    QPushButton* saveButton() const { return cmdApply; }
    bool locationFeature() const { return m_locationFeature; }

    // The box of a LogField (nullptr for a field that is no box).
    QWidget* box(LogField field) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildLayout();
    QLabel* makeLabel(const QString& name, const QString& caption, QWidget* buddy);
    QLineEdit* makeNumberBox(const QString& name, const QString& accessibleName);
    SpinButton* makeSpinButton(const QString& name, const QString& subject);
    QComboBox* makeListBox(const QString& name, const QString& accessibleName);
    // Fills a list of the location and course feature with the names of
    // `source`, "(none)" first, and chooses `setting`.
    void fillList(QComboBox* list, NameList source, const QString& setting, const QString& what);
    void setMostRecent(const QString& text);
    void setWorkout2(const QString& text);
    void setBoxText(QLineEdit* box, const QString& text);
    void setDescription(const QString& text);
    void chooseCourse(const QString& course);
    void applyKind(bool cardio);
    void spin(QLineEdit* box, LogField field, bool up);
    // Enter in a single-line control: Save, when it is enabled.
    void pressDefaultButton();
    void focusBox(LogField field);
    void numberBox_Change();
    void otherBox_Change();
    void showMessage(const QString& text);
    // Reads the last sessions and the facts of the loaded exercise, then shows them.
    void loadToolbox();
    void showToolbox();
    void showPlates();
    void applyUnits();
    // The toolbox keys of any control of the panel; true when one was handled.
    bool toolboxKey(const QKeyEvent* key);

    // General workout information.
    QLabel* lblWorkout1;
    QLabel* lblDate;
    QComboBox* cboDate;
    QLabel* lblLocation;
    QComboBox* cboWorkoutLocation;
    QLabel* lblDuration;
    QLineEdit* txtDuration;
    SpinButton* SpinButton6;
    QFrame* fraExerciseLogBar;
    // Specific workout details.
    QLabel* lblWorkout2;
    QPushButton* cmdApply;
    QLabel* lblSets;
    QLineEdit* txtSets;
    SpinButton* SpinButton1;
    QLabel* lblReps;
    QLineEdit* txtReps;
    SpinButton* SpinButton2;
    QLabel* lblWeight;
    QLineEdit* txtWeight;
    SpinButton* SpinButton3;
    QLabel* lblTime;
    QLineEdit* txtTime;
    SpinButton* SpinButton4;
    QLabel* lblDistance;
    QLineEdit* txtDistance;
    SpinButton* SpinButton5;
    QLabel* lblCourse;
    QComboBox* cboCourse;
    QLabel* lblDescription;
    QPlainTextEdit* txtDescription;
    QLabel* lblMostRecentLog;
    // The toolbox.
    QLabel* lblPlates;
    QLabel* lblLastSessions;
    QPushButton* cmdSameAsLast;
    QLabel* lblSuggestion;
    QPushButton* cmdSuggestion;

    QString m_trainee;
    QString m_exercise;
    QString m_muscleGroup;
    bool m_locationFeature = true;
    Toolbox::TrainingSettings m_training;
    QList<Toolbox::Session> m_sessions; // newest first; one more than shown, for the change
    ExerciseTrainingFacts m_facts;
    std::optional<Toolbox::Suggestion> m_suggestion;
    bool m_platesApply = false; // a barbell exercise is loaded and the plates are wanted
    QHash<QString, int> m_restTimes;
    RestTimer* m_restTimer = nullptr;
    QString m_restExercise; // the exercise whose Save started the count
    int m_quiet = 0;        // > 0 while a reset sets the boxes: the Change handlers do nothing
};
