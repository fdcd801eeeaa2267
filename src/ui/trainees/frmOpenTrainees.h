#pragma once

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The personal information window: the user row of one trainee over five
// tabs, each saved on its own by its Apply button. The trainee's name is
// shown and cannot be changed here.
class frmOpenTrainees : public QDialog
{
    Q_OBJECT
public:
    explicit frmOpenTrainees(const QString& trainee, QWidget* parent = nullptr);

    // Saves the fields of tab n (0 to 4); answers true when they were saved.
    bool cmdUpdate_Click(int n);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTrainee(QWidget* page);
    void buildDates(QWidget* page);
    void buildContact(QWidget* page);
    void buildGroup(QWidget* page);
    void buildWorkout(QWidget* page);
    // A text box of the window: it selects its whole text when it gets the focus.
    QLineEdit* textBox(QWidget* page, const char* name, const QString& accessibleName);
    void LoadStates();
    void loadRecord();
    // Shows `message`, then gives `control` the focus with its text selected.
    void refuse(QWidget* control, const QString& message);

    QString m_trainee;
    QTabWidget* tabTrainee = nullptr;
    QLabel* lblLikesToBeCalled = nullptr;
    QLineEdit* txtFirstName = nullptr;
    QLineEdit* txtMiddleName = nullptr;
    QLineEdit* txtLastName = nullptr;
    QLineEdit* txtAddress = nullptr;
    QLineEdit* txtCity = nullptr;
    QComboBox* cboState = nullptr;
    QLineEdit* txtPostalCode = nullptr;
    QLineEdit* txtBirthDay = nullptr;
    QLineEdit* txtStartDay = nullptr;
    QLineEdit* txtHomePhone = nullptr;
    QLineEdit* txtWorkPhone = nullptr;
    QLineEdit* txtEMailName = nullptr;
    QGroupBox* fraEmergency = nullptr;
    QLineEdit* txtEmergencyContactName = nullptr;
    QLineEdit* txtEmrgcyContactPhone = nullptr;
    QLineEdit* txtOrganization = nullptr;
    QComboBox* cboTypeOfWorkout = nullptr;
    QComboBox* cboWhereToWorkout = nullptr;
    QComboBox* cboExpertiseLevel = nullptr;
    QLineEdit* txtYearsOld = nullptr;
    QList<QPushButton*> cmdUpdate;
    QPushButton* cmdOK = nullptr;
    QStringList m_levels; // the level descriptions, level n at n - 1
};
