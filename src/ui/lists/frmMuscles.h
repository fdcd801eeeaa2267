#pragma once

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The specific muscles of each major muscle group: choose a group, add a
// muscle to it or delete one of its muscles.
class frmMuscles : public QDialog
{
    Q_OBJECT
public:
    explicit frmMuscles(QWidget* parent = nullptr);

    // The group whose muscles the list shows ("shoulders" at load).
    QString currentGroup() const { return m_group; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void optMuscleGroup_Click(int index);
    void LoadMuscles();
    void cmdAddMuscles_Click();
    void cmdUpdateMuscles_Click();
    void cmdDelete_Click();
    int selectedGroup() const;

    QString m_group;
    QList<QRadioButton*> optMuscleGroup;
    QListWidget* lstMuscles;
    QLineEdit* txtNewMuscle;
    QPushButton* cmdAddMuscles;
    QPushButton* cmdDelete;
    QPushButton* cmdUpdateMuscles;
    QPushButton* cmdOK;
};
