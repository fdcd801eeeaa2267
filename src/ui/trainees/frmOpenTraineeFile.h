#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

// The trainee chooser: every trainee with a large icon. OK makes the chosen
// trainee current and opens their personal information.
class frmOpenTraineeFile : public QDialog
{
    Q_OBJECT
public:
    explicit frmOpenTraineeFile(QWidget* parent = nullptr);

    // The chosen trainee; empty until one is clicked.
    QString chosenTrainee() const { return m_chosen; }

signals:
    // OK with `trainee` chosen: it is to become the current trainee before its
    // personal information opens.
    void traineeChosen(const QString& trainee);

private:
    void BuildItems();
    void cmdOK_Click();

    QTabWidget* TabStrip1 = nullptr;
    QListWidget* lvTrainees = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QString m_chosen;
};

// Opens the personal information of `trainee` over `parent`.
void OpenPersonalInformation(QWidget* parent, const QString& trainee);
