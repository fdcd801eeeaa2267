#pragma once

#include "ui/trainees/NewTrainee.h"
#include "ui/wizard/WizardFrame.h"

#include <QList>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class SpinButton;

// The new trainee wizard: name, age, type of workout, place, sport and
// experience, a review, and on Finish a new user row with a starting routine
// from the workoutWizard rules. The new trainee becomes the current trainee.
// With the first trainee of a log, the first page also asks the units.
class frmNewUserWiz : public WizardFrame
{
    Q_OBJECT
public:
    explicit frmNewUserWiz(QWidget* parent = nullptr);

    // The answers as they stand (the age is the one accepted on the age page).
    NewTrainee::Answers answers() const;

signals:
    // The trainee was added under this name.
    void traineeAdded(const QString& name);

protected:
    QStringList DrawPageText(int n) const override;
    bool IsPageIncomplete(int n) const override;
    bool CheckPageBeforeNext(int n) override;
    bool FinishWizard() override;

private:
    void buildPages();
    void loadLevels();
    QGroupBox* optionFrame(int page, const QString& caption, const QString& name,
                           const QStringList& captions, QButtonGroup*& group,
                           QList<QRadioButton*>& options);
    void spinAge(bool up);
    // The units page part, asked with the first trainee only.
    void buildUnits();
    bool saveUnits();
    // Refuses a name spelled as the trainee list's "(none)" entry: says so and
    // answers false.
    bool checkName();
    // Says why the text of `box` is refused and selects it in the box.
    void refuse(QLineEdit* box, const QString& message);

    QLineEdit* txtNewName = nullptr;
    QLineEdit* txtYearsOld = nullptr;
    SpinButton* SpinButton1 = nullptr;
    QButtonGroup* m_type = nullptr;
    QButtonGroup* m_where = nullptr;
    QButtonGroup* m_sport = nullptr;
    QButtonGroup* m_level = nullptr;
    QList<QRadioButton*> optType;
    QList<QRadioButton*> optWhere;
    QList<QRadioButton*> optSpecificSport;
    QList<QRadioButton*> optExpertise;
    QButtonGroup* m_units = nullptr; // null unless the units are asked
    QList<QRadioButton*> optUnits;
    QListWidget* lstSport = nullptr;
    int m_age = 0;
};
